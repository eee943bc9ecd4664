// The "ScrollBar" control: a bar whose range and position the window system
// keeps (SetScrollRange, SetScrollPos with SB_CTL); it draws them and turns
// presses and keys into scroll notifications to its parent.
#include "gdi/gdi.h"
#include "user/controls/control_state.h"
#include "user/scrollbar_layout.h"
#include "user/tracking.h"
#include "windows.h"

namespace win16::controls {

namespace {

using user::ScrollBarLayout;

bool IsVertical(HWND hwnd) { return ControlStyle(hwnd) & SBS_VERT; }

// The control's bar is its whole client area.
ScrollBarLayout LayoutOf(HWND hwnd)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    return ScrollBarLayout::OfBar(hwnd, SB_CTL, IsVertical(hwnd) ? rc.bottom - rc.top : rc.right - rc.left);
}

// A press follows the mouse as a window's own bar does, notifying the parent
// with the control in lParam's high word.
void Track(HWND hwnd, POINT pressed)
{
    RECT bar;
    GetClientRect(hwnd, &bar);
    POINT origin = {0, 0};
    ClientToScreen(hwnd, &origin);
    OffsetRect(&bar, origin.x, origin.y);
    ClientToScreen(hwnd, &pressed);
    user::TrackScrollBar(GetParent(hwnd), hwnd, hwnd, SB_CTL, IsVertical(hwnd), bar, pressed);
}

void Paint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    RECT rc;
    GetClientRect(hwnd, &rc);
    // The track in the brush the parent gives; the rest as every scroll bar.
    const HBRUSH track = ControlColor(hwnd, hdc, CTLCOLOR_SCROLLBAR);
    FillRect(hdc, &rc, track);
    if (!(ControlStyle(hwnd) & SBS_SIZEBOX)) {
        const ScrollBarLayout l = LayoutOf(hwnd);
        gdi::ScrollBarPicture bar;
        bar.vertical = IsVertical(hwnd);
        bar.enabled = IsWindowEnabled(hwnd) != FALSE;
        bar.arrow = l.arrow;
        bar.hasThumb = l.hasThumb;
        bar.thumbAt = l.thumbAt;
        bar.thumb = l.thumb;
        if (!gdi::BrushColor(track, &bar.track))
            bar.track = GetSysColor(COLOR_SCROLLBAR);
        gdi::DrawScrollBar(hdc, rc, bar);
    }
    EndPaint(hwnd, &ps);
}

// Keys act as the arrows and the page areas would: the code, then
// SB_ENDSCROLL, with no position.
void KeyDown(HWND hwnd, WPARAM key)
{
    int code = -1;
    switch (key) {
    case VK_UP:
    case VK_LEFT: code = SB_LINEUP; break;
    case VK_DOWN:
    case VK_RIGHT: code = SB_LINEDOWN; break;
    case VK_PRIOR: code = SB_PAGEUP; break;
    case VK_NEXT: code = SB_PAGEDOWN; break;
    case VK_HOME: code = SB_TOP; break;
    case VK_END: code = SB_BOTTOM; break;
    default: return;
    }
    const UINT message = IsVertical(hwnd) ? WM_VSCROLL : WM_HSCROLL;
    SendMessage(GetParent(hwnd), message, (WPARAM)code, MAKELPARAM(0, hwnd));
    SendMessage(GetParent(hwnd), message, SB_ENDSCROLL, MAKELPARAM(0, hwnd));
}

LRESULT CALLBACK ScrollBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        Paint(hwnd);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_KEYDOWN:
        KeyDown(hwnd, wParam);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (GetWindowLong(hwnd, GWL_STYLE) & WS_TABSTOP)
            SetFocus(hwnd);
        Track(hwnd, MAKEPOINT(lParam));
        return 0;
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

const bool g_registered = (RegisterControlClass("ScrollBar", ScrollBarProc, CS_DBLCLKS | CS_PARENTDC, 0), true);

}  // namespace

}  // namespace win16::controls
