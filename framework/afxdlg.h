// CDialog: a modal dialog box on a dialog template, with OK and Cancel
// closing it and the application's dialog colours.
#pragma once

#include "afxwnd.h"

// Moves data between a dialog's controls and its object.
class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
};

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL);

    // Runs the dialog until it ends; its result, or -1 when it could not be shown.
    virtual int DoModal();
    void EndDialog(int nResult) { ::EndDialog(m_hWnd, nResult); }
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

protected:
    UINT m_nIDHelp;
    LPCSTR m_lpszTemplateName;
    CWnd* m_pParentWnd;

    virtual void DoDataExchange(CDataExchange* pDX);
    // The dialog manager gives unhandled messages their default processing.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    HBRUSH OnCtlColor(HDC hDC, HWND hWndCtl, UINT nCtlColor);

    DECLARE_MESSAGE_MAP()

    friend BOOL CALLBACK AfxDlgProc(HWND, UINT, WPARAM, LPARAM);
};

BOOL CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// The application's dialog colours (SetDialogBkColor) for a dialog's part of
// type nCtlColor, set in hDC; 0 where the window's own colours stay (edits,
// lists, scroll bars, or no dialog colours set).
HBRUSH AfxDialogColor(HDC hDC, UINT nCtlColor);

// The dialogs the framework does not make itself (message boxes, the file
// dialogs) take the application's dialog colours too: every dialog window
// its task creates is subclassed from a CBT hook as it is made.
void AfxHookDialogColors();
void AfxUnhookDialogColors();
