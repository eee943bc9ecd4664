// CWnd: a C++ object attached to a window. Every window the framework creates
// runs AfxWndProc, which finds the object by its handle and dispatches the
// message through the object's message map.
#pragma once

#include <windows.h>

#include "afxcmd.h"
#include "afxstr.h"

class CDocument;
class CDocTemplate;
class CFrameWnd;
class CView;

// What a frame needs while it creates its view for a document.
struct CCreateContext {
    CRuntimeClass* m_pNewViewClass = NULL;
    CDocument* m_pCurrentDoc = NULL;
    CDocTemplate* m_pNewDocTemplate = NULL;
};

// What a WM_MOUSEACTIVATE handler answers.
#ifndef MA_ACTIVATE
#define MA_ACTIVATE 1
#define MA_ACTIVATEANDEAT 2
#define MA_NOACTIVATE 3
#define MA_NOACTIVATEANDEAT 4
#endif

// The class that frames and views are registered under.
#define AFX_WNDFRAMEORVIEW "AfxFrameOrView"

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd();
    ~CWnd() override;

    HWND m_hWnd;

    HWND GetSafeHwnd() const { return m_hWnd; }
    static CWnd* PASCAL FromHandlePermanent(HWND hWnd);

    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, CCreateContext* pContext = NULL);
    // Every failed creation ends in PostNcDestroy, exactly once, so an
    // object that deletes itself there is never left behind.
    BOOL CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y,
                  int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = NULL);
    virtual BOOL DestroyWindow();

    // Window operations, as thin calls on m_hWnd.
    void GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
    void Invalidate(BOOL bErase = TRUE) { ::InvalidateRect(m_hWnd, NULL, bErase); }
    BOOL ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
    void UpdateWindow() { ::UpdateWindow(m_hWnd); }
    void SetWindowText(LPCSTR lpszString) { ::SetWindowText(m_hWnd, lpszString); }
    void GetWindowText(CString& rString) const;
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return ::SendMessage(m_hWnd, message, wParam, lParam);
    }
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return ::PostMessage(m_hWnd, message, wParam, lParam);
    }
    CWnd* GetParent() const { return FromHandlePermanent(::GetParent(m_hWnd)); }
    CFrameWnd* GetParentFrame() const;
    CWnd* SetFocus() { return FromHandlePermanent(::SetFocus(m_hWnd)); }
    // Whether the window's top-level window, or the popup it last
    // activated, is the active window.
    BOOL IsTopParentActive() const;
    DWORD GetStyle() const { return (DWORD)::GetWindowLong(m_hWnd, GWL_STYLE); }

    // Dispatch.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual void PostNcDestroy();

    // Binds and unbinds the object and a window handle in the handle map.
    void Attach(HWND hWnd);
    HWND Detach();

protected:
    // The message being handled, with its default processing.
    LRESULT Default();
    // Creates the window through pfnCreate, attaching this object at the new
    // window's first message; a failed creation ends as CreateEx's does.
    BOOL CreateAndAttach(HWND (*pfnCreate)(void* pParam), void* pParam);

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnNcDestroy();
    void OnClose();
    void OnPaint();
    void OnSetFocus(CWnd* pOldWnd);
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);

    DECLARE_MESSAGE_MAP()

    friend LRESULT CALLBACK AfxWndProc(HWND, UINT, WPARAM, LPARAM);
    friend LRESULT PASCAL AfxCallWndProc(CWnd*, HWND, UINT, WPARAM, LPARAM);
};

#define ON_WM_CREATE() \
    {WM_CREATE, 0, 0, 0, NULL, AFX_THUNK(return (LRESULT)pThis->OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam));)},
#define ON_WM_DESTROY() {WM_DESTROY, 0, 0, 0, NULL, AFX_THUNK(pThis->OnDestroy(); return 0;)},
#define ON_WM_NCDESTROY() {WM_NCDESTROY, 0, 0, 0, NULL, AFX_THUNK(pThis->OnNcDestroy(); return 0;)},
#define ON_WM_CLOSE() {WM_CLOSE, 0, 0, 0, NULL, AFX_THUNK(pThis->OnClose(); return 0;)},
#define ON_WM_PAINT() {WM_PAINT, 0, 0, 0, NULL, AFX_THUNK(pThis->OnPaint(); return 0;)},
#define ON_WM_QUERYENDSESSION() \
    {WM_QUERYENDSESSION, 0, 0, 0, NULL, AFX_THUNK(return (LRESULT)pThis->OnQueryEndSession();)},
#define ON_WM_ENDSESSION() {WM_ENDSESSION, 0, 0, 0, NULL, AFX_THUNK(pThis->OnEndSession((BOOL)wParam); return 0;)},
#define ON_WM_SIZE() \
    {WM_SIZE, 0, 0, 0, NULL, AFX_THUNK(pThis->OnSize((UINT)wParam, (SHORT)LOWORD(lParam), (SHORT)HIWORD(lParam)); return 0;)},
#define ON_WM_INITMENUPOPUP()                                                                    \
    {WM_INITMENUPOPUP, 0, 0, 0, NULL,                                                            \
     AFX_THUNK(pThis->OnInitMenuPopup((HMENU)wParam, LOWORD(lParam), (BOOL)HIWORD(lParam)); return 0;)},
#define ON_WM_SETFOCUS() \
    {WM_SETFOCUS, 0, 0, 0, NULL, AFX_THUNK(pThis->OnSetFocus(CWnd::FromHandlePermanent((HWND)wParam)); return 0;)},
#define ON_WM_MOUSEACTIVATE()                                                                              \
    {WM_MOUSEACTIVATE, 0, 0, 0, NULL,                                                                      \
     AFX_THUNK(return (LRESULT)pThis->OnMouseActivate(CWnd::FromHandlePermanent((HWND)wParam), LOWORD(lParam), \
                                                      HIWORD(lParam));)},
#define ON_WM_CTLCOLOR()                                                                         \
    {WM_CTLCOLOR, 0, 0, 0, NULL,                                                                 \
     AFX_THUNK(return (LRESULT)pThis->OnCtlColor((HDC)wParam, (HWND)LOWORD(lParam), HIWORD(lParam));)},

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// Registers the class that frames and views share, once per program: the
// class belongs to the module, so a second instance finds it registered.
BOOL AfxRegisterFrameOrViewClass(HICON hIcon);
