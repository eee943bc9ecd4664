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

/* Adds every positive number of the block, depth first in stored order, to
   *ptotal. The walk ends at the first element that does not lie within the
   block, keeping what came before it. */
static void process1array(double FAR* ptotal, LPCVAROBJ op1, DWORD cbAvail)
{
    VARWALK walk;
    LPCVAROBJ alpVars[32];
    UINT cVars;
    double sum = 0.0; /* the running sum stays in a register while walking */

    VarWalkBegin(&walk, op1, cbAvail, GetVarSize);
    while ((cVars = VarWalkBatch(&walk, alpVars, 32)) != 0) {
        UINT i;

        for (i = 0; i < cVars; i++) {
            LPCVAROBJ lpVar = alpVars[i];
            double value;

            switch (lpVar->vtype) {
            case VT_INT:
                value = (double)lpVar->tint.value;
                break;
            case VT_FLOAT:
                value = (double)lpVar->tfloat.value;
                break;
            case VT_DOUBLE:
                value = lpVar->tdouble.value;
                break;
            case VT_COMPLEX:
                value = lpVar->tcomplex.realpart;
                break;
            default:
                value = 0.0;
                break;
            }
            if (value > 0.0)
                sum += value;
        }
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
    lpResult = (varObj FAR*)GlobalLock(hResult);
    if (!lpResult) {
        GlobalFree(hResult);
        return 0;
    }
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
