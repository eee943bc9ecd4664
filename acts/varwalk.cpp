/*
 * The bounded reader: sizes and the depth-first walk of value blocks, never
 * reading past the memory block they were given.
 */
#include "varobj.h"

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
        lSize = VarFixedSize(op1->vtype);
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

/* Past the local levels the counts move to a global block with room for the
   deepest nesting the block could hold (every level takes at least its
   4-byte header). */
/* Opens one more array level with cElements to walk; FALSE when there is
   no room to keep the enclosing array's count. */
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

/* VarFixedSize for the walk, as tests and branches: the next element's
   position then follows a predicted branch instead of waiting for a table
   look-up behind the load of this element's tag. */
static LONG WalkedSize(short vtype)
{
    if (vtype == VT_DOUBLE)
        return 10;
    if (vtype == VT_INT || vtype == VT_FLOAT)
        return 6;
    if (vtype == VT_COMPLEX)
        return 18;
    return VarFixedSize(vtype);
}

/* The walk's position and counts stay in locals while a batch is walked:
   this loop runs once for every element a module reads. */
UINT VarWalkBatch(VARWALK FAR* lpWalk, LPCVAROBJ FAR* alpVars, UINT cMax)
{
    const BYTE FAR* lpPos = lpWalk->lpPos;
    const BYTE FAR* lpEnd = lpWalk->lpEnd;
    WORD cLevels = lpWalk->cLevels;
    WORD wLeft = lpWalk->wLeft;
    UINT cVars = 0;

    if (lpWalk->bStopped)
        return 0;
    while (cVars < cMax) {
        LPCVAROBJ op1;
        DWORD cbLeft;
        LONG lSize;

        /* The run of numbers and other fixed layouts inside the innermost
           array, the common case, takes the short way while the largest
           fixed layout still fits; near the end the careful way below. */
        if (wLeft) {
            UINT cRun = wLeft < cMax - cVars ? wLeft : cMax - cVars;
            UINT cTaken = 0;

            while (cTaken < cRun && (DWORD)(lpEnd - lpPos) >= sizeof(t_complex)) {
                lSize = WalkedSize(((LPCVAROBJ)lpPos)->vtype);
                if (lSize == 0)
                    break;
                alpVars[cVars + cTaken++] = (LPCVAROBJ)lpPos;
                lpPos += lSize;
            }
            cVars += cTaken;
            wLeft = (WORD)(wLeft - cTaken);
        }
        if (cVars == cMax)
            break;

        if (!lpWalk->bStarted) {
            lpWalk->bStarted = TRUE;
        } else {
            while (cLevels && wLeft == 0) {
                if (--cLevels)
                    wLeft = lpWalk->lpLeft[cLevels - 1];
            }
            if (!cLevels)
                break;
            wLeft--;
        }

        op1 = (LPCVAROBJ)lpPos;
        cbLeft = (DWORD)(lpEnd - lpPos);
        if (cbLeft < 2) {
            lpWalk->bStopped = TRUE;
            break;
        }
        if (op1->vtype == VT_ARRAY) {
            /* A stored count of 0 or below gives no element. */
            WORD cElements;

            if (cbLeft < 4) {
                lpWalk->bStopped = TRUE;
                break;
            }
            cElements = op1->tarray.elements > 0 ? (WORD)op1->tarray.elements : 0;
            lpPos += 4;
            if (cElements) {
                /* The last element of its array takes over its parent's
                   level: a chain of arrays nested in last place needs no room. */
                if (cLevels && wLeft == 0) {
                    wLeft = cElements;
                } else {
                    lpWalk->cLevels = cLevels;
                    lpWalk->wLeft = wLeft;
                    if (!PushLevel(lpWalk, cElements)) {
                        lpWalk->bStopped = TRUE;
                        break;
                    }
                    cLevels = lpWalk->cLevels;
                    wLeft = lpWalk->wLeft;
                }
            }
        } else {
            /* The fixed layouts measure the same in every module; the module's
               own rule measures the string-like ones. */
            lSize = WalkedSize(op1->vtype);
            if (lSize == 0)
                lSize = lpWalk->lpfnSize(op1, cbLeft);
            if (lSize < 0 || (DWORD)lSize > cbLeft) {
                lpWalk->bStopped = TRUE;
                break;
            }
            lpPos += lSize;
        }
        alpVars[cVars++] = op1;
    }
    lpWalk->lpPos = lpPos;
    lpWalk->cLevels = cLevels;
    lpWalk->wLeft = wLeft;
    return cVars;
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
