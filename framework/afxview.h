// CView: the child window that shows a document inside its frame. It paints
// through OnDraw, takes the focus when clicked, and passes commands it does
// not handle to its document.
#pragma once

#include "afxwnd.h"

class CDC;

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnDraw(CDC* pDC) = 0;
    virtual void OnPrepareDC(CDC* pDC);
    // The frame made this view active (or another one): the active view
    // takes the focus when its frame is active.
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    CView();

    CDocument* m_pDocument;

    void PostNcDestroy() override;

    int OnCreate(LPCREATESTRUCT lpcs);
    void OnDestroy();
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    void OnPaint();
    // The pane commands move between the panes of a split window; an unsplit view has no other pane.
    void OnNextPaneCmd(UINT nID);

    DECLARE_MESSAGE_MAP()

    friend class CDocument;
};
