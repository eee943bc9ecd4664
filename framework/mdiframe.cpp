/*
 * Implements the main frame and the child frames of a multiple document interface on top of
 * CFrameWnd. The main frame makes the system's MDICLIENT window during its own creation and then
 * steers the children by sending messages to that window, which is their parent. A child made from
 * a CMultiDocTemplate borrows the template's menu and accelerators, and has the frame swap its
 * menu bar on activation. The client window must exist before a child can be created.
 */
#include <algorithm>
#include <vector>

#include "afxmdi.h"
#include "afxapp.h"
#include "afxdoc.h"
#include "afxview.h"

// ---- CMDIFrameWnd ----

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
    ON_WM_DESTROY()
    ON_COMMAND(ID_WINDOW_NEW, OnWindowNew)
    ON_COMMAND(ID_WINDOW_CASCADE, OnWindowCascade)
    ON_COMMAND(ID_WINDOW_TILE_HORZ, OnWindowTileHorz)
    ON_COMMAND(ID_WINDOW_TILE_VERT, OnWindowTileVert)
    ON_COMMAND(ID_WINDOW_ARRANGE, OnWindowArrange)
END_MESSAGE_MAP()

CMDIFrameWnd::CMDIFrameWnd() : m_hWndMDIClient(0), m_hMenuDefault(0) {}

BOOL CMDIFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    // The children are clipped from the frame's painting.
    if (!CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle | WS_CLIPCHILDREN, pParentWnd, pContext))
        return FALSE;
    m_hMenuDefault = ::GetMenu(m_hWnd);
    return TRUE;
}

// Finds the Window popup by position, as the last entry but one: in a bar of File, Edit, Window
// and Help, nCount is 4 and index 2 is Window. A null bar, or one with fewer than two entries,
// gives 0. A menu laid out otherwise would get the list of children in the wrong popup.
HMENU CMDIFrameWnd::FindWindowMenu(HMENU hMenuBar)
{
    int nCount = hMenuBar != 0 ? ::GetMenuItemCount(hMenuBar) : 0;
    return nCount >= 2 ? ::GetSubMenu(hMenuBar, nCount - 2) : 0;
}

// The context goes unused because the views live in the child frames. This runs inside
// CFrameWnd::OnCreate, where FALSE makes the creation of the whole frame fail.
BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext*)
{
    return CreateClient(lpcs, FindWindowMenu(::GetMenu(m_hWnd)));
}

BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT, HMENU hWindowMenu)
{
    CLIENTCREATESTRUCT ccs;
    ccs.hWindowMenu = hWindowMenu;
    ccs.idFirstChild = AFX_IDM_FIRST_MDICHILD;
    RECT rect;
    GetClientRect(&rect);
    m_hWndMDIClient = ::CreateWindowEx(0, "MDIClient", NULL, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect.left,
                                       rect.top, rect.right - rect.left, rect.bottom - rect.top, m_hWnd,
                                       (HMENU)AFX_IDW_MDICLIENT, AfxGetInstanceHandle(), &ccs);
    return m_hWndMDIClient != 0;
}

// Windows destroys the menu attached to a window together with the window, so a shared menu left
// on the bar would leave CMultiDocTemplate holding a dead handle.
void CMDIFrameWnd::OnDestroy()
{
    // The frame goes with its own menu; a document type's stays its template's.
    if (m_hMenuDefault != 0 && ::GetMenu(m_hWnd) != m_hMenuDefault)
        ::SetMenu(m_hWnd, m_hMenuDefault);
    Default();
}

LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefFrameProc(m_hWnd, m_hWndMDIClient, message, wParam, lParam);
}

