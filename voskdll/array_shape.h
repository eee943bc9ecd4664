/*
 * The shape of an array of numbers: the tag of every element, each at its
 * offset from the array's start, and the tag and count of every nested
 * array, of an array that holds only numbers and arrays of them. The rows
 * of a table share one. An array that begins as the shape last learned
 * does is read at the offsets known in advance, each element's tag checked
 * where it must lie, instead of finding each element's place from the one
 * before it.
 */
#ifndef ARRAY_SHAPE_H
#define ARRAY_SHAPE_H

#include <cstring>

#include "varobj.h"

/* The largest shape learned: elements (nested arrays among them) and arrays
   nested, the array itself counted. */
#define SHAPE_MAXELEMENTS 32
#define SHAPE_MAXDEPTH 8

/* One element of the shape; a wTag of VT_NONE ends the list. */
typedef struct tagSHAPEELEMENT {
    const void* lpStep; /* the reader's own code for the element, set by the reader */
    WORD wAt; /* the element's offset from the start of the array */
    WORD wTag; /* VT_INT, VT_FLOAT, VT_DOUBLE, VT_COMPLEX or VT_ARRAY */
    DWORD dwArray; /* for a nested array: its tag and count as stored */
} SHAPEELEMENT;

typedef struct tagARRAYSHAPE {
    DWORD dwHeader; /* the array's tag and count as stored; 0 when none is learned */
    WORD cbSize; /* the array's bytes, everything it nests included */
    WORD cDepth; /* the arrays nested, one for the array itself */
    WORD cElements; /* the elements it nests */
    LONG lBudget; /* elements learning may still walk: a start, and what shapes saved */
    SHAPEELEMENT aElements[SHAPE_MAXELEMENTS + 1];
} ARRAYSHAPE;

void ShapeBegin(ARRAYSHAPE FAR* lpShape);

/* Learns the shape of the array at lpArray, which must hold only numbers
   and arrays, all lying before lpEnd, within the limits above; FALSE, and
   no shape learned, for any other. Spends the budget. */
BOOL ShapeLearn(ARRAYSHAPE FAR* lpShape, const BYTE FAR* lpArray, const BYTE FAR* lpEnd);

/* Whether an array at lpArray would lie before lpEnd with the learned
   shape, and begins with its tag and count: then only the tags of its
   elements are left to check. */
inline BOOL ShapeMayFit(const ARRAYSHAPE FAR* lpShape, const BYTE FAR* lpArray, const BYTE FAR* lpEnd)
{
    DWORD dwHeader;

    if (lpEnd - lpArray < (long)lpShape->cbSize)
        return FALSE;
    std::memcpy(&dwHeader, lpArray, sizeof(dwHeader));
    return dwHeader == lpShape->dwHeader;
}

#endif /* ARRAY_SHAPE_H */
