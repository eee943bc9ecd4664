/*
 * The view's window acts: ActList, SetValues and GetValues. They run inside
 * the view's message dispatch while the sender waits.
 */
#include "sampleapp/kerdavw.h"

#include "acttable.h"
#include "sampleapp/resource.h"
#include "varobj.h"

/* The help request's keyword holds at most 127 characters. */
#define ACT_HELPKEYMAX 128
#define ACT_TEXTMAX 256

LRESULT CKerdaneView::OnActList(WPARAM wParam, LPARAM)
{
    if (wParam != 0) {
        char szName[ACT_HELPKEYMAX];
        GetActName(AfxGetInstanceHandle(), wParam, IDS_ACTS, szName, sizeof(szName));
        WinHelp(m_hWnd, "Kerdane.hlp", HELP_PARTIALKEY, (ULONG_PTR)(LPCSTR)szName);
        return 0;
    }
    return (LRESULT)MakeActList(AfxGetInstanceHandle(), IDS_ACTS);
}

/*
 * The input block is anyone's: every read is bounded by the memory block's
 * size, so a block that claims more than it holds is refused with the error
 * block, like any other invalid input.
 */
LRESULT CKerdaneView::OnSetValues(WPARAM wParam, LPARAM)
{
    HGLOBAL hInput = (HGLOBAL)wParam;
    const BYTE FAR* lpInput;
    DWORD cbInput;
    LPCVAROBJ lpFirst;
    LPCVAROBJ lpSecond;
    LONG cbFirst;
    LONG lValue;
    WORD bNumberValid = 0;
    WORD bTextValid = 0;
    char szText[ACT_TEXTMAX];

    if (hInput == 0)
        return 0;

    lpInput = (const BYTE FAR*)GlobalLock(hInput);
    if (lpInput == NULL)
        return (LRESULT)MakeErrorVar(AfxGetInstanceHandle(), IDS_SETVALUES_ERROR);
    cbInput = GlobalSize(hInput);
    if (cbInput < 4 || ((LPCVAROBJ)lpInput)->vtype != VT_ARRAY || ((LPCVAROBJ)lpInput)->tarray.elements != 2) {
        GlobalUnlock(hInput);
        return (LRESULT)MakeErrorVar(AfxGetInstanceHandle(), IDS_SETVALUES_ERROR);
    }

    lpFirst = (LPCVAROBJ)(lpInput + 4);
    lValue = GetVarLong(lpFirst, cbInput - 4, &bNumberValid);
    /* The second element lies behind the first, if the first is whole. */
    cbFirst = GetVarSize(lpFirst, cbInput - 4);
    if (cbFirst == VAR_BADSIZE || (DWORD)cbFirst > cbInput - 4) {
        GlobalUnlock(hInput);
        return (LRESULT)MakeErrorVar(AfxGetInstanceHandle(), IDS_SETVALUES_ERROR);
    }
    lpSecond = (LPCVAROBJ)(lpInput + 4 + cbFirst);
    GetVarString(lpSecond, cbInput - 4 - (DWORD)cbFirst, &bTextValid, szText, sizeof(szText));
    GlobalUnlock(hInput);

    if (!bNumberValid || !bTextValid)
        return (LRESULT)MakeErrorVar(AfxGetInstanceHandle(), IDS_SETVALUES_ERROR);

    m_IntObj = lValue;
    m_StringObj = szText;
    InvalidateRect(m_hWnd, NULL, TRUE);
    return 0;
}

LRESULT CKerdaneView::OnGetValues(WPARAM, LPARAM)
{
    HGLOBAL hString = MakeStringVar(m_StringObj);
    HGLOBAL hInt = MakeIntVar(m_IntObj);
    return (LRESULT)MakeVarPair(hInt, hString);
}
