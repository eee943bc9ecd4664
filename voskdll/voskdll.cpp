/*
 * VOSKDLL: script functions for the test driver. SUMOFPOS sums the positive
 * numbers of a value block, walking nested arrays. The library keeps no
 * state: its one data segment holds only the run time's data.
 */
#include <windows.h>

#include "varobj.h"

/* VOSKDLL reads the rounded size of a t_string as unsigned, that of t_error
   and t_equation as signed. */
LONG GetVarSize(LPCVAROBJ op1, DWORD cbAvail)
{
    if (cbAvail >= 2 && op1->vtype == VT_ARRAY)
        return VarArraySize(op1, cbAvail, GetVarSize);
    return VarLeafSize(op1, cbAvail, VARSTR_UNSIGNED);
}

/* The number a block holds for the sum: tags 1, 2, 3 and 9; 0.0 for the rest. */
static double NumberOf(LPCVAROBJ lpVar)
{
    switch (lpVar->vtype) {
    case VT_INT:
        return (double)lpVar->tint.value;
    case VT_FLOAT:
        return (double)lpVar->tfloat.value;
    case VT_DOUBLE:
        return lpVar->tdouble.value;
    case VT_COMPLEX:
        return lpVar->tcomplex.realpart;
    default:
        return 0.0;
    }
}

/* Adds every positive number of the block, depth first in stored order, to
   *ptotal. The walk ends at the first element that does not lie within the
   block, keeping what came before it. Numbers and arrays that lie within
   the block are stepped through here, in one pass; everything else goes
   the walk's careful way. */
static void process1array(double FAR* ptotal, LPCVAROBJ op1, DWORD cbAvail)
{
    VARWALK walk;
    LPCVAROBJ lpVar;
    double sum = 0.0; /* the running sum stays in a register while walking */

    VarWalkBegin(&walk, op1, cbAvail, GetVarSize);
    while ((lpVar = VarWalkNext(&walk)) != NULL) {
        const BYTE FAR* lpPos = walk.lpPos;
        const BYTE FAR* lpEnd = walk.lpEnd;
        VARLEVELS levels = walk.levels;
        double value = NumberOf(lpVar);

        if (value > 0.0)
            sum += value;
        while (VarWalkCloseDone(&levels) && lpEnd - lpPos >= (long)sizeof(t_complex)) {
            /* A run of numbers of any layout that lies within the block
               (none is larger than a t_complex): it ends where wStop
               elements are left. */
            DWORD cFit = (DWORD)(lpEnd - lpPos) / sizeof(t_complex);
            WORD wStop = cFit < levels.wLeft ? (WORD)(levels.wLeft - cFit) : 0;

            while (levels.wLeft != wStop) {
                lpVar = (LPCVAROBJ)lpPos;
                if (lpVar->vtype == VT_DOUBLE) {
                    value = lpVar->tdouble.value;
                    lpPos += sizeof(t_double);
                } else if (lpVar->vtype == VT_INT) {
                    value = (double)lpVar->tint.value;
                    lpPos += sizeof(t_int);
                } else if (lpVar->vtype == VT_FLOAT) {
                    value = (double)lpVar->tfloat.value;
                    lpPos += sizeof(t_float);
                } else if (lpVar->vtype == VT_COMPLEX) {
                    value = lpVar->tcomplex.realpart;
                    lpPos += sizeof(t_complex);
                } else {
                    break;
                }
                VarWalkTake(&levels, 0);
                if (value > 0.0)
                    sum += value;
            }
            if (levels.wLeft == wStop)
                continue;
            /* An array opens here; anything else goes the walk's way. */
            lpVar = (LPCVAROBJ)lpPos;
            if (lpVar->vtype != VT_ARRAY || !VarWalkTake(&levels, VarArrayCount(lpVar)))
                break;
            lpPos += 4;
        }
        walk.lpPos = lpPos;
        walk.levels = levels;
    }
    VarWalkEnd(&walk);
    *ptotal += sum;
}

extern "C" HGLOBAL WINAPI sumofpos(HGLOBAL hData)
{
    double total = 0.0;
    HGLOBAL hResult;
    varObj FAR* lpResult;

    if (hData) {
        LPCVAROBJ lpData = (LPCVAROBJ)GlobalLock(hData);

        if (lpData) {
            process1array(&total, lpData, GlobalSize(hData));
            GlobalUnlock(hData);
        }
    }

    hResult = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(t_double));
    if (!hResult)
        return 0;
    lpResult = VarLockOrFree(&hResult);
    if (!lpResult)
        return 0;
    lpResult->tdouble.vtype = VT_DOUBLE;
    lpResult->tdouble.value = total;
    GlobalUnlock(hResult);
    return hResult;
}

extern "C" int WINAPI LibMain(HINSTANCE hModule, WORD wDataSeg, WORD cbHeapSize, LPSTR lpszCmdLine)
{
    (void)hModule;
    (void)wDataSeg;
    (void)cbHeapSize;
    (void)lpszCmdLine;
    return 1;
}

extern "C" int WINAPI WEP(int bSystemExit)
{
    (void)bSystemExit;
    return 1;
}
