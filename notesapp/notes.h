// NOTES: the application class and its about box.
#pragma once

#include "stdafx.h"
#include "resource.h"

// The number of the registered message "ActList", set by InitInstance.
extern UINT wmActList;

class CNotesApp : public CWinApp {
public:
    CNotesApp();

    BOOL InitInstance() override;

protected:
    void OnAppAbout();

    DECLARE_MESSAGE_MAP()
};

class CAboutDlg : public CDialog {
public:
    CAboutDlg();

    enum { IDD = IDD_ABOUTBOX };

protected:
    DECLARE_MESSAGE_MAP()
};
