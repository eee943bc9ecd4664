// NOTES: a multiple-document program whose notes offer window acts.

#include "notes.h"
#include "mainfrm.h"
#include "notedoc.h"
#include "notevw.h"

UINT wmActList = 0;

BEGIN_MESSAGE_MAP(CNotesApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
END_MESSAGE_MAP()

CNotesApp::CNotesApp() : CWinApp(NULL) {}

CNotesApp theApp;

BOOL CNotesApp::InitInstance()
{
    wmActList = RegisterWindowMessage("ActList");
    LoadStdProfileSettings();

    AddDocTemplate(new CMultiDocTemplate(IDR_NOTETYPE, RUNTIME_CLASS(CNoteDoc), RUNTIME_CLASS(CMDIChildWnd),
                                         RUNTIME_CLASS(CNoteView)));

    CMainFrame* pMainFrame = new CMainFrame;
    if (!pMainFrame->LoadFrame(IDR_MAINFRAME))
        return FALSE;
    m_pMainWnd = pMainFrame;
    pMainFrame->ShowWindow(m_nCmdShow);
    pMainFrame->UpdateWindow();

    // Two notes to start with: the first has a script name, the second none.
    OnFileNew();
    OnFileNew();
    return TRUE;
}

void CNotesApp::OnAppAbout()
{
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg() : CDialog(CAboutDlg::IDD, NULL) {}
