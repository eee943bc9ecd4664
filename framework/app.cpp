/*
 * Runs a program from start to finish. The application object registers itself in its constructor;
 * WinMain fetches it, sets it up and pumps messages through Run until WM_QUIT. New and Open go to
 * the first document template, while saving and closing visit the whole list of templates. Recent
 * files are read from the profile file by LoadStdProfileSettings and written back by ExitInstance.
 * InitFramework has to run before any profile call, because it sets the profile's file name.
 */
#include <algorithm>

#include "afxapp.h"
#include "afxdlg.h"
#include "afxdoc.h"

namespace {

// Longest path the file dialogs and the recent-file list take, NUL included.
const int kMaxPath = 260;

// The name without its folder and without its extension.
CString FileTitleOf(LPCSTR lpszPath)
{
    CString strPath(lpszPath);
    // The later of the two kinds of slash ends the folder; with neither, -1 + 1 keeps the whole
    // name. For "C:\DIR\PROG.EXE" the slash is at 6, the name is "PROG.EXE", its dot is at 4 and
    // the result is "PROG".
    int nSlash = std::max(strPath.ReverseFind('/'), strPath.ReverseFind('\\'));
    CString strName = strPath.Mid(nSlash + 1);
    int nDot = strName.ReverseFind('.');
    return nDot < 0 ? strName : strName.Left(nDot);
}

}  // namespace

int AfxMessageBox(LPCSTR lpszText, UINT nType)
{
    // A caller that sets no icon bits gets one to suit the buttons: MB_YESNO has buttons to choose
    // between and gets the question mark, plain MB_OK the exclamation mark.
    if ((nType & 0x00F0) == 0)
        nType |= (nType & 0x000F) == MB_OK ? MB_ICONEXCLAMATION : MB_ICONQUESTION;
    CWnd* pMainWnd = AfxGetMainWnd();
    LPCSTR lpszCaption = AfxGetApp() != NULL ? AfxGetApp()->m_pszAppName : NULL;
    return ::MessageBox(pMainWnd != NULL ? pMainWnd->m_hWnd : 0, lpszText, lpszCaption, nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType)
{
    CString strPrompt;
    strPrompt.LoadString(nIDPrompt);
    return AfxMessageBox(strPrompt, nType);
}

// ---- CRecentFileList ----

CRecentFileList::CRecentFileList(UINT nStart, LPCSTR lpszSection, LPCSTR lpszEntryFormat, int nSize)
    : m_nStart(nStart), m_nSize(nSize), m_strSectionName(lpszSection), m_strEntryFormat(lpszEntryFormat)
{
}

// Moves or adds a path to the front: with A, B, C, D in a list of four, adding C gives C, A, B, D,
// and adding E instead gives E, A, B, C. The path must not point into the list itself, since the
// erase comes before the copy is taken.
void CRecentFileList::Add(LPCSTR lpszPathName)
{
    for (auto it = m_arrNames.begin(); it != m_arrNames.end(); ++it) {
        if (it->CompareNoCase(lpszPathName) == 0) {
            m_arrNames.erase(it);
            break;
        }
    }
    m_arrNames.insert(m_arrNames.begin(), CString(lpszPathName));
    if ((int)m_arrNames.size() > m_nSize)
        m_arrNames.resize(m_nSize);
}

void CRecentFileList::Remove(int nIndex)
{
    // An index outside the list is ignored.
    if (nIndex >= 0 && nIndex < GetSize())
        m_arrNames.erase(m_arrNames.begin() + nIndex);
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI)
{
    HMENU hMenu = pCmdUI->m_hMenu;
    // The item's text from the resource is saved on the first update, before a file name replaces
    // it, so that an empty list can show it again.
    if (m_strOriginal.IsEmpty()) {
        char szText[kMaxPath];
        if (::GetMenuString(hMenu, pCmdUI->m_nIndex, szText, sizeof(szText), MF_BYPOSITION) > 0)
            m_strOriginal = szText;
    }
    // The items of the list are rebuilt from the first one on.
    UINT nFirstID = pCmdUI->m_nID;
    // The first item stays until the list is known to have names, because an empty list still
    // needs it as a disabled placeholder.
    for (int i = 1; i < m_nSize; i++)
        ::DeleteMenu(hMenu, nFirstID + i, MF_BYCOMMAND);

    if (m_arrNames.empty()) {
        if (!m_strOriginal.IsEmpty())
            pCmdUI->SetText(m_strOriginal);
        pCmdUI->Enable(FALSE);
        return;
    }
    ::DeleteMenu(hMenu, nFirstID, MF_BYCOMMAND);
    // With three names and the first item at position 5, items go in at 5, 6 and 7 with
    // consecutive IDs, and m_nIndex ends at 7. OnOpenRecentFile turns the ID back into an index,
    // so both must count alike.
    for (int i = 0; i < GetSize(); i++) {
        char szText[kMaxPath + 8];
        wsprintf(szText, "&%d %s", i + 1, (LPCSTR)m_arrNames[i]);
        ::InsertMenu(hMenu, pCmdUI->m_nIndex + i, MF_STRING | MF_BYPOSITION, nFirstID + i, szText);
    }
    // The frame goes on after the last item added, all of them enabled.
    pCmdUI->m_nIndex += GetSize() - 1;
    // Items were deleted and inserted above, so the count taken before this call no longer holds.
    pCmdUI->m_nIndexMax = (UINT)::GetMenuItemCount(hMenu);
    pCmdUI->m_bEnableChanged = TRUE;
}

void CRecentFileList::ReadList()
{
    CWinApp* pApp = AfxGetApp();
    m_arrNames.clear();
    for (int i = 0; i < m_nSize; i++) {
        char szEntry[32];
        wsprintf(szEntry, m_strEntryFormat, i + 1 + (int)m_nStart);
        CString strName = pApp->GetProfileString(m_strSectionName, szEntry);
        // Gaps close up: if only File1 and File3 have values, they become the first and second
        // names.
        if (!strName.IsEmpty())
            m_arrNames.push_back(strName);
    }
}

void CRecentFileList::WriteList() const
{
    CWinApp* pApp = AfxGetApp();
    for (int i = 0; i < m_nSize; i++) {
        char szEntry[32];
        wsprintf(szEntry, m_strEntryFormat, i + 1 + (int)m_nStart);
        // An entry beyond the list is removed from the file.
        pApp->WriteProfileString(m_strSectionName, szEntry, i < GetSize() ? (LPCSTR)m_arrNames[i] : NULL);
    }
}

// ---- CWinApp ----

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
    ON_COMMAND_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE4, OnOpenRecentFile)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCSTR lpszAppName)
    : m_pszAppName(lpszAppName),
      m_hInstance(0),
      m_hPrevInstance(0),
      m_lpCmdLine(NULL),
      m_nCmdShow(SW_SHOWNORMAL),
      m_pszExeName(NULL),
      m_pszHelpFilePath(NULL),
      m_pszProfileName(NULL),
      m_pMainWnd(NULL),
      m_hDlgBkBrush(0),
      m_dlgBkClr(0),
      m_dlgTextClr(0),
      m_pRecentFileList(NULL),
      m_nNumPreviewPages(0)
{
    // The window map is made before the application object, so that it is
    // still there when the application object's end closes its documents.
    CWnd::FromHandlePermanent(0);
    // WinMain finds the object through this registration, so the object must be constructed before
    // WinMain runs.
    AfxSetApp(this);
}

