// KERDANE: a single-document program whose view offers window acts.

#include "kerdane.h"
#include "kerdadoc.h"
#include "kerdavw.h"
#include "mainfrm.h"

UINT wmActList = 0;

BEGIN_MESSAGE_MAP(CKerdaneApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
END_MESSAGE_MAP()

CKerdaneApp::CKerdaneApp() : CWinApp(NULL) {}

CKerdaneApp theApp;

BOOL CKerdaneApp::InitInstance()
{
    wmActList = RegisterWindowMessage("ActList");

    SetDialogBkColor(RGB(192, 192, 192), RGB(0, 0, 0));
    LoadStdProfileSettings();

    CSingleDocTemplate* pDocTemplate = new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CKerdaneDoc),
                                                              RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CKerdaneView));
    AddDocTemplate(pDocTemplate);

    // The command line is not looked at: the program always starts with a new document.
    OnFileNew();
    return TRUE;
}

void CKerdaneApp::OnAppAbout()
{
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg() : CDialog(CAboutDlg::IDD, NULL) {}

void CAboutDlg::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }
