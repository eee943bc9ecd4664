/*
 * Learning the shape of an array of numbers, by walking it once.
 */
#include "array_shape.h"

void ShapeBegin(ARRAYSHAPE FAR* lpShape)
{
    lpShape->dwHeader = 0;
    lpShape->cbSize = 0;
    lpShape->lBudget = 2 * SHAPE_MAXELEMENTS;
}

/* The size of a number's block; 0 for a tag that is not a number. */
static WORD NumberSize(short vtype)
{
    switch (vtype) {
    case VT_INT:
        return sizeof(t_int);
    case VT_FLOAT:
        return sizeof(t_float);
    case VT_DOUBLE:
        return sizeof(t_double);
    case VT_COMPLEX:
        return sizeof(t_complex);
    default:
        return 0;
    }
}

BOOL ShapeLearn(ARRAYSHAPE FAR* lpShape, const BYTE FAR* lpArray, const BYTE FAR* lpEnd)
{
    WORD awLeft[SHAPE_MAXDEPTH]; /* the elements still to walk in each open array */
    WORD cOpen = 1;
    WORD cDepth = 1;
    WORD cElements = 0;
    DWORD cbAvail = (DWORD)(lpEnd - lpArray);
    DWORD dwAt = 4;
    LPCVAROBJ lpVar = (LPCVAROBJ)lpArray;

    lpShape->dwHeader = 0;
    if (cbAvail < 4 || lpVar->vtype != VT_ARRAY || VarArrayCount(lpVar) == 0)
        return FALSE;
    awLeft[0] = VarArrayCount(lpVar);
    while (cOpen != 0) {
        SHAPEELEMENT FAR* lpElement = &lpShape->aElements[cElements];

        lpShape->lBudget--;
        /* No element smaller than an empty array is a number. */
        if (cbAvail - dwAt < 4 || cElements == SHAPE_MAXELEMENTS)
            return FALSE;
        lpVar = (LPCVAROBJ)(lpArray + dwAt);
        lpElement->wAt = (WORD)dwAt;
        lpElement->wTag = (WORD)lpVar->vtype;
        lpElement->dwArray = 0;
        awLeft[cOpen - 1]--;
        if (lpVar->vtype == VT_ARRAY) {
            std::memcpy(&lpElement->dwArray, lpVar, sizeof(lpElement->dwArray));
            dwAt += 4;
            if (VarArrayCount(lpVar)) {
                if (cOpen == SHAPE_MAXDEPTH)
                    return FALSE;
                awLeft[cOpen++] = VarArrayCount(lpVar);
                if (cOpen > cDepth)
                    cDepth = cOpen;
            }
        } else {
            WORD cbNumber = NumberSize(lpVar->vtype);

            if (cbNumber == 0 || cbAvail - dwAt < cbNumber)
                return FALSE;
            dwAt += cbNumber;
        }
        cElements++;
        while (cOpen != 0 && awLeft[cOpen - 1] == 0)
            cOpen--;
    }
    lpShape->aElements[cElements].wTag = VT_NONE;
    std::memcpy(&lpShape->dwHeader, lpArray, sizeof(lpShape->dwHeader));
    lpShape->cbSize = (WORD)dwAt;
    lpShape->cDepth = cDepth;
    lpShape->cElements = cElements;
    return TRUE;
}