void CMDIFrameWnd::RecalcLayout()
{
    if (m_hWndMDIClient == 0)
        return;
    RECT rect, now;
    GetClientRect(&rect);
    ::GetClientRect(m_hWndMDIClient, &now);
    // Client rectangles start at 0,0, so right and bottom are width and height. The comparison
    // avoids a needless move and repaint when the size is right already.
    if (now.right != rect.right || now.bottom != rect.bottom)
        ::MoveWindow(m_hWndMDIClient, 0, 0, rect.right, rect.bottom, TRUE);
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL)
{
    // The window system adds a maximised child's title itself.
    CString strOld;
    GetWindowText(strOld);
    // Only the leading part is compared. With m_strTitle "App" and the window text "App -
    // [Note1]", Left(3) matches and the text stays; a full comparison would set the title again at
    // each call.
    if (strOld.Left(m_strTitle.GetLength()) != m_strTitle)
        SetWindowText(m_strTitle);
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const
{
    // The 16-bit form of this message packs its answer in one DWORD: the child's handle in the low
    // word, the maximised flag in the high word. Without a client window the result is 0 and the
    // flag comes out FALSE.
    DWORD dwResult = m_hWndMDIClient != 0 ? (DWORD)::SendMessage(m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0) : 0;
    if (pbMaximized != NULL)
        *pbMaximized = HIWORD(dwResult) != 0;
    CWnd* pWnd = CWnd::FromHandlePermanent((HWND)LOWORD(dwResult));
    return pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)) ? (CMDIChildWnd*)pWnd : NULL;
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate)
{
    ::SendMessage(m_hWndMDIClient, WM_MDIACTIVATE, (WPARAM)pWndActivate->m_hWnd, 0);
}

void CMDIFrameWnd::MDIIconArrange() { ::SendMessage(m_hWndMDIClient, WM_MDIICONARRANGE, 0, 0); }

void CMDIFrameWnd::MDIMaximize(CWnd* pWnd) { ::SendMessage(m_hWndMDIClient, WM_MDIMAXIMIZE, (WPARAM)pWnd->m_hWnd, 0); }

void CMDIFrameWnd::MDINext() { ::SendMessage(m_hWndMDIClient, WM_MDINEXT, 0, 0); }

void CMDIFrameWnd::MDIRestore(CWnd* pWnd) { ::SendMessage(m_hWndMDIClient, WM_MDIRESTORE, (WPARAM)pWnd->m_hWnd, 0); }

// Both handles share one lParam, the bar in the low word and its Window popup in the high word.
// The message leaves the bar unpainted, hence DrawMenuBar. The old menu is returned and not
// destroyed, because the frame or a template still owns it.
HMENU CMDIFrameWnd::MDISetMenu(HMENU hFrameMenu, HMENU hWindowMenu)
{
    HMENU hOld = (HMENU)::SendMessage(m_hWndMDIClient, WM_MDISETMENU, 0,
                                      (LPARAM)(DWORD)MAKELONG(hFrameMenu, hWindowMenu));
    ::DrawMenuBar(m_hWnd);
    return hOld;
}

void CMDIFrameWnd::MDITile(int nType) { ::SendMessage(m_hWndMDIClient, WM_MDITILE, (WPARAM)nType, 0); }

void CMDIFrameWnd::MDICascade() { ::SendMessage(m_hWndMDIClient, WM_MDICASCADE, 0, 0); }

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The active child (its view and document) first, then the frame and the application.
    CMDIChildWnd* pActiveChild = MDIGetActive();
    // The child runs CFrameWnd::OnCmdMsg, which ends with the application, so while a child is
    // active the application's handlers are tried before those of this frame.
    if (pActiveChild != NULL && pActiveChild->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    // The active child has had its turn: the message came up through it.
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && m_hWndMDIClient != 0 &&
        ::TranslateMDISysAccel(m_hWndMDIClient, pMsg))
        return TRUE;
    return CFrameWnd::PreTranslateMessage(pMsg);
}

void CMDIFrameWnd::OnWindowNew()
{
    // Another frame and view of the active child's document.
    CMDIChildWnd* pActiveChild = MDIGetActive();
    CDocument* pDocument = pActiveChild != NULL ? pActiveChild->GetActiveDocument() : NULL;
    CDocTemplate* pTemplate = pDocument != NULL ? pDocument->GetDocTemplate() : NULL;
    if (pTemplate == NULL)
        return;
    CFrameWnd* pFrame = pTemplate->CreateNewFrame(pDocument);
    if (pFrame == NULL) {
        AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
        return;
    }
    pTemplate->InitialUpdateFrame(pFrame, pDocument);
    pDocument->UpdateFrameCounts();
}

void CMDIFrameWnd::OnWindowCascade() { MDICascade(); }

void CMDIFrameWnd::OnWindowTileHorz() { MDITile(MDITILE_HORIZONTAL); }

void CMDIFrameWnd::OnWindowTileVert() { MDITile(MDITILE_VERTICAL); }

