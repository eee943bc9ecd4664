// DefWindowProc: what Windows does for a message the application leaves.
#include <algorithm>
#include <cstring>

#include "frame.h"
#include "hooks.h"
#include "menu_tracking.h"
#include "metrics.h"
#include "switching.h"
#include "tracking.h"
#include "user/menus.h"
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

// A window's own scroll bar, in screen coordinates.
RECT WindowBar(const Window& w, bool vertical)
{
    const RECT client = ScreenClientRect(w);
    if (vertical)
        return RECT{client.right, client.top, (SHORT)(client.right + metrics::kScrollBarWidth), client.bottom};
    return RECT{client.left, client.bottom, client.right, (SHORT)(client.bottom + metrics::kScrollBarWidth)};
}

LRESULT SysCommand(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    if (CbtPrevents(HCBT_SYSCOMMAND, wParam, lParam))
        return 0;
    const POINT at = MakePointFromLong((DWORD)lParam);
    switch (wParam & 0xFFF0) {
    // From the system menu the command comes without a hit code in its low
    // bits: the keyboard drives the loop.
    case SC_MOVE:
        TrackMoveSize(hwnd, HTCAPTION, at, (wParam & 0x000F) ? TrackBy::Mouse : TrackBy::Keyboard);
        break;
    case SC_SIZE:
        if (wParam & 0x000F)
            TrackMoveSize(hwnd, (int)(wParam & 0x000F) + HTLEFT - 1, at, TrackBy::Mouse);
        else
            TrackMoveSize(hwnd, 0, at, TrackBy::Keyboard);
        break;
    case SC_MOUSEMENU:
        TrackMenuWithMouse(hwnd, (int)(wParam & 0x000F), at);
        break;
    case SC_KEYMENU:
        TrackMenuWithKeyboard(hwnd, (char)LOWORD((DWORD)lParam));
        break;
    case SC_VSCROLL:
    case SC_HSCROLL: {
        const bool vertical = (wParam & 0xFFF0) == SC_VSCROLL;
        if (const Window* w = FindWindowRecord(hwnd))
            TrackScrollBar(hwnd, 0, hwnd, vertical ? SB_VERT : SB_HORZ, vertical, WindowBar(*w, vertical), at);
        break;
    }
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
    case SC_NEXTWINDOW:
    case SC_PREVWINDOW:
        SwitchToNextWindow(hwnd, (wParam & 0xFFF0) == SC_PREVWINDOW);
        break;
    case SC_TASKLIST:
        RunTaskList(hwnd);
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
    if (!(pos->flags & kSwpNoClientMove))
        SendMessage(hwnd, WM_MOVE, 0, (LPARAM)(DWORD)MAKELONG(w->rect.left + w->client.left, w->rect.top + w->client.top));
    if (!(w = FindWindowRecord(hwnd)))
        return;
    if (!(pos->flags & kSwpNoClientSize)) {
        const WPARAM kind = (w->style & WS_MINIMIZE)   ? SIZE_MINIMIZED
                            : (w->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED
                                                       : SIZE_RESTORED;
        SendMessage(hwnd, WM_SIZE, kind,
                    (LPARAM)(DWORD)MAKELONG(w->client.right - w->client.left, w->client.bottom - w->client.top));
    }
}

// A new size of a window that can be sized or is overlapped stays within the
// limits the window gives in WM_GETMINMAXINFO.
void KeepWithinLimits(HWND hwnd, WINDOWPOS* pos)
{
    const Window* w = FindWindowRecord(hwnd);
    // Minimising and maximising asked for the limits already.
    if (!pos || !w || (pos->flags & SWP_NOSIZE) || (w->style & (WS_MINIMIZE | WS_MAXIMIZE)))
        return;
    if (!(w->style & WS_THICKFRAME) && (w->style & (WS_POPUP | WS_CHILD)))
        return;
    const MINMAXINFO info = AskMinMaxInfo(hwnd);
    pos->cx = std::min(pos->cx, info.ptMaxTrackSize.x);
    pos->cy = std::min(pos->cy, info.ptMaxTrackSize.y);
    pos->cx = std::max(pos->cx, info.ptMinTrackSize.x);
    pos->cy = std::max(pos->cy, info.ptMinTrackSize.y);
}

// The window whose menu the keyboard opens: the top-level window of hwnd.
HWND MenuWindow(HWND hwnd)
{
    const Window* w = FindWindowRecord(hwnd);
    while (w && (w->style & WS_CHILD) && FindWindowRecord(w->parent))
        w = FindWindowRecord(w->parent);
    return w ? w->hwnd : hwnd;
}

// A press on the frame starts what that part does, through WM_SYSCOMMAND
// where Windows sends one.
LRESULT NcButtonDown(HWND hwnd, const Window& w, int hit, LPARAM lParam)
{
    switch (hit) {
    case HTCAPTION:
        // Also for a maximised window, whose move loop ends at once.
        SendMessage(hwnd, WM_SYSCOMMAND, SC_MOVE + HTCAPTION, lParam);
        break;
    case HTMINBUTTON:
    case HTMAXBUTTON:
        TrackCaptionButton(hwnd, hit);
        break;
    case HTMENU:
    case HTSYSMENU:
        SendMessage(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU + hit, lParam);
        break;
    case HTVSCROLL:
        SendMessage(hwnd, WM_SYSCOMMAND, SC_VSCROLL + HTVSCROLL, lParam);
        break;
    case HTHSCROLL:
        SendMessage(hwnd, WM_SYSCOMMAND, SC_HSCROLL + HTHSCROLL, lParam);
        break;
    default:
        if (hit >= HTSIZEFIRST && hit <= HTSIZELAST && (w.style & WS_THICKFRAME) && !(w.style & WS_MAXIMIZE))
            SendMessage(hwnd, WM_SYSCOMMAND, SC_SIZE + (hit - HTSIZEFIRST + 1), lParam);
        break;
    }
    return 0;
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
        // An icon has no frame: its client area is the whole icon.
        RECT* rc = (RECT*)lParam;
        if (rc && !(w->style & WS_MINIMIZE))
            *rc = ClientFromWindow(*rc, w->style, w->exStyle, HasMenuBar(w->style, w->idOrMenu));
        return 0;
    }
    case WM_WINDOWPOSCHANGING:
        KeepWithinLimits(hwnd, (WINDOWPOS*)lParam);
        return 0;
    case WM_SETTEXT:
        SetText(*w, (LPCSTR)lParam);
        if (HasCaption(w->style))
            RepaintFrame(hwnd);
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
        return SysCommand(hwnd, wParam, lParam);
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
            GiveFocusBack(hwnd);
        return 0;
    case WM_CANCELMODE:
        if (State()->capture == hwnd)
            ReleaseCapture();
        return 0;
    case WM_NCACTIVATE:
        // The caption shows active or inactive at once.
        w->frame.active = wParam != 0;
        RepaintFrame(hwnd);
        return TRUE;
    case WM_NCPAINT:
        PaintFrame(*w);
        return 0;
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
        // Alt+F4 closes the top-level window, by a command posted to it;
        // F10 enters the menu bar.
        if (wParam == VK_F4 && (HIWORD((DWORD)lParam) & 0x2000))
            PostMessage(MenuWindow(hwnd), WM_SYSCOMMAND, SC_CLOSE, 0);
        // Alt+Esc (Alt+Shift+Esc) and Alt+Tab switch between top-level windows.
        else if (wParam == VK_ESCAPE && (HIWORD((DWORD)lParam) & 0x2000))
            SendMessage(MenuWindow(hwnd), WM_SYSCOMMAND, GetKeyState(VK_SHIFT) < 0 ? SC_PREVWINDOW : SC_NEXTWINDOW, 0);
        else if (wParam == VK_TAB && (HIWORD((DWORD)lParam) & 0x2000))
            TrackAltTab(MenuWindow(hwnd));
        else if (wParam == VK_F10)
            SendMessage(MenuWindow(hwnd), WM_SYSCOMMAND, SC_KEYMENU, 0);
        return 0;
    case WM_KEYDOWN:
        // Ctrl+Esc opens the Task List.
        if (wParam == VK_ESCAPE && GetKeyState(VK_CONTROL) < 0)
            SendMessage(MenuWindow(hwnd), WM_SYSCOMMAND, SC_TASKLIST, 0);
        return 0;
    case WM_SYSKEYUP:
        // Alt pressed and released alone enters the menu bar.
        if (wParam == VK_MENU)
            SendMessage(MenuWindow(hwnd), WM_SYSCOMMAND, SC_KEYMENU, 0);
        return 0;
    case WM_SYSCHAR:
        // Alt and a letter opens the menu that letter names.
        if ((HIWORD((DWORD)lParam) & 0x2000) && wParam != VK_RETURN && wParam != VK_ESCAPE)
            SendMessage(MenuWindow(hwnd), WM_SYSCOMMAND, SC_KEYMENU, (LPARAM)wParam);
        return 0;
    case WM_CTLCOLOR:
        // Window colours; a scroll bar's track has its own.
        SetBkColor((HDC)wParam, GetSysColor(COLOR_WINDOW));
        SetTextColor((HDC)wParam, GetSysColor(COLOR_WINDOWTEXT));
        if (HIWORD((DWORD)lParam) == CTLCOLOR_SCROLLBAR)
            return (LRESULT)(COLOR_SCROLLBAR + 1);
        return (LRESULT)GetStockObject(WHITE_BRUSH);
    case WM_INITMENUPOPUP:
        if (HIWORD((DWORD)lParam))
            EnableSystemItems((HMENU)wParam, w->style);
        return 0;
    case WM_NCLBUTTONDOWN:
        return NcButtonDown(hwnd, *w, (int)(SHORT)wParam, lParam);
    case WM_NCLBUTTONDBLCLK:
        // The second press of a double-click on a scroll bar is a press
        // there, as quick clicks on an arrow scroll once each.
        if (wParam == HTHSCROLL || wParam == HTVSCROLL)
            return NcButtonDown(hwnd, *w, (int)(SHORT)wParam, lParam);
        // A caption double-click maximises, or restores an icon or a
        // maximised window.
        // A system-menu box double-click closes.
        if (wParam == HTSYSMENU)
            SendMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, lParam);
        else if (wParam == HTCAPTION && (w->style & WS_MINIMIZE))
            SendMessage(hwnd, WM_SYSCOMMAND, SC_RESTORE, lParam);
        else if (wParam == HTCAPTION && (w->style & WS_MAXIMIZEBOX))
            SendMessage(hwnd, WM_SYSCOMMAND, (w->style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE, lParam);
        return 0;
    default:
        return 0;
    }
}