CWinApp::~CWinApp()
{
    // The list owns its templates. They go first, while this object is still the registered
    // application, and the dialog hook comes off before the brush is deleted.
    for (CDocTemplate* pTemplate : m_templateList)
        delete pTemplate;
    delete m_pRecentFileList;
    AfxUnhookDialogColors();
    if (m_hDlgBkBrush != 0)
        ::DeleteObject(m_hDlgBkBrush);
    if (AfxGetApp() == this)
        AfxSetApp(NULL);
}

BOOL CWinApp::InitFramework(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    m_hInstance = hInstance;
    m_hPrevInstance = hPrevInstance;
    m_lpCmdLine = lpCmdLine;
    m_nCmdShow = nCmdShow;

    // A name given to the constructor wins over the string resource. The public pointers set here
    // point into the CString members, which must therefore stay unchanged afterwards.
    if (m_pszAppName == NULL) {
        m_strAppName.LoadString(AFX_IDS_APP_TITLE);
        m_pszAppName = m_strAppName;
    }
    char szModule[kMaxPath];
    int nLength = ::GetModuleFileName(hInstance, szModule, sizeof(szModule));
    if (nLength <= 0)
        return FALSE;
    m_strExeName = FileTitleOf(szModule);
    m_pszExeName = m_strExeName;
    // Help and profile files are named after the program file.
    CString strModule(szModule);
    // A dot counts only after the last slash: in "C:\APP.V1\PROG" the dot at 6 lies before the
    // slash at 9, so the result is "C:\APP.V1\PROG.HLP".
    int nDot = strModule.ReverseFind('.');
    int nSlash = std::max(strModule.ReverseFind('/'), strModule.ReverseFind('\\'));
    m_strHelpFilePath = (nDot > nSlash ? strModule.Left(nDot) : strModule) + ".HLP";
    m_pszHelpFilePath = m_strHelpFilePath;
    // This name has no folder, unlike the help path, so Windows looks for the file in its own
    // directory.
    m_strProfileName = m_strExeName + ".INI";
    m_pszProfileName = m_strProfileName;
    return TRUE;
}

