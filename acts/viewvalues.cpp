/*
 * The window acts' answers. They run inside the view's message dispatch
 * while the sender waits.
 */
#include "viewvalues.h"

#include "acttable.h"
#include "varobj.h"

/* The help request's keyword holds at most 127 characters. */
#define ACT_HELPKEYMAX 128

LRESULT ActListAnswer(HINSTANCE hInstance, HWND hWnd, WPARAM wParam, UINT idBase, LPCSTR lpszHelpFile)
{
    if (wParam != 0) {
        char szName[ACT_HELPKEYMAX];
        GetActName(hInstance, wParam, idBase, szName, sizeof(szName));
        WinHelp(hWnd, lpszHelpFile, HELP_PARTIALKEY, (ULONG_PTR)(LPCSTR)szName);
        return 0;
    }
    return (LRESULT)MakeActList(hInstance, idBase);
}

/*
 * The input block is anyone's: every read is bounded by the memory block's
 * size, so a block that claims more than it holds is refused with the error
 * block, like any other invalid input.
 */
HGLOBAL ReadSetValues(HINSTANCE hInstance, UINT idError, HGLOBAL hInput, LONG FAR* lpValue, LPSTR lpText,
                      UINT cbText, BOOL FAR* lpbSet)
{
    const BYTE FAR* lpInput;
    DWORD cbInput;
    LPCVAROBJ lpFirst;
    LPCVAROBJ lpSecond;
    LONG cbFirst;
    LONG lValue;
    WORD bNumberValid = 0;
    WORD bTextValid = 0;

    *lpbSet = FALSE;
    if (hInput == 0)
        return 0;

    lpInput = (const BYTE FAR*)GlobalLock(hInput);
    if (lpInput == NULL)
        return MakeErrorVar(hInstance, idError);
    cbInput = GlobalSize(hInput);
    if (cbInput < 4 || ((LPCVAROBJ)lpInput)->vtype != VT_ARRAY || ((LPCVAROBJ)lpInput)->tarray.elements != 2) {
        GlobalUnlock(hInput);
        return MakeErrorVar(hInstance, idError);
    }

    lpFirst = (LPCVAROBJ)(lpInput + 4);
    lValue = GetVarLong(lpFirst, cbInput - 4, &bNumberValid);
    /* The second element lies behind the first, if the first is whole. */
    cbFirst = GetVarSize(lpFirst, cbInput - 4);
    if (cbFirst == VAR_BADSIZE || (DWORD)cbFirst > cbInput - 4) {
        GlobalUnlock(hInput);
        return MakeErrorVar(hInstance, idError);
    }
    lpSecond = (LPCVAROBJ)(lpInput + 4 + cbFirst);
    GetVarString(lpSecond, cbInput - 4 - (DWORD)cbFirst, &bTextValid, lpText, cbText);
    GlobalUnlock(hInput);

    if (!bNumberValid || !bTextValid)
        return MakeErrorVar(hInstance, idError);
    *lpValue = lValue;
    *lpbSet = TRUE;
    return 0;
}

HGLOBAL MakeGetValuesAnswer(LONG lValue, LPCSTR lpszText)
{
    HGLOBAL hString = MakeStringVar(lpszText);
    HGLOBAL hInt = MakeIntVar(lValue);
    return MakeVarPair(hInt, hString);
}
