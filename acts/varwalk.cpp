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
    lpWalk->levels.cLevels = 0;
    lpWalk->levels.wLeft = 0;
    lpWalk->levels.cRoom = VARWALK_LOCALLEVELS;
    lpWalk->levels.lpLeft = lpWalk->aLeft;
    lpWalk->hLeft = 0;
}

static LPCVAROBJ StopWalk(VARWALK FAR* lpWalk)
{
    lpWalk->bStopped = TRUE;
    return NULL;
}

/* Makes room for the count of every enclosing open array once the local
   levels are used up: a global block with room for the deepest nesting the
   block could hold (every level takes at least its 4-byte header). FALSE
   when there is no room to be had. */
static BOOL GrowLevels(VARWALK FAR* lpWalk)
{
    DWORD cRoom = (DWORD)(lpWalk->lpEnd - lpWalk->lpStart) / 4 + 1;
    HGLOBAL hLeft;
    WORD FAR* lpLeft;
    WORD i;

    if (lpWalk->hLeft || cRoom <= lpWalk->levels.cRoom)
        return FALSE;
    hLeft = GlobalAlloc(GMEM_MOVEABLE, cRoom * sizeof(WORD));
    if (!hLeft)
        return FALSE;
    lpLeft = (WORD FAR*)GlobalLock(hLeft);
    if (!lpLeft) {
        GlobalFree(hLeft);
        return FALSE;
    }
    for (i = 0; i < lpWalk->levels.cRoom; i++)
        lpLeft[i] = lpWalk->levels.lpLeft[i];
    lpWalk->hLeft = hLeft;
    lpWalk->levels.lpLeft = lpLeft;
    lpWalk->levels.cRoom = (WORD)cRoom;
    return TRUE;
}

LPCVAROBJ VarWalkNext(VARWALK FAR* lpWalk)
{
    LPCVAROBJ op1;
    DWORD cbLeft;
    LONG lSize;
    BOOL bTop = !lpWalk->bStarted;

    if (lpWalk->bStopped)
        return NULL;
    if (bTop)
        lpWalk->bStarted = TRUE;
    else if (!VarWalkCloseDone(&lpWalk->levels))
        return NULL;

    op1 = (LPCVAROBJ)lpWalk->lpPos;
    cbLeft = (DWORD)(lpWalk->lpEnd - lpWalk->lpPos);
    if (cbLeft < 2)
        return StopWalk(lpWalk);
    if (op1->vtype == VT_ARRAY) {
        WORD cElements;

        if (cbLeft < 4)
            return StopWalk(lpWalk);
        cElements = VarArrayCount(op1);
        lpWalk->lpPos += 4;
        if (bTop) {
            if (cElements) {
                lpWalk->levels.cLevels = 1;
                lpWalk->levels.wLeft = cElements;
            }
        } else if (!VarWalkTake(&lpWalk->levels, cElements)
            && !(GrowLevels(lpWalk) && VarWalkTake(&lpWalk->levels, cElements))) {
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
    if (!bTop)
        VarWalkTake(&lpWalk->levels, 0);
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
    lpWalk->levels.lpLeft = lpWalk->aLeft;
    lpWalk->levels.cRoom = VARWALK_LOCALLEVELS;
    lpWalk->levels.cLevels = 0;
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
