/*
 * KERDANE's value block operations: its size rule, the builders and the
 * readers. Every block built here is GMEM_DDESHARE, so that the task that
 * receives it can read it.
 */
#include "varobj.h"

/* Any text longer than this would have a rounded size that KERDANE's own
   size rule reads as negative. */
#define VAR_MAXSTRING 32762

LONG GetVarSize(LPCVAROBJ op1, DWORD cbAvail)
{
    if (cbAvail >= 2 && op1->vtype == VT_ARRAY)
        return VarArraySize(op1, cbAvail, GetVarSize);
    return VarLeafSize(op1, cbAvail, VARSTR_SIGNED);
}

HGLOBAL MakeIntVar(LONG lValue)
{
    HGLOBAL hVar;
    varObj FAR* lpVar;

    hVar = GlobalAlloc(GMEM_DDESHARE, sizeof(t_int));
    if (!hVar)
        return 0;
    lpVar = VarLockOrFree(&hVar);
    if (!lpVar)
        return 0;
    lpVar->tint.vtype = VT_INT;
    lpVar->tint.value = lValue;
    GlobalUnlock(hVar);
    return hVar;
}

HGLOBAL MakeStringVar(LPCSTR lpszText)
{
    HGLOBAL hVar;
    varObj FAR* lpVar;
    int n = lstrlen(lpszText);
    LPSTR lpch;
    int i;

    if (n > VAR_MAXSTRING)
        return 0;
    hVar = GlobalAlloc(GMEM_DDESHARE, (DWORD)((n + 5) & ~1));
    if (!hVar)
        return 0;
    lpVar = VarLockOrFree(&hVar);
    if (!lpVar)
        return 0;
    lpVar->tstring.vtype = VT_STRING;
    lpVar->tstring.length = (WORD)n;
    lpch = lpVar->tstring.value;
    for (i = 0; i < n; i++)
        lpch[i] = lpszText[i];
    GlobalUnlock(hVar);
    return hVar;
}

HGLOBAL MakeArrayVar(const HGLOBAL FAR* lphParts, UINT cParts)
{
    DWORD cbTotal = 4;
    BOOL bFailed = FALSE;
    HGLOBAL hArray = 0;
    UINT i;

    for (i = 0; i < cParts && !bFailed; i++) {
        LPCVAROBJ lpPart = lphParts[i] ? (LPCVAROBJ)GlobalLock(lphParts[i]) : NULL;
        LONG lSize;

        if (!lpPart) {
            bFailed = TRUE;
            continue;
        }
        lSize = GetVarSize(lpPart, GlobalSize(lphParts[i]));
        GlobalUnlock(lphParts[i]);
        if (lSize < 0)
            bFailed = TRUE;
        else
            cbTotal += (DWORD)lSize;
    }
    /* No reader could take a block larger than the offsets reach. */
    if (cbTotal > (DWORD)VAR_MAXBLOCK)
        bFailed = TRUE;

    if (!bFailed)
        hArray = GlobalAlloc(GMEM_DDESHARE, cbTotal);
    if (hArray) {
        varObj FAR* lpArray = VarLockOrFree(&hArray);
        BYTE FAR* lpPos;

        if (lpArray) {
            lpArray->tarray.vtype = VT_ARRAY;
            lpArray->tarray.elements = (short)cParts;
            lpPos = (BYTE FAR*)lpArray + 4;
            for (i = 0; i < cParts; i++) {
                LPCVAROBJ lpPart = (LPCVAROBJ)GlobalLock(lphParts[i]);
                LONG lSize = GetVarSize(lpPart, GlobalSize(lphParts[i]));

                hmemcpy(lpPos, lpPart, lSize);
                lpPos += lSize;
                GlobalUnlock(lphParts[i]);
            }
            GlobalUnlock(hArray);
        }
    }

    for (i = 0; i < cParts; i++)
        if (lphParts[i])
            GlobalFree(lphParts[i]);
    return hArray;
}

HGLOBAL MakeVarPair(HGLOBAL hFirst, HGLOBAL hSecond)
{
    HGLOBAL ahParts[2];

    ahParts[0] = hFirst;
    ahParts[1] = hSecond;
    return MakeArrayVar(ahParts, 2);
}

/* The block's fixed layout lies within cbAvail bytes. */
static BOOL IsWhole(LPCVAROBJ op1, DWORD cbAvail)
{
    return VarLeafSize(op1, cbAvail, VARSTR_SIGNED) >= 0;
}

/* A real truncated toward zero through 64 bits, keeping the low 32 bits; a
   NaN, an infinity or a real beyond the 64-bit range has no such value. */
static LONG RealToLong(double dValue, WORD FAR* lpValid)
{
    if (!(dValue >= -9223372036854775808.0 && dValue < 9223372036854775808.0)) {
        *lpValid = 0;
        return 0;
    }
    *lpValid = 1;
    return (LONG)(DWORD)(long long)dValue;
}

LONG GetVarLong(LPCVAROBJ op1, DWORD cbAvail, WORD FAR* lpValid)
{
    *lpValid = 0;
    if (!IsWhole(op1, cbAvail))
        return 0;
    switch (op1->vtype) {
    case VT_NONE:
        *lpValid = 1;
        return 0;
    case VT_INT:
        *lpValid = 1;
        return op1->tint.value;
    case VT_BOOLEAN:
        *lpValid = 1;
        return op1->tboolean.value;
    case VT_FLOAT:
        return RealToLong(op1->tfloat.value, lpValid);
    case VT_DOUBLE:
        return RealToLong(op1->tdouble.value, lpValid);
    case VT_COMPLEX:
        return RealToLong(op1->tcomplex.realpart, lpValid);
    default:
        return 0;
    }
}

double GetVarDouble(LPCVAROBJ op1, DWORD cbAvail, WORD FAR* lpValid)
{
    *lpValid = 0;
    if (!IsWhole(op1, cbAvail))
        return 0.0;
    switch (op1->vtype) {
    case VT_INT:
        *lpValid = 1;
        return (double)op1->tint.value;
    case VT_BOOLEAN:
        *lpValid = 1;
        return (double)op1->tboolean.value;
    case VT_FLOAT:
        *lpValid = 1;
        return (double)op1->tfloat.value;
    case VT_DOUBLE:
        *lpValid = 1;
        return op1->tdouble.value;
    case VT_COMPLEX:
        *lpValid = 1;
        return op1->tcomplex.realpart;
    default:
        return 0.0;
    }
}

void GetVarString(LPCVAROBJ op1, DWORD cbAvail, WORD FAR* lpValid, LPSTR lpBuffer, UINT cbBuffer)
{
    LPCSTR lpch;
    WORD n;
    WORD i;

    *lpValid = 0;
    if (cbBuffer == 0)
        return;
    lpBuffer[0] = '\0';
    if (cbAvail < 2 || (op1->vtype != VT_STRING && op1->vtype != VT_ERROR))
        return;
    /* Characters that claim to go past the block are not a text. A length
       from 0xFFFC up has a rounded size that wraps to 4 or less in 16 bits,
       so the characters are measured against the block as well. */
    if (!IsWhole(op1, cbAvail) || (DWORD)op1->tstring.length > cbAvail - 4)
        return;
    n = op1->tstring.length;
    if (n > (WORD)(cbBuffer - 1))
        n = (WORD)(cbBuffer - 1);
    lpch = op1->tstring.value;
    for (i = 0; i < n; i++)
        lpBuffer[i] = lpch[i];
    lpBuffer[n] = '\0';
    *lpValid = 1;
}
