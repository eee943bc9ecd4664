/*
 * Ties C++ window objects to Windows handles and turns each window message into a call on the
 * right object. Creation parks the object in g_pWndInit, and the first message to reach AfxWndProc
 * attaches it to the new handle in the map. From then on AfxWndProc looks the object up,
 * AfxCallWndProc records the message for Default(), and WindowProc tries the message map before
 * DefWindowProc. WM_NCDESTROY ends the tie: the handle is detached first, then PostNcDestroy runs.
 */
#include <map>

#include "afxwnd.h"
#include "afxapp.h"
#include "afxframe.h"

namespace {

// The program's windows by handle. The program's data is its own per
// instance, so each instance has its own map.
std::map<HWND, CWnd*>& HandleMap()
{
    static std::map<HWND, CWnd*> map;
    return map;
}

// The object whose window is being created: the first message the new window
// gets attaches it.
CWnd* g_pWndInit = NULL;

// The message being handled, for Default().
struct CurrentMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
CurrentMessage g_lastMessage = {0, 0, 0};

}  // namespace

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

CWnd::CWnd() : m_hWnd(0) {}

CWnd::~CWnd()
{
    // An object deleted while its window lives takes the window with it.
    if (m_hWnd != 0) {
        // Detaching first takes the handle out of the map, so the messages sent during destruction
        // no longer find this half-destroyed object, and PostNcDestroy does not run for it.
        HWND hWnd = Detach();
        ::DestroyWindow(hWnd);
    }
}

CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd)
{
    // A lookup with [] would add a null entry for every unknown handle.
    auto it = HandleMap().find(hWnd);
    return it == HandleMap().end() ? NULL : it->second;
}

void CWnd::Attach(HWND hWnd)
{
    m_hWnd = hWnd;
    HandleMap()[hWnd] = this;
}

HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    if (hWnd != 0)
        HandleMap().erase(hWnd);
    m_hWnd = 0;
    return hWnd;
}

void CWnd::GetWindowText(CString& rString) const
{
    int nLength = ::GetWindowTextLength(m_hWnd);
    ::GetWindowText(m_hWnd, rString.GetBuffer(nLength), nLength + 1);
    // Recomputes the string's length from the terminating NUL. For a title of 4 characters the
    // buffer holds 5, and the count passed above includes the NUL.
    rString.ReleaseBuffer();
}

CFrameWnd* CWnd::GetParentFrame() const
{
    // The search starts at the parent, so a frame never gets itself as the answer.
    for (CWnd* pParent = GetParent(); pParent != NULL; pParent = pParent->GetParent())
        if (pParent->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            return (CFrameWnd*)pParent;
    return NULL;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

void CWnd::PostNcDestroy() {}

BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, CCreateContext* pContext)
{
    // Turns corners into a size: a rect of 10, 20, 110, 70 becomes position 10, 20 with width 100
    // and height 50. A child window has no menu, so its ID travels in the menu argument.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : 0,
                    (HMENU)nID, pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    CREATESTRUCT cs;
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = (LONG)dwStyle;
    // Only the low 16 bits count, as signed values: 0x8000 becomes -32768.
    cs.x = (SHORT)x;
    cs.y = (SHORT)y;
    cs.cx = (SHORT)nWidth;
    cs.cy = (SHORT)nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    // An override may change cs here, and creation uses the changed values. On refusal no window
    // exists to send WM_NCDESTROY, so PostNcDestroy is called directly.
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }

    return CreateAndAttach(
        [](void* pParam) {
            const CREATESTRUCT& c = *(const CREATESTRUCT*)pParam;
            return ::CreateWindowEx(c.dwExStyle, c.lpszClass, c.lpszName, (DWORD)c.style, c.x, c.y, c.cx, c.cy,
                                    c.hwndParent, c.hMenu, c.hInstance, c.lpCreateParams);
        },
        &cs);
}

BOOL CWnd::CreateAndAttach(HWND (*pfnCreate)(void* pParam), void* pParam)
{
    CWnd* pOldInit = g_pWndInit;
    g_pWndInit = this;
    HWND hWnd = pfnCreate(pParam);
    // Attaching clears g_pWndInit, so finding this object still there means no message arrived.
    // Test it before the old value is restored. Only the pointer is compared, because the object
    // may already be gone.
    BOOL bAttached = g_pWndInit != this;
    g_pWndInit = pOldInit;
    if (hWnd == 0) {
        // A window that got as far as its first message was destroyed, and
        // PostNcDestroy ran then; one that never existed ends here.
        if (!bAttached)
            PostNcDestroy();
        return FALSE;
    }
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    if (m_hWnd == 0)
        return FALSE;
    return ::DestroyWindow(m_hWnd);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

// Passes on the message as it arrived; arguments that a handler changed for itself have no effect
// here.
LRESULT CWnd::Default() { return DefWindowProc(g_lastMessage.message, g_lastMessage.wParam, g_lastMessage.lParam); }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    if (!OnWndMsg(message, wParam, lParam, &lResult))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Commands go by their ID through OnCmdMsg, not by message number through the map. An
    // unhandled one returns FALSE, and WindowProc then gives it to DefWindowProc.
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 0;
        return TRUE;
    }
    const AFX_MSGMAP_ENTRY* pEntry = FindMessageEntry(message);
    if (pEntry == NULL)
        return FALSE;
    *pResult = pEntry->pfn(this, wParam, lParam);
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Windows 3.1: the notification code is the high word of lParam.
    UINT nCode = HIWORD(lParam);
    // An accelerator's lParam of 0x00010000 has code 1 but no control, so it is a command;
    // 0x03000120 has code 0x0300 from control 0x0120, so it is not.
    HWND hWndCtrl = (HWND)LOWORD(lParam);
    // A control's notification is a command only when the code is 0; a
    // menu's or an accelerator's command always is.
    if (hWndCtrl != 0 && nCode != 0)
        return FALSE;
    return OnCmdMsg((UINT)wParam, CN_COMMAND, NULL, NULL);
}

int CWnd::OnCreate(LPCREATESTRUCT) { return (int)Default(); }

void CWnd::OnDestroy() { Default(); }

void CWnd::OnClose() { Default(); }

void CWnd::OnPaint() { Default(); }

void CWnd::OnSetFocus(CWnd*) { Default(); }

int CWnd::OnMouseActivate(CWnd*, UINT, UINT) { return (int)Default(); }

BOOL CWnd::IsTopParentActive() const
{
    HWND hWndTop = m_hWnd;
    // Climbs from child to parent up to the first window that is not a child. A null handle has no
    // style bits, ends the loop at once and gives FALSE.
    while (::GetWindowLong(hWndTop, GWL_STYLE) & WS_CHILD)
        hWndTop = ::GetParent(hWndTop);
    return hWndTop != 0 && ::GetLastActivePopup(hWndTop) == ::GetActiveWindow();
}

void CWnd::OnNcDestroy()
{
    // The main window's end is the program's end.
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL && pApp->m_pMainWnd == this) {
        pApp->m_pMainWnd = NULL;
        ::PostQuitMessage(0);
    }
    Default();
}

LRESULT PASCAL AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Handlers can cause further messages before they return. If WM_CLOSE leads to WM_DESTROY, the
    // outer handler's Default() must still see WM_CLOSE, hence the save and restore.
    CurrentMessage saved = g_lastMessage;
    g_lastMessage = {message, wParam, lParam};
    LRESULT lResult = pWnd->WindowProc(message, wParam, lParam);
    g_lastMessage = saved;
    if (message == WM_NCDESTROY && pWnd->m_hWnd == hWnd) {
        pWnd->Detach();
        // Comes last because an override may delete the object; nothing after it touches pWnd.
        pWnd->PostNcDestroy();
    }
    return lResult;
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd == NULL && g_pWndInit != NULL) {
        pWnd = g_pWndInit;
        // Cleared before dispatch, so that a window created by the handler of this very message is
        // not attached to the same object.
        g_pWndInit = NULL;
        pWnd->Attach(hWnd);
    }
    if (pWnd == NULL)
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    return AfxCallWndProc(pWnd, hWnd, message, wParam, lParam);
}

BOOL AfxRegisterFrameOrViewClass(HICON hIcon)
{
    WNDCLASS wndcls;
    // Registering again is harmless, but the icon of the first registration stays and hIcon is
    // then ignored.
    if (::GetClassInfo(AfxGetInstanceHandle(), AFX_WNDFRAMEORVIEW, &wndcls))
        return TRUE;
    wndcls.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wndcls.lpfnWndProc = AfxWndProc;
    wndcls.cbClsExtra = 0;
    wndcls.cbWndExtra = 0;
    wndcls.hInstance = AfxGetInstanceHandle();
    wndcls.hIcon = hIcon;
    wndcls.hCursor = ::LoadCursor(0, IDC_ARROW);
    wndcls.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wndcls.lpszMenuName = NULL;
    wndcls.lpszClassName = AFX_WNDFRAMEORVIEW;
    return ::RegisterClass(&wndcls) != 0;
}
