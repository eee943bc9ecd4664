/*
 * The bounded reader: sizes and the depth-first walk of value blocks, never
 * reading past the memory block they were given.
 */
#include "varobj.h"

/* The size of a layout that has no length field, the same in every module;
   0 for one that has, or for a tag above 11. */
static LONG FixedSize(short vtype)
{
    switch (vtype) {
    case VT_NONE:
    case VT_INT:
    case VT_FLOAT:
    case VT_BOOLEAN:
        return 6;
    case VT_DOUBLE:
        return 10;
    case VT_DATE:
    case VT_HMS:
        return 8;
    case VT_COMPLEX:
        return 18;
    default:
        return 0;
    }
}

/* 4 + length rounded up to even, read as a 16-bit number of the given kind. */
static LONG StringSize(WORD length, BOOL bSigned)
{
    WORD wSize = (WORD)((length + 5) & ~1);
    return bSigned ? (LONG)(short)wSize : (LONG)wSize;
}

LONG VarLeafSize(LPCVAROBJ op1, DWORD cbAvail, UINT fuString)
{
    LONG lSize;

    if (cbAvail > (DWORD)VAR_MAXBLOCK)
        cbAvail = (DWORD)VAR_MAXBLOCK;
    if (cbAvail < 2)
        return VAR_BADSIZE;

    switch (op1->vtype) {
    case VT_ARRAY:
        lSize = 4;
        break;
    case VT_STRING:
    case VT_ERROR:
    case VT_EQUATION:
        if (cbAvail < 4)
            return VAR_BADSIZE;
        lSize = StringSize(op1->tstring.length, op1->vtype != VT_STRING || fuString == VARSTR_SIGNED);
        break;
    default:
        lSize = FixedSize(op1->vtype);
        if (lSize == 0)
            return VAR_BADSIZE;
        break;
    }
    if (lSize < 0 || (DWORD)lSize > cbAvail)
        return VAR_BADSIZE;
    return lSize;
}

void VarWalkBegin(VARWALK FAR* lpWalk, LPCVAROBJ op1, DWORD cbAvail, VARSIZEPROC lpfnSize)
{
    if (cbAvail > (DWORD)VAR_MAXBLOCK)
        cbAvail = (DWORD)VAR_MAXBLOCK;
    lpWalk->lpStart = (const BYTE FAR*)op1;
    lpWalk->lpPos = lpWalk->lpStart;
    lpWalk->lpEnd = lpWalk->lpStart + cbAvail;
    lpWalk->lpfnSize = lpfnSize;
    lpWalk->bStarted = FALSE;
    lpWalk->bStopped = FALSE;
    lpWalk->cLevels = 0;
    lpWalk->wLeft = 0;
    lpWalk->cRoom = VARWALK_LOCALLEVELS;
    lpWalk->lpLeft = lpWalk->aLeft;
    lpWalk->hLeft = 0;
}

static LPCVAROBJ StopWalk(VARWALK FAR* lpWalk)
{
    lpWalk->bStopped = TRUE;
    return NULL;
}

/* Opens one more array level with cElements to walk; FALSE when there is
   no room to keep the enclosing array's count. Past the local levels the
   counts move to a global block with room for the deepest nesting the block
   could hold (every level takes at least its 4-byte header). */
static BOOL PushLevel(VARWALK FAR* lpWalk, WORD cElements)
{
    if (lpWalk->cLevels) {
        WORD iSave = (WORD)(lpWalk->cLevels - 1);

        if (iSave == lpWalk->cRoom) {
            DWORD cRoom = (DWORD)(lpWalk->lpEnd - lpWalk->lpStart) / 4 + 1;
            HGLOBAL hLeft;
            WORD FAR* lpLeft;
            WORD i;

            if (lpWalk->hLeft || cRoom <= lpWalk->cRoom)
                return FALSE;
            hLeft = GlobalAlloc(GMEM_MOVEABLE, cRoom * sizeof(WORD));
            if (!hLeft)
                return FALSE;
            lpLeft = (WORD FAR*)GlobalLock(hLeft);
            if (!lpLeft) {
                GlobalFree(hLeft);
                return FALSE;
            }
            for (i = 0; i < iSave; i++)
                lpLeft[i] = lpWalk->lpLeft[i];
            lpWalk->hLeft = hLeft;
            lpWalk->lpLeft = lpLeft;
            lpWalk->cRoom = (WORD)cRoom;
        }
        lpWalk->lpLeft[iSave] = lpWalk->wLeft;
    }
    lpWalk->cLevels++;
    lpWalk->wLeft = cElements;
    return TRUE;
}

LPCVAROBJ VarWalkNext(VARWALK FAR* lpWalk)
{
    LPCVAROBJ op1;
    DWORD cbLeft;
    LONG lSize;

    if (lpWalk->bStopped)
        return NULL;
    if (!lpWalk->bStarted) {
        lpWalk->bStarted = TRUE;
    } else {
        while (lpWalk->cLevels && lpWalk->wLeft == 0) {
            if (--lpWalk->cLevels)
                lpWalk->wLeft = lpWalk->lpLeft[lpWalk->cLevels - 1];
        }
        if (!lpWalk->cLevels)
            return NULL;
        lpWalk->wLeft--;
    }

    op1 = (LPCVAROBJ)lpWalk->lpPos;
    cbLeft = (DWORD)(lpWalk->lpEnd - lpWalk->lpPos);
    if (cbLeft < 2)
        return StopWalk(lpWalk);
    if (op1->vtype == VT_ARRAY) {
        /* A stored count of 0 or below gives no element. */
        WORD cElements;

        if (cbLeft < 4)
            return StopWalk(lpWalk);
        cElements = op1->tarray.elements > 0 ? (WORD)op1->tarray.elements : 0;
        lpWalk->lpPos += 4;
        if (cElements) {
            /* The last element of its array takes over its parent's level:
               a chain of arrays nested in last place needs no room. */
            if (lpWalk->cLevels && lpWalk->wLeft == 0)
                lpWalk->wLeft = cElements;
            else if (!PushLevel(lpWalk, cElements))
                return StopWalk(lpWalk);
        }
        return op1;
    }
    /* The fixed layouts measure the same in every module; the module's own
       rule measures the string-like ones. */
    lSize = FixedSize(op1->vtype);
    if (lSize == 0)
        lSize = lpWalk->lpfnSize(op1, cbLeft);
    if (lSize < 0 || (DWORD)lSize > cbLeft)
        return StopWalk(lpWalk);
    lpWalk->lpPos += lSize;
    return op1;
}

void VarWalkEnd(VARWALK FAR* lpWalk)
{
    if (lpWalk->hLeft) {
        GlobalUnlock(lpWalk->hLeft);
        GlobalFree(lpWalk->hLeft);
        lpWalk->hLeft = 0;
    }
    lpWalk->lpLeft = lpWalk->aLeft;
    lpWalk->cRoom = VARWALK_LOCALLEVELS;
    lpWalk->cLevels = 0;
}

LONG VarArraySize(LPCVAROBJ op1, DWORD cbAvail, VARSIZEPROC lpfnSize)
{
    VARWALK walk;
    LONG lSize;

    VarWalkBegin(&walk, op1, cbAvail, lpfnSize);
    while (VarWalkNext(&walk))
        ;
    lSize = walk.bStopped ? VAR_BADSIZE : (LONG)(walk.lpPos - walk.lpStart);
    VarWalkEnd(&walk);
    return lSize;
}