BOOL CWinApp::InitApplication() { return TRUE; }

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::Run()
{
    MSG msg;
    while (::GetMessage(&msg, 0, 0, 0)) {
        if (!PreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
    }
    ExitInstance();
    // The exit code is the one carried by WM_QUIT; ExitInstance's result is not used on this path.
    return (int)msg.wParam;
}

int CWinApp::ExitInstance()
{
    // An override of ExitInstance must call this base version, or the recent files are not saved.
    SaveStdProfileSettings();
    return 0;
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg)
{
    // The window the message is for, and its parents, may translate it first.
    for (HWND hWnd = pMsg->hwnd; hWnd != 0; hWnd = ::GetParent(hWnd)) {
        CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
        if (pWnd != NULL && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
        // The main window has just been asked and declined, so stopping here keeps it from being
        // asked twice.
        if (pWnd == m_pMainWnd)
            return FALSE;
    }
    // Reached when the parent chain does not pass through the main window, as for a message with
    // no window.
    return m_pMainWnd != NULL && m_pMainWnd->PreTranslateMessage(pMsg);
}

void CWinApp::SetDialogBkColor(COLORREF clrCtlBk, COLORREF clrCtlText)
{
    // A later call replaces the colours, so the previous brush is freed here; the destructor frees
    // the last one.
    if (m_hDlgBkBrush != 0)
        ::DeleteObject(m_hDlgBkBrush);
    m_hDlgBkBrush = ::CreateSolidBrush(clrCtlBk);
    AfxHookDialogColors();
    m_dlgBkClr = clrCtlBk;
    m_dlgTextClr = clrCtlText;
}

void CWinApp::LoadStdProfileSettings()
{
    // The list is made once; a further call only reads it again.
    if (m_pRecentFileList == NULL)
        m_pRecentFileList = new CRecentFileList(0, "Recent File List", "File%d", 4);
    m_pRecentFileList->ReadList();
    m_nNumPreviewPages = GetProfileInt("Settings", "PreviewPages", 0);
}

void CWinApp::SaveStdProfileSettings()
{
    if (m_pRecentFileList != NULL)
        m_pRecentFileList->WriteList();
    if (m_nNumPreviewPages != 0)
        WriteProfileInt("Settings", "PreviewPages", (int)m_nNumPreviewPages);
}

UINT CWinApp::GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault)
{
    return ::GetPrivateProfileInt(lpszSection, lpszEntry, nDefault, m_pszProfileName);
}

CString CWinApp::GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault)
{
    // A longer value is cut to 259 characters and a NUL.
    char szValue[kMaxPath];
    ::GetPrivateProfileString(lpszSection, lpszEntry, lpszDefault != NULL ? lpszDefault : "", szValue,
                              sizeof(szValue), m_pszProfileName);
    return CString(szValue);
}

BOOL CWinApp::WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue)
{
    // A NULL value deletes the entry, which WriteList uses for unused places in the list.
    return ::WritePrivateProfileString(lpszSection, lpszEntry, lpszValue, m_pszProfileName);
}

BOOL CWinApp::WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue)
{
    char szValue[16];
    wsprintf(szValue, "%d", nValue);
    return WriteProfileString(lpszSection, lpszEntry, szValue);
}

// Takes ownership: the destructor deletes the template. The first one added serves New and Open.
void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) { m_templateList.push_back(pTemplate); }

CDocument* CWinApp::OpenDocumentFile(LPCSTR lpszFileName)
{
    CDocTemplate* pTemplate = GetFirstDocTemplate();
    return pTemplate != NULL ? pTemplate->OpenDocumentFile(lpszFileName) : NULL;
}

void CWinApp::AddToRecentFileList(LPCSTR lpszPathName)
{
    if (m_pRecentFileList != NULL)
        m_pRecentFileList->Add(lpszPathName);
}

