/*
 * KERDANE's view's window acts: ActList, SetValues and GetValues.
 */
#include "sampleapp/kerdavw.h"

#include "sampleapp/resource.h"
#include "viewvalues.h"

#define ACT_TEXTMAX 256

LRESULT CKerdaneView::OnActList(WPARAM wParam, LPARAM)
{
    return ActListAnswer(AfxGetInstanceHandle(), m_hWnd, wParam, IDS_ACTS, "Kerdane.hlp");
}

LRESULT CKerdaneView::OnSetValues(WPARAM wParam, LPARAM)
{
    char szText[ACT_TEXTMAX];
    LONG lValue = 0;
    BOOL bSet = FALSE;
    HGLOBAL hError = ReadSetValues(AfxGetInstanceHandle(), IDS_SETVALUES_ERROR, (HGLOBAL)wParam, &lValue, szText,
                                   sizeof(szText), &bSet);
    if (!bSet)
        return (LRESULT)hError;
    m_IntObj = lValue;
    m_StringObj = szText;
    InvalidateRect(m_hWnd, NULL, TRUE);
    return 0;
}

LRESULT CKerdaneView::OnGetValues(WPARAM, LPARAM) { return (LRESULT)MakeGetValuesAnswer(m_IntObj, m_StringObj); }