void CMDIFrameWnd::OnWindowArrange() { MDIIconArrange(); }

// ---- CMDIChildWnd ----

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_SETFOCUS()
    ON_WM_MDIACTIVATE()
END_MESSAGE_MAP()

CMDIChildWnd::CMDIChildWnd() : m_hMenuShared(0) {}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const
{
    HWND hWndClient = ::GetParent(m_hWnd);
    CWnd* pFrame = CWnd::FromHandlePermanent(hWndClient != 0 ? ::GetParent(hWndClient) : 0);
    return pFrame != NULL && pFrame->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)) ? (CMDIFrameWnd*)pFrame : NULL;
}

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    CWnd* pMain = pParentWnd != NULL ? pParentWnd : AfxGetMainWnd();
    if (pMain == NULL || !pMain->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)) ||
        !AfxRegisterFrameOrViewClass(::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource)))) {
        // No window exists whose end would free the object, so it deletes itself here; after this
        // FALSE the caller must not touch the pointer.
        PostNcDestroy();
        return FALSE;
    }
    RECT rect = {CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT};
    return Create(AFX_WNDFRAMEORVIEW, "", dwDefaultStyle & ~FWS_ADDTOTITLE, rect, (CMDIFrameWnd*)pMain, pContext);
}

namespace {

// Carries both arguments of WM_MDICREATE through the callback's single pointer. It can live on
// Create's stack because SendMessage returns only when the child has been made.
struct MdiCreation {
    HWND hWndClient;
    MDICREATESTRUCT mcs;
};

HWND CreateMdiChild(void* pParam)
{
    MdiCreation* pCreation = (MdiCreation*)pParam;
    return (HWND)::SendMessage(pCreation->hWndClient, WM_MDICREATE, 0, (LPARAM)&pCreation->mcs);
}

}  // namespace

BOOL CMDIChildWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CMDIFrameWnd* pParentWnd, CCreateContext* pContext)
{
    if (pParentWnd == NULL || pParentWnd->m_hWndMDIClient == 0) {
        PostNcDestroy();
        return FALSE;
    }
    // The shared menu of the document type is the template's.
    if (pContext != NULL && pContext->m_pNewDocTemplate != NULL &&
        pContext->m_pNewDocTemplate->IsKindOf(RUNTIME_CLASS(CMultiDocTemplate)))
    {
        // Set before the window is made, because creation activates the child and OnMDIActivate
        // then reads m_hMenuShared. Both handles are borrowed from the template, which must
        // outlive the frame's use of them.
        m_hMenuShared = ((CMultiDocTemplate*)pContext->m_pNewDocTemplate)->m_hMenuShared;
        m_hAccelTable = ((CMultiDocTemplate*)pContext->m_pNewDocTemplate)->m_hAccelShared;
    }
    MdiCreation creation;
    creation.hWndClient = pParentWnd->m_hWndMDIClient;
    creation.mcs.szClass = lpszClassName;
    creation.mcs.szTitle = lpszWindowName;
    creation.mcs.hOwner = AfxGetInstanceHandle();
    creation.mcs.x = (SHORT)rect.left;
    creation.mcs.y = (SHORT)rect.top;
    // When rect is all CW_USEDEFAULT, right minus left would be 0, so the marker itself is passed
    // instead; rect.left decides this for the height too. A rect from 10 to 210 gives a width of
    // 200.
    creation.mcs.cx = rect.left == CW_USEDEFAULT ? (SHORT)CW_USEDEFAULT : (SHORT)(rect.right - rect.left);
    creation.mcs.cy = rect.left == CW_USEDEFAULT ? (SHORT)CW_USEDEFAULT : (SHORT)(rect.bottom - rect.top);
    creation.mcs.style = dwStyle;
    creation.mcs.lParam = (LPARAM)pContext;
    return CreateAndAttach(CreateMdiChild, &creation);
}

int CMDIChildWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    // The creation context rides in the MDICREATESTRUCT.
    CREATESTRUCT cs = *lpcs;
    const MDICREATESTRUCT* pMcs = (const MDICREATESTRUCT*)lpcs->lpCreateParams;
    // The base class expects the context itself in lpCreateParams; without this step it would read
    // the MDICREATESTRUCT as a CCreateContext.
    cs.lpCreateParams = pMcs != NULL ? (void*)pMcs->lParam : NULL;
    return CFrameWnd::OnCreate(&cs);
}

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefMDIChildProc(m_hWnd, message, wParam, lParam);
}