BOOL CWinApp::SaveAllModified()
{
    // The first refusal stops the round, and the remaining templates are not asked.
    for (CDocTemplate* pTemplate : m_templateList)
        if (!pTemplate->SaveAllModified())
            return FALSE;
    return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    for (CDocTemplate* pTemplate : m_templateList)
        pTemplate->CloseAllDocuments(bEndSession);
}

BOOL CWinApp::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                               CDocTemplate* pTemplate)
{
    // Filters: the template's own, when its document string names one, then "All Files".
    CString strFilter;
    CString strFilterName;
    CString strFilterExt;
    if (pTemplate != NULL && pTemplate->GetDocString(strFilterName, CDocTemplate::filterName) &&
        pTemplate->GetDocString(strFilterExt, CDocTemplate::filterExt) && !strFilterName.IsEmpty() &&
        !strFilterExt.IsEmpty()) {
        // The dialog expects pairs of name and pattern, each ended by a NUL, with one more NUL
        // after the last pair. The extension is stored with its dot, so ".txt" becomes "*.txt".
        // CString counts its length, which lets it hold the inner NULs.
        strFilter += strFilterName;
        strFilter += '\0';
        strFilter += '*';
        strFilter += strFilterExt;
        strFilter += '\0';
    }
    CString strAllFilter;
    strAllFilter.LoadString(AFX_IDS_ALLFILTER);
    strFilter += strAllFilter;
    strFilter += '\0';
    strFilter += "*.*";
    strFilter += '\0';
    strFilter += '\0';

    CString strTitle;
    strTitle.LoadString(nIDSTitle);

    char szFile[kMaxPath];
    // The buffer carries the proposed name in and the chosen path out. On cancel, fileName keeps
    // its old value.
    lstrcpyn(szFile, fileName, sizeof(szFile));

    OPENFILENAME ofn = {};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = m_pMainWnd != NULL ? m_pMainWnd->m_hWnd : 0;
    ofn.hInstance = m_hInstance;
    ofn.lpstrFilter = strFilter;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = szFile;
    ofn.nMaxFile = sizeof(szFile);
    ofn.lpstrTitle = strTitle;
    ofn.Flags = lFlags;

    BOOL bResult = bOpenFileDialog ? ::GetOpenFileName(&ofn) : ::GetSaveFileName(&ofn);
    if (bResult)
        fileName = szFile;
    return bResult;
}

void CWinApp::OnFileNew()
{
    // One document type: no question which.
    CDocTemplate* pTemplate = GetFirstDocTemplate();
    // A NULL path asks the template for a new document instead of a file.
    if (pTemplate != NULL)
        pTemplate->OpenDocumentFile(NULL);
}

void CWinApp::OnFileOpen()
{
    CString newName;
    if (!DoPromptFileName(newName, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, NULL))
        return;
    OpenDocumentFile(newName);
}

void CWinApp::OnAppExit()
{
    // Closing goes through the main window's own WM_CLOSE handling, the same as when the user
    // closes it.
    if (m_pMainWnd != NULL)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    if (m_pRecentFileList == NULL)
        pCmdUI->Enable(FALSE);
    else
        m_pRecentFileList->UpdateMenu(pCmdUI);
}

void CWinApp::OnOpenRecentFile(UINT nID)
{
    if (m_pRecentFileList == NULL)
        return;
    int nIndex = (int)(nID - ID_FILE_MRU_FILE1);
    if (nIndex >= m_pRecentFileList->GetSize())
        return;
    // A copy: opening reorders the list.
    CString strName = (*m_pRecentFileList)[nIndex];
    // A file that cannot be opened is dropped from the list.
    if (OpenDocumentFile(strName) == NULL)
        m_pRecentFileList->Remove(nIndex);
}

// The program's entry: the framework's start-up, the message loop and the end.
extern "C" int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == NULL || !pApp->InitFramework(hInstance, hPrevInstance, lpCmdLine, nCmdShow))
        return -1;
    // Only the first instance does the once-per-program set-up.
    if (hPrevInstance == 0 && !pApp->InitApplication())
        return -1;
    // A failed start still removes a window already made and runs ExitInstance, whose result
    // becomes the exit code.
    if (!pApp->InitInstance()) {
        if (pApp->m_pMainWnd != NULL)
            pApp->m_pMainWnd->DestroyWindow();
        return pApp->ExitInstance();
    }
    // Without a main window nothing could ever end the message loop.
    if (pApp->m_pMainWnd == NULL)
        return pApp->ExitInstance();
    return pApp->Run();
}
