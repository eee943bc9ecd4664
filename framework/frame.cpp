#include "afxframe.h"
#include "afxapp.h"
#include "afxdoc.h"
#include "afxview.h"

// How the framework creates a view: a bordered child whose border lies under
// the frame's, so that the view's client area is the frame's.
#define AFX_WS_DEFAULT_VIEW (WS_CHILD | WS_VISIBLE | WS_BORDER)

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_QUERYENDSESSION()
    ON_WM_ENDSESSION()
    ON_WM_SETFOCUS()
    ON_WM_SIZE()
    ON_WM_INITMENUPOPUP()
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd() : m_bAutoMenuEnable(TRUE), m_hAccelTable(0), m_pViewActive(NULL), m_nIDHelp(0) {}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    HINSTANCE hInst = AfxGetResourceHandle();

    CString strFullString;
    if (strFullString.LoadString(nIDResource))
        AfxExtractSubString(m_strTitle, strFullString, 0);

    if (!AfxRegisterFrameOrViewClass(::LoadIcon(hInst, MAKEINTRESOURCE(nIDResource)))) {
        PostNcDestroy();
        return FALSE;
    }
    HMENU hMenu = ::LoadMenu(hInst, MAKEINTRESOURCE(nIDResource));
    if (!CreateEx(0, AFX_WNDFRAMEORVIEW, m_strTitle, dwDefaultStyle & ~FWS_ADDTOTITLE, CW_USEDEFAULT,
                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, pParentWnd ? pParentWnd->m_hWnd : 0, hMenu,
                  pContext)) {
        // A window that never existed never took the menu.
        if (hMenu != 0 && ::IsMenu(hMenu))
            ::DestroyMenu(hMenu);
        return FALSE;
    }
    m_hAccelTable = ::LoadAccelerators(hInst, MAKEINTRESOURCE(nIDResource));
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    CCreateContext* pContext = (CCreateContext*)lpcs->lpCreateParams;
    if (!OnCreateClient(lpcs, pContext))
        return -1;
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (pContext == NULL || pContext->m_pNewViewClass == NULL)
        return TRUE;
    return CreateView(pContext, AFX_IDW_PANE_FIRST) != NULL;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    CWnd* pView = (CWnd*)pContext->m_pNewViewClass->CreateObject();
    if (pView == NULL)
        return NULL;
    RECT rect = {0, 0, 0, 0};
    // A failed Create has already deleted the view.
    if (!pView->Create(NULL, NULL, AFX_WS_DEFAULT_VIEW, rect, this, nID, pContext))
        return NULL;
    if (m_pViewActive == NULL && pView->IsKindOf(RUNTIME_CLASS(CView)))
        m_pViewActive = (CView*)pView;
    return pView;
}

void CFrameWnd::RecalcLayout()
{
    if (m_pViewActive == NULL || m_pViewActive->m_hWnd == 0)
        return;
    RECT rect;
    GetClientRect(&rect);
    if (m_pViewActive->GetStyle() & WS_BORDER)
        ::InflateRect(&rect, ::GetSystemMetrics(SM_CXBORDER), ::GetSystemMetrics(SM_CYBORDER));
    ::MoveWindow(m_pViewActive->m_hWnd, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
}

void CFrameWnd::OnSize(UINT nType, int, int)
{
    Default();
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* pViewOld = m_pViewActive;
    if (pViewNew == pViewOld)
        return;
    // No view is active while the old one hears that it no longer is.
    m_pViewActive = NULL;
    if (pViewOld != NULL && bNotify)
        pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
    m_pViewActive = pViewNew;
    if (pViewNew != NULL && bNotify)
        pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
}

// The frame holds no input of its own: its focus belongs to the active view.
void CFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    if (m_pViewActive != NULL)
        m_pViewActive->SetFocus();
    else
        CWnd::OnSetFocus(pOldWnd);
}

CDocument* CFrameWnd::GetActiveDocument()
{
    return m_pViewActive != NULL ? m_pViewActive->GetDocument() : NULL;
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL bMakeVisible)
{
    RecalcLayout();
    if (m_pViewActive != NULL)
        m_pViewActive->OnInitialUpdate();
    OnUpdateFrameTitle(TRUE);
    if (bMakeVisible) {
        ActivateFrame();
        UpdateWindow();
    }
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    if (nCmdShow == -1) {
        CWinApp* pApp = AfxGetApp();
        nCmdShow = (pApp != NULL && pApp->m_pMainWnd == this) ? pApp->m_nCmdShow : SW_SHOW;
        if (::IsWindowVisible(m_hWnd))
            nCmdShow = ::IsIconic(m_hWnd) ? SW_RESTORE : SW_SHOW;
    }
    ShowWindow(nCmdShow);
    ::BringWindowToTop(m_hWnd);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CString strTitle(m_strTitle);
    CDocument* pDoc = GetActiveDocument();
    if (bAddToTitle && pDoc != NULL) {
        strTitle += " - ";
        strTitle += pDoc->GetTitle();
    }
    CString strOld;
    GetWindowText(strOld);
    if (strOld != strTitle)
        SetWindowText(strTitle);
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The view first (it passes on to its document), then the frame, then the application.
    if (m_pViewActive != NULL && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* pApp = AfxGetApp();
    return pApp != NULL && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && m_hAccelTable != 0)
        return ::TranslateAccelerator(m_hWnd, m_hAccelTable, pMsg);
    return FALSE;
}

void CFrameWnd::OnInitMenuPopup(HMENU hPopupMenu, UINT, BOOL bSysMenu)
{
    Default();
    if (bSysMenu)
        return;
    CCmdUI state;
    state.m_hMenu = hPopupMenu;
    state.m_nIndexMax = (UINT)::GetMenuItemCount(hPopupMenu);
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; state.m_nIndex++) {
        state.m_nID = ::GetMenuItemID(hPopupMenu, state.m_nIndex);
        // Separators (0) and nested popups (-1) carry no command; system
        // commands and the Window menu's children are the window system's.
        if (state.m_nID == 0 || state.m_nID == (UINT)-1 || state.m_nID >= 0xF000)
            continue;
        state.DoUpdate(this, m_bAutoMenuEnable);
        // An update may have replaced the item by several (the recent files).
        state.m_nIndexMax = (UINT)::GetMenuItemCount(hPopupMenu);
    }
}

void CFrameWnd::OnClose()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL && pApp->m_pMainWnd == this) {
        if (!pApp->SaveAllModified())
            return;
        // Closing the documents destroys their frames, this one (and this
        // object) among them.
        HWND hWnd = m_hWnd;
        pApp->CloseAllDocuments(FALSE);
        if (!::IsWindow(hWnd))
            return;
    } else {
        CDocument* pDoc = GetActiveDocument();
        if (pDoc != NULL && !pDoc->SaveModified())
            return;
    }
    DestroyWindow();
}

BOOL CFrameWnd::OnQueryEndSession()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL && pApp->m_pMainWnd == this)
        return pApp->SaveAllModified();
    return TRUE;
}

void CFrameWnd::OnEndSession(BOOL bEnding)
{
    // The session ends the task without a WM_CLOSE or a message loop's end:
    // the program's last chance to write its settings is now.
    CWinApp* pApp = AfxGetApp();
    if (bEnding && pApp != NULL && pApp->m_pMainWnd == this)
        pApp->ExitInstance();
}

void CFrameWnd::PostNcDestroy() { delete this; }