// An MDI child has to be destroyed by its client window, which then activates another child and
// corrects the Window menu. The object deletes itself during MDIDestroy, so no member may be used
// after that call.
BOOL CMDIChildWnd::DestroyWindow()
{
    if (m_hWnd == 0)
        return FALSE;
    MDIDestroy();
    return TRUE;
}

void CMDIChildWnd::MDIDestroy() { ::SendMessage(::GetParent(m_hWnd), WM_MDIDESTROY, (WPARAM)m_hWnd, 0); }

void CMDIChildWnd::MDIActivate() { ::SendMessage(::GetParent(m_hWnd), WM_MDIACTIVATE, (WPARAM)m_hWnd, 0); }

void CMDIChildWnd::MDIMaximize() { ::SendMessage(::GetParent(m_hWnd), WM_MDIMAXIMIZE, (WPARAM)m_hWnd, 0); }

void CMDIChildWnd::MDIRestore() { ::SendMessage(::GetParent(m_hWnd), WM_MDIRESTORE, (WPARAM)m_hWnd, 0); }

void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    if (nCmdShow == -1)
        nCmdShow = ::IsIconic(m_hWnd) ? SW_RESTORE : SW_SHOW;
    // With -1, a visible child that is not minimised skips ShowWindow and is only activated; a
    // minimised one gets SW_RESTORE first.
    if (nCmdShow != SW_SHOW || !::IsWindowVisible(m_hWnd))
        ShowWindow(nCmdShow);
    MDIActivate();
}

void CMDIChildWnd::OnSetFocus(CWnd* pOldWnd)
{
    // The focus coming into a child makes it the active one.
    CMDIFrameWnd* pFrame = GetMDIFrame();
    // Activation itself brings the focus here, so an active child must not ask for activation
    // again.
    if (pFrame != NULL && pFrame->MDIGetActive() != this)
        MDIActivate();
    CFrameWnd::OnSetFocus(pOldWnd);
}

// Both the child that loses activation and the one that gains it get this message. Between two
// children the loser sees a non-null pActivateWnd and leaves the bar to the other. When the last
// child closes, pActivateWnd is NULL and the frame's own menu returns.
void CMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd*)
{
    Default();
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame == NULL)
        return;
    // The frame shows the menu of the active child's document type, and its
    // own when the last child goes.
    if (bActivate && m_hMenuShared != 0)
        pFrame->MDISetMenu(m_hMenuShared, CMDIFrameWnd::FindWindowMenu(m_hMenuShared));
    else if (!bActivate && pActivateWnd == NULL && pFrame->m_hMenuDefault != 0)
        pFrame->MDISetMenu(pFrame->m_hMenuDefault, CMDIFrameWnd::FindWindowMenu(pFrame->m_hMenuDefault));
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CDocument* pDoc = GetActiveDocument();
    if (!bAddToTitle || pDoc == NULL)
        return;
    // A document shown in several frames numbers them: "Note1:1", "Note1:2".
    CString strTitle = pDoc->GetTitle();
    // Each frame is listed once, in the order of the document's views, so several panes of one
    // frame count as one window. With view A in frame 1 and views B and C in frame 2, frame 2 gets
    // ":2".
    std::vector<CFrameWnd*> frames;
    for (CView* pView : pDoc->GetViews()) {
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame != NULL && std::find(frames.begin(), frames.end(), pFrame) == frames.end())
            frames.push_back(pFrame);
    }
    if (frames.size() > 1) {
        char szNumber[8];
        wsprintf(szNumber, ":%d", (int)(std::find(frames.begin(), frames.end(), this) - frames.begin()) + 1);
        strTitle += szNumber;
    }
    CString strOld;
    GetWindowText(strOld);
    if (strOld != strTitle)
        SetWindowText(strTitle);
}

BOOL CMDIChildWnd::PreTranslateMessage(MSG* pMsg)
{
    // The document type's accelerators give their commands to the main
    // frame, which routes them to the active child.
    CMDIFrameWnd* pFrame = GetMDIFrame();
    return pFrame != NULL && m_hAccelTable != 0 && pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST &&
           ::TranslateAccelerator(pFrame->m_hWnd, m_hAccelTable, pMsg);
}
