// DefWindowProc: what Windows does for a message the application leaves.
#include <algorithm>
#include <cstring>

#include "frame.h"
#include "metrics.h"
#include "user_state.h"
#include "window_ops.h"

using namespace win16;
using namespace win16::user;

namespace {

const LRESULT MA_ACTIVATE = 1;

void SetText(Window& w, LPCSTR text)
{
    std::string value = text ? text : "";
    if (value.size() > (size_t)metrics::kMaxWindowText)
        value.resize((size_t)metrics::kMaxWindowText);
    w.text = std::move(value);
    if (w.iconTitle)
        SetWindowText(w.iconTitle, w.text.c_str());
}

LRESULT HitTestAt(const Window& w, LPARAM lParam)
{
    const POINT screen = MakePointFromLong((DWORD)lParam);
    const POINT origin = WindowOrigin(w);
    const POINT pt{(SHORT)(screen.x - origin.x), (SHORT)(screen.y - origin.y)};
    return HitTest(pt, w.rect.right - w.rect.left, w.rect.bottom - w.rect.top, w.style, w.exStyle,
                   HasMenuBar(w.style, w.idOrMenu), (w.style & WS_MINIMIZE) != 0, w.client);
}

LRESULT SysCommand(HWND hwnd, WPARAM wParam)
{
    switch (wParam & 0xFFF0) {
    case SC_MINIMIZE:
        ShowWindow(hwnd, GetActiveWindow() == hwnd ? SW_MINIMIZE : SW_SHOWMINNOACTIVE);
        break;
    case SC_MAXIMIZE:
        ShowWindow(hwnd, SW_SHOWMAXIMIZED);
        break;
    case SC_RESTORE:
        ShowWindow(hwnd, SW_RESTORE);
        break;
    case SC_CLOSE:
        SendMessage(hwnd, WM_CLOSE, 0, 0);
        break;
    default:
        break;
    }
    return 0;
}

void WindowPosChanged(HWND hwnd, const WINDOWPOS* pos)
{
    if (!pos)
        return;
    const Window* w = FindWindowRecord(hwnd);
    if (!w)
        return;
    if (!(pos->flags & SWP_NOMOVE))
        SendMessage(hwnd, WM_MOVE, 0, (LPARAM)(DWORD)MAKELONG(w->rect.left + w->client.left, w->rect.top + w->client.top));
    if (!(w = FindWindowRecord(hwnd)))
        return;
    if (!(pos->flags & SWP_NOSIZE) || (pos->flags & SWP_FRAMECHANGED)) {
        const WPARAM kind = (w->style & WS_MINIMIZE)   ? SIZE_MINIMIZED
                            : (w->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED
                                                       : SIZE_RESTORED;
        SendMessage(hwnd, WM_SIZE, kind,
                    (LPARAM)(DWORD)MAKELONG(w->client.right - w->client.left, w->client.bottom - w->client.top));
    }
}

}  // namespace

LRESULT WINAPI DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* w = FindWindowRecord(hwnd);
    if (!w)
        return 0;
    switch (message) {
    case WM_NCCREATE: {
        const CREATESTRUCT* cs = (const CREATESTRUCT*)lParam;
        if (cs && cs->lpszName)
            SetText(*w, cs->lpszName);
        return TRUE;
    }
    case WM_NCCALCSIZE: {
        RECT* rc = (RECT*)lParam;
        if (rc)
            *rc = ClientFromWindow(*rc, w->style, w->exStyle, HasMenuBar(w->style, w->idOrMenu));
        return 0;
    }
    case WM_SETTEXT:
        SetText(*w, (LPCSTR)lParam);
        return TRUE;
    case WM_GETTEXT: {
        if (wParam == 0 || !lParam)
            return 0;
        return CopyText(w->text, (LPSTR)lParam, wParam);
    }
    case WM_GETTEXTLENGTH:
        return (LRESULT)w->text.size();
    case WM_NCHITTEST:
        return HitTestAt(*w, lParam);
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_SYSCOMMAND:
        return SysCommand(hwnd, wParam);
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND: {
        const HBRUSH brush = w->cls->wc.hbrBackground;
        if (!brush)
            return 0;
        RECT rc;
        GetClientRect(hwnd, &rc);
        FillRect((HDC)wParam, &rc, brush);
        return 1;
    }
    case WM_WINDOWPOSCHANGED:
        WindowPosChanged(hwnd, (const WINDOWPOS*)lParam);
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD((DWORD)lParam))
            SetFocus(hwnd);
        return 0;
    case WM_NCACTIVATE:
        return TRUE;
    case WM_MOUSEACTIVATE:
        if ((w->style & WS_CHILD) && w->parent != DesktopHandle()) {
            if (const LRESULT answer = SendMessage(w->parent, message, wParam, lParam))
                return answer;
        }
        return MA_ACTIVATE;
    case WM_SETCURSOR:
        // A child lets its parent choose first; the client area takes the class cursor.
        if ((w->style & WS_CHILD) && SendMessage(w->parent, WM_SETCURSOR, wParam, lParam))
            return TRUE;
        if (LOWORD((DWORD)lParam) == HTCLIENT && w->cls->wc.hCursor) {
            SetCursor(w->cls->wc.hCursor);
            return TRUE;
        }
        return FALSE;
    case WM_SETREDRAW:
        w->redraw = wParam != 0;
        return 0;
    case WM_QUERYENDSESSION:
    case WM_QUERYOPEN:
        return TRUE;
    case WM_SYSKEYDOWN:
        // Alt+F4 closes the active window.
        if (wParam == VK_F4 && (HIWORD((DWORD)lParam) & 0x2000))
            SendMessage(GetActiveWindow() ? GetActiveWindow() : hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    case WM_CTLCOLOR:
        SetBkColor((HDC)wParam, GetSysColor(COLOR_WINDOW));
        SetTextColor((HDC)wParam, GetSysColor(COLOR_WINDOWTEXT));
        return (LRESULT)GetStockObject(WHITE_BRUSH);
    case WM_NCLBUTTONDBLCLK:
        // A caption double-click maximises, or restores an icon or a
        // maximised window.
        if (wParam == HTCAPTION && (w->style & WS_MINIMIZE))
            SendMessage(hwnd, WM_SYSCOMMAND, SC_RESTORE, lParam);
        else if (wParam == HTCAPTION && (w->style & WS_MAXIMIZEBOX))
            SendMessage(hwnd, WM_SYSCOMMAND, (w->style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE, lParam);
        return 0;
    default:
        return 0;
    }
}
