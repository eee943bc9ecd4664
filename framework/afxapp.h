// CWinApp: the program's one application object. The framework's WinMain
// initialises it, calls InitApplication (first instance only) and
// InitInstance, runs the message loop and ends with ExitInstance.
#pragma once

#include <vector>

#include <commdlg.h>

#include "afxres.h"
#include "afxwnd.h"

class CDocTemplate;
class CDocument;

// The recently used files, as the File menu lists them and the private
// profile file keeps them.
class CRecentFileList {
public:
    CRecentFileList(UINT nStart, LPCSTR lpszSection, LPCSTR lpszEntryFormat, int nSize);

    int GetSize() const { return (int)m_arrNames.size(); }
    const CString& operator[](int nIndex) const { return m_arrNames[nIndex]; }
    // Puts the name first, once.
    void Add(LPCSTR lpszPathName);
    void Remove(int nIndex);
    // Shows the names in place of the menu's first recent-file item.
    void UpdateMenu(CCmdUI* pCmdUI);
    void ReadList();
    void WriteList() const;

private:
    UINT m_nStart;
    int m_nSize;
    CString m_strSectionName;
    CString m_strEntryFormat;
    CString m_strOriginal;
    std::vector<CString> m_arrNames;
};

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCSTR lpszAppName = NULL);
    ~CWinApp() override;

    // Set up by the framework's start-up.
    LPCSTR m_pszAppName;
    HINSTANCE m_hInstance;
    HINSTANCE m_hPrevInstance;
    LPSTR m_lpCmdLine;
    int m_nCmdShow;
    LPCSTR m_pszExeName;
    LPCSTR m_pszHelpFilePath;
    LPCSTR m_pszProfileName;

    CWnd* m_pMainWnd;

    // Dialog colours of SetDialogBkColor.
    HBRUSH m_hDlgBkBrush;
    COLORREF m_dlgBkClr;
    COLORREF m_dlgTextClr;

    virtual BOOL InitApplication();
    virtual BOOL InitInstance();
    virtual int Run();
    virtual int ExitInstance();
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    void AddDocTemplate(CDocTemplate* pTemplate);
    CDocTemplate* GetFirstDocTemplate() const { return m_templateList.empty() ? NULL : m_templateList.front(); }
    virtual CDocument* OpenDocumentFile(LPCSTR lpszFileName);
    virtual void AddToRecentFileList(LPCSTR lpszPathName);
    BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);
    // Asks for a file name with the Open or Save As dialog; FALSE when cancelled.
    BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                          CDocTemplate* pTemplate);

    // The private profile file's settings.
    UINT GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault);
    CString GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault = NULL);
    BOOL WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue);
    BOOL WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue);

    CRecentFileList* GetRecentFileList() const { return m_pRecentFileList; }

    // Start-up, called by the framework's WinMain.
    BOOL InitFramework(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);

protected:
    void SetDialogBkColor(COLORREF clrCtlBk = RGB(192, 192, 192), COLORREF clrCtlText = RGB(0, 0, 0));
    void LoadStdProfileSettings();
    void SaveStdProfileSettings();

    void OnFileNew();
    void OnFileOpen();
    void OnAppExit();
    void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);
    void OnOpenRecentFile(UINT nID);

    std::vector<CDocTemplate*> m_templateList;
    CRecentFileList* m_pRecentFileList;
    UINT m_nNumPreviewPages;

    DECLARE_MESSAGE_MAP()

private:
    CString m_strAppName;
    CString m_strExeName;
    CString m_strHelpFilePath;
    CString m_strProfileName;
};

CWinApp* AfxGetApp();
// The application object registers itself when it is constructed.
void AfxSetApp(CWinApp* pApp);
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
CWnd* AfxGetMainWnd();
// A message box over the main window with the application's title.
int AfxMessageBox(LPCSTR lpszText, UINT nType = MB_OK);
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK);
