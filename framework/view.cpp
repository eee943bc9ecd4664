/*
 * Implements the window that shows a document inside a frame. It joins the document named in the
 * creation context when its window is created, and leaves it in the destructor, which runs once
 * the window is gone because the object deletes itself. Commands it does not handle go on to the
 * document.
 */
#include "afxview.h"
#include "afxres.h"
#include "afxdc.h"
#include "afxdoc.h"
#include "afxframe.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_MOUSEACTIVATE()
    ON_WM_PAINT()
    ON_COMMAND_RANGE(ID_NEXT_PANE, ID_PREV_PANE, OnNextPaneCmd)
END_MESSAGE_MAP()

CView::CView() : m_pDocument(NULL) {}

CView::~CView()
{
    if (m_pDocument != NULL)
        m_pDocument->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs)
{
    // A caller such as CFrameWnd::CreateView names no window class, so the framework's own is
    // registered and used.
    if (cs.lpszClass == NULL) {
        if (!AfxRegisterFrameOrViewClass(0))
            return FALSE;
        cs.lpszClass = AFX_WNDFRAMEORVIEW;
    }
    return TRUE;
}

int CView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    CCreateContext* pContext = (CCreateContext*)lpcs->lpCreateParams;
    if (pContext != NULL && pContext->m_pCurrentDoc != NULL)
        pContext->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy()
{
    // The frame must not pass its focus or commands to a view that is gone.
    CFrameWnd* pFrame = GetParentFrame();
    // Done before the base class runs, and without notice, so that the dying view is not asked to
    // take the focus.
    if (pFrame != NULL && pFrame->GetActiveView() == this)
        pFrame->SetActiveView(NULL, FALSE);
    CWnd::OnDestroy();
}

void CView::PostNcDestroy() { delete this; }

// A click in the view makes it the frame's active view, with the focus; when
// the click also activates the frame, the frame passes the focus on.
int CView::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    int nResult = CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
    if (nResult == MA_NOACTIVATE || nResult == MA_NOACTIVATEANDEAT)
        return nResult;
    CFrameWnd* pParentFrame = GetParentFrame();
    if (pParentFrame != NULL) {
        HWND hWndFocus = ::GetFocus();
        // When this view is active but lacks the focus, SetActiveView would return at once because
        // nothing changes, so OnActivateView is called directly to fetch the focus. If a child
        // window of the view has the focus, it keeps it.
        if (pParentFrame->GetActiveView() == this && m_hWnd != hWndFocus && !::IsChild(m_hWnd, hWndFocus))
            OnActivateView(TRUE, this, this);
        else
            pParentFrame->SetActiveView(this);
    }
    return nResult;
}

void CView::OnActivateView(BOOL bActivate, CView*, CView*)
{
    if (bActivate && IsTopParentActive())
        SetFocus();
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

void CView::OnPrepareDC(CDC*) {}

// No sender and no hint: OnUpdate repaints the whole view.
void CView::OnInitialUpdate() { OnUpdate(NULL, 0, NULL); }

void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(TRUE); }

void CView::OnNextPaneCmd(UINT) {}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocument != NULL && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
