// CFrameWnd: the main frame of a single-document program. It loads its menu,
// accelerators, icon and title from one resource id, creates the view inside
// its client area, passes the keyboard focus on to that view, routes commands
// to the view, the document, itself and the application, and updates its menu
// items when a popup opens.
#pragma once

#include "afxwnd.h"

// Frame style: the caption shows the document's title after the program's.
#define FWS_ADDTOTITLE 0x00008000L

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd();

    BOOL m_bAutoMenuEnable;

    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL);
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    virtual void ActivateFrame(int nCmdShow = -1);
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    virtual void RecalcLayout();

    CView* GetActiveView() const { return m_pViewActive; }
    // Makes pViewNew the view that takes the frame's focus and commands; with
    // bNotify, tells the old view and the new one.
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    CDocument* GetActiveDocument();
    // The title from the document string, without the document's part.
    LPCSTR GetTitle() const { return m_strTitle; }

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    HACCEL m_hAccelTable;
    CString m_strTitle;
    CView* m_pViewActive;
    UINT m_nIDHelp;

    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    CWnd* CreateView(CCreateContext* pContext, UINT nID);
    void PostNcDestroy() override;

    int OnCreate(LPCREATESTRUCT lpcs);
    void OnClose();
    // The end of Windows: the main frame answers for the program's documents,
    // and ends the program when the session ends.
    BOOL OnQueryEndSession();
    void OnEndSession(BOOL bEnding);
    void OnSetFocus(CWnd* pOldWnd);
    void OnSize(UINT nType, int cx, int cy);
    void OnInitMenuPopup(HMENU hPopupMenu, UINT nIndex, BOOL bSysMenu);

    DECLARE_MESSAGE_MAP()
};
