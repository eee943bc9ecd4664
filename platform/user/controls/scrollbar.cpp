// The "ScrollBar" control: a bar whose range and position the window system
// keeps (SetScrollRange, SetScrollPos with SB_CTL); it draws them and turns
// presses and keys into scroll notifications to its parent.
#include <algorithm>

#include "user/controls/control_state.h"
#include "user/metrics.h"
#include "windows.h"

namespace win16::controls {

namespace {

// A held arrow or page area repeats after the first delay, then at each interval.
constexpr UINT kRepeatTimer = 0xFFF0;
constexpr UINT kFirstRepeatDelay = 400;
constexpr UINT kRepeatInterval = 100;

bool IsVertical(HWND hwnd) { return ControlStyle(hwnd) & SBS_VERT; }

// The bar laid out along its length: two arrows, the track between them and
// the thumb in the track.
struct BarLayout {
    int length = 0;
    int arrow = 0;
    int track = 0;
    int thumb = 0;
    int thumbAt = 0;  // from the bar's start; meaningful when hasThumb
    bool hasThumb = false;
    int minPos = 0;
    int maxPos = 0;
};

BarLayout LayoutOf(HWND hwnd)
{
    BarLayout l;
    RECT rc;
    GetClientRect(hwnd, &rc);
    l.length = IsVertical(hwnd) ? rc.bottom - rc.top : rc.right - rc.left;
    l.arrow = std::min(metrics::kScrollArrowLength, l.length / 2);
    l.track = l.length - 2 * l.arrow;
    l.thumb = std::max(metrics::kMinThumb, std::min(l.arrow, l.track));
    GetScrollRange(hwnd, SB_CTL, &l.minPos, &l.maxPos);
    l.hasThumb = l.maxPos > l.minPos && l.track >= l.thumb && IsWindowEnabled(hwnd);
    if (l.hasThumb) {
        const int pos = std::clamp(GetScrollPos(hwnd, SB_CTL), l.minPos, l.maxPos);
        l.thumbAt = l.arrow + (int)((long)(l.track - l.thumb) * (pos - l.minPos) / (l.maxPos - l.minPos));
    }
    return l;
}

enum class BarPart { LineUp, LineDown, PageUp, PageDown, Thumb, None };

BarPart PartAt(const BarLayout& l, int along)
{
    if (along < 0 || along >= l.length)
        return BarPart::None;
    if (along < l.arrow)
        return BarPart::LineUp;
    if (along >= l.length - l.arrow)
        return BarPart::LineDown;
    if (!l.hasThumb)
        return BarPart::None;
    if (along < l.thumbAt)
        return BarPart::PageUp;
    if (along >= l.thumbAt + l.thumb)
        return BarPart::PageDown;
    return BarPart::Thumb;
}

int CodeOf(BarPart part)
{
    switch (part) {
    case BarPart::LineUp: return SB_LINEUP;
    case BarPart::LineDown: return SB_LINEDOWN;
    case BarPart::PageUp: return SB_PAGEUP;
    case BarPart::PageDown: return SB_PAGEDOWN;
    default: return -1;
    }
}

int Along(HWND hwnd, POINT pt) { return IsVertical(hwnd) ? pt.y : pt.x; }

void Notify(HWND hwnd, int code, int pos)
{
    SendMessage(GetParent(hwnd), IsVertical(hwnd) ? WM_VSCROLL : WM_HSCROLL, (WPARAM)code,
                MAKELPARAM((WORD)pos, hwnd));
}

// The position a thumb dragged to this point stands for.
int ThumbPosition(const BarLayout& l, int thumbStart)
{
    const int span = l.track - l.thumb;
    if (span <= 0)
        return l.minPos;
    const int offset = std::clamp(thumbStart - l.arrow, 0, span);
    return l.minPos + (int)((long)offset * (l.maxPos - l.minPos) / span);
}

// The press on the bar: its own modal loop, taking the mouse with GetMessage
// like any application, until the button comes up.
void Track(HWND hwnd, POINT pressed)
{
    const BarLayout layout = LayoutOf(hwnd);
    const BarPart part = PartAt(layout, Along(hwnd, pressed));
    if (part == BarPart::None)
        return;
    SetCapture(hwnd);
    const int grab = Along(hwnd, pressed) - layout.thumbAt;
    int thumbPos = GetScrollPos(hwnd, SB_CTL);
    bool inside = true;
    if (part != BarPart::Thumb) {
        Notify(hwnd, CodeOf(part), GetScrollPos(hwnd, SB_CTL));
        SetTimer(hwnd, kRepeatTimer, kFirstRepeatDelay, nullptr);
    }
    MSG msg;
    while (IsWindow(hwnd) && GetCapture() == hwnd && GetMessage(&msg, 0, 0, 0)) {
        if (msg.message == WM_LBUTTONUP)
            break;
        if (msg.message == WM_MOUSEMOVE && msg.hwnd == hwnd) {
            if (part == BarPart::Thumb) {
                const int pos = ThumbPosition(layout, Along(hwnd, MAKEPOINT(msg.lParam)) - grab);
                if (pos != thumbPos) {
                    thumbPos = pos;
                    Notify(hwnd, SB_THUMBTRACK, pos);
                }
            } else {
                inside = PartAt(LayoutOf(hwnd), Along(hwnd, MAKEPOINT(msg.lParam))) == part;
            }
            continue;
        }
        if (msg.message == WM_TIMER && msg.hwnd == hwnd && msg.wParam == kRepeatTimer) {
            SetTimer(hwnd, kRepeatTimer, kRepeatInterval, nullptr);
            if (inside && PartAt(LayoutOf(hwnd), Along(hwnd, pressed)) == part)
                Notify(hwnd, CodeOf(part), GetScrollPos(hwnd, SB_CTL));
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    if (!IsWindow(hwnd))
        return;
    KillTimer(hwnd, kRepeatTimer);
    if (GetCapture() == hwnd)
        ReleaseCapture();
    if (part == BarPart::Thumb)
        Notify(hwnd, SB_THUMBPOSITION, thumbPos);
    Notify(hwnd, SB_ENDSCROLL, GetScrollPos(hwnd, SB_CTL));
}

void Paint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    RECT rc;
    GetClientRect(hwnd, &rc);
    const HBRUSH frame = (HBRUSH)GetStockObject(BLACK_BRUSH);
    FillRect(hdc, &rc, (HBRUSH)(COLOR_SCROLLBAR + 1));
    if (!(ControlStyle(hwnd) & SBS_SIZEBOX)) {
        const bool vertical = IsVertical(hwnd);
        const BarLayout l = LayoutOf(hwnd);
        RECT first = rc, second = rc;
        if (vertical) {
            first.bottom = (SHORT)(rc.top + l.arrow);
            second.top = (SHORT)(rc.bottom - l.arrow);
        } else {
            first.right = (SHORT)(rc.left + l.arrow);
            second.left = (SHORT)(rc.right - l.arrow);
        }
        FrameRect(hdc, &first, frame);
        FrameRect(hdc, &second, frame);
        DrawText(hdc, vertical ? "^" : "<", 1, &first, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        DrawText(hdc, vertical ? "v" : ">", 1, &second, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        if (l.hasThumb) {
            RECT box = rc;
            if (vertical) {
                box.top = (SHORT)(rc.top + l.thumbAt);
                box.bottom = (SHORT)(box.top + l.thumb);
            } else {
                box.left = (SHORT)(rc.left + l.thumbAt);
                box.right = (SHORT)(box.left + l.thumb);
            }
            FillRect(hdc, &box, (HBRUSH)(COLOR_BTNFACE + 1));
            FrameRect(hdc, &box, frame);
        }
    }
    EndPaint(hwnd, &ps);
}

// Keys act as the arrows and the page areas would: the code, then SB_ENDSCROLL.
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
    const int pos = GetScrollPos(hwnd, SB_CTL);
    Notify(hwnd, code, pos);
    Notify(hwnd, SB_ENDSCROLL, pos);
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
