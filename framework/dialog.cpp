#include "afxdlg.h"
#include "afxapp.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDHelp(nIDTemplate), m_lpszTemplateName(MAKEINTRESOURCE(nIDTemplate)), m_pParentWnd(pParentWnd)
{
}

int CDialog::DoModal()
{
    // Without a parent the main window owns the dialog, so it is disabled while the dialog runs.
    HWND hWndOwner = m_pParentWnd != NULL ? m_pParentWnd->m_hWnd : 0;
    if (hWndOwner == 0 && AfxGetApp() != NULL && AfxGetApp()->m_pMainWnd != NULL)
        hWndOwner = AfxGetApp()->m_pMainWnd->m_hWnd;
    int nResult = ::DialogBoxParam(AfxGetResourceHandle(), m_lpszTemplateName, hWndOwner, AfxDlgProc, (LPARAM)this);
    // The window is gone; the object stays its owner's.
    if (m_hWnd != 0)
        Detach();
    return nResult;
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

LRESULT CDialog::DefWindowProc(UINT, WPARAM, LPARAM) { return 0; }

HBRUSH CDialog::OnCtlColor(HDC hDC, HWND, UINT nCtlColor) { return AfxDialogColor(hDC, nCtlColor); }

HBRUSH AfxDialogColor(HDC hDC, UINT nCtlColor)
{
    // The dialog colours are for the dialog, its labels and its buttons;
    // edits, lists and scroll bars keep the window's.
    CWinApp* pApp = AfxGetApp();
    if (pApp == NULL || pApp->m_hDlgBkBrush == 0 || nCtlColor == CTLCOLOR_EDIT || nCtlColor == CTLCOLOR_LISTBOX ||
        nCtlColor == CTLCOLOR_SCROLLBAR)
        return 0;
    ::SetTextColor(hDC, pApp->m_dlgTextClr);
    ::SetBkColor(hDC, pApp->m_dlgBkClr);
    return pApp->m_hDlgBkBrush;
}

BOOL CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        CDialog* pDlg = reinterpret_cast<CDialog*>(lParam);
        pDlg->Attach(hWnd);
        return pDlg->OnInitDialog();
    }
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd == NULL)
        return FALSE;
    if (message == WM_NCDESTROY) {
        pWnd->Detach();
        return FALSE;
    }
    LRESULT lResult = 0;
    if (!pWnd->OnWndMsg(message, wParam, lParam, &lResult))
        return FALSE;
    // A colour message answers with its brush; every other handled message with TRUE.
    return message == WM_CTLCOLOR ? (BOOL)lResult : TRUE;
}
