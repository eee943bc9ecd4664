#include "tracking.h"

#include <algorithm>

#include "metrics.h"
#include "user_state.h"

namespace win16::user {

namespace {

bool IsMouse(UINT message) { return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST; }

POINT ScreenPoint(HWND hwnd, const MSG& msg)
{
    POINT pt = MakePointFromLong((DWORD)msg.lParam);
    ClientToScreen(hwnd, &pt);
    return pt;
}

// One step of a loop: the next message, mouse and keys for the loop, the rest
// dispatched. False when the loop must end at once (WM_QUIT is put back).
bool NextMessage(MSG* msg)
{
    if (!GetMessage(msg, 0, 0, 0)) {
        PostQuitMessage((int)msg->wParam);
        return false;
    }
    if (!IsMouse(msg->message) && !(msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST) &&
        msg->message != WM_TIMER) {
        DispatchMessage(msg);
    }
    return true;
}

// The captured loop ends with the button up, a lost capture or a gone window.
bool StillTracking(HWND hwnd) { return IsWindow(hwnd) && GetCapture() == hwnd; }

}  // namespace

void TrackCaptionButton(HWND hwnd, int hit)
{
    SetCapture(hwnd);
    MSG msg;
    while (StillTracking(hwnd) && NextMessage(&msg)) {
        if (msg.message != WM_LBUTTONUP)
            continue;
        ReleaseCapture();
        const POINT pt = ScreenPoint(hwnd, msg);
        const LPARAM at = (LPARAM)(DWORD)MAKELONG(pt.x, pt.y);
        if ((int)(SHORT)SendMessage(hwnd, WM_NCHITTEST, 0, at) != hit)
            return;
        UINT command = SC_MINIMIZE;
        if (hit == HTMAXBUTTON)
            command = IsZoomed(hwnd) ? SC_RESTORE : SC_MAXIMIZE;
        SendMessage(hwnd, WM_SYSCOMMAND, command, at);
        return;
    }
    if (GetCapture() == hwnd)
        ReleaseCapture();
}

void TrackMoveSize(HWND hwnd, int hit, POINT start)
{
    const Window* w = FindWindowRecord(hwnd);
    if (!w || (w->style & WS_MAXIMIZE))
        return;
    const RECT origin = w->rect;
    MINMAXINFO limits{};
    limits.ptMinTrackSize = POINT{metrics::kMinTrackWidth, metrics::kMinTrackHeight};
    limits.ptMaxTrackSize = POINT{(SHORT)(metrics::kScreenWidth + 2 * metrics::kSizingFrame),
                                  (SHORT)(metrics::kScreenHeight + 2 * metrics::kSizingFrame)};
    if (hit != HTCAPTION)
        SendMessage(hwnd, WM_GETMINMAXINFO, 0, (LPARAM)&limits);
    const bool left = hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT;
    const bool right = hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT;
    const bool top = hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT;
    const bool bottom = hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT;
    RECT outline = origin;
    bool cancelled = false;
    SetCapture(hwnd);
    MSG msg;
    while (StillTracking(hwnd) && NextMessage(&msg)) {
        if (msg.message == WM_KEYDOWN && (msg.wParam == VK_ESCAPE || msg.wParam == VK_RETURN)) {
            cancelled = msg.wParam == VK_ESCAPE;
            break;
        }
        if (msg.message != WM_MOUSEMOVE && msg.message != WM_LBUTTONUP)
            continue;
        const POINT pt = ScreenPoint(hwnd, msg);
        const int dx = pt.x - start.x, dy = pt.y - start.y;
        outline = origin;
        if (hit == HTCAPTION) {
            OffsetRect(&outline, dx, dy);
        } else {
            if (left)
                outline.left = (SHORT)std::clamp(origin.left + dx, origin.right - limits.ptMaxTrackSize.x,
                                                 origin.right - limits.ptMinTrackSize.x);
            if (right)
                outline.right = (SHORT)std::clamp(origin.right + dx, origin.left + limits.ptMinTrackSize.x,
                                                  origin.left + limits.ptMaxTrackSize.x);
            if (top)
                outline.top = (SHORT)std::clamp(origin.top + dy, origin.bottom - limits.ptMaxTrackSize.y,
                                                origin.bottom - limits.ptMinTrackSize.y);
            if (bottom)
                outline.bottom = (SHORT)std::clamp(origin.bottom + dy, origin.top + limits.ptMinTrackSize.y,
                                                   origin.top + limits.ptMaxTrackSize.y);
        }
        if (msg.message == WM_LBUTTONUP)
            break;
    }
    if (GetCapture() == hwnd)
        ReleaseCapture();
    if (cancelled || !IsWindow(hwnd) || EqualRect(&outline, &origin))
        return;
    // One move at the end, brought to the top as it lands.
    SetWindowPos(hwnd, HWND_TOP, outline.left, outline.top, outline.right - outline.left, outline.bottom - outline.top,
                 hit == HTCAPTION ? SWP_NOSIZE : 0);
}

namespace {

enum class BarPart { LineUp, PageUp, Thumb, PageDown, LineDown, None };

struct BarGeometry {
    int length = 0;     // along the bar
    int thumbStart = 0;  // offset of the thumb from the bar's start
    int thumbSize = 0;
    int trackLength = 0;  // room the thumb moves in
};

BarGeometry Measure(HWND barWindow, int barKind, bool vertical, const RECT& bar)
{
    BarGeometry g;
    g.length = vertical ? bar.bottom - bar.top : bar.right - bar.left;
    const int arrows = 2 * metrics::kScrollArrowLength;
    g.thumbSize = std::max(metrics::kMinThumb, std::min(metrics::kScrollArrowLength, g.length - arrows));
    g.trackLength = std::max(0, g.length - arrows - g.thumbSize);
    int minPos = 0, maxPos = 0;
    GetScrollRange(barWindow, barKind, &minPos, &maxPos);
    const int pos = GetScrollPos(barWindow, barKind);
    const int range = maxPos - minPos;
    g.thumbStart = metrics::kScrollArrowLength + (range > 0 ? (pos - minPos) * g.trackLength / range : 0);
    return g;
}

BarPart PartAt(const BarGeometry& g, bool vertical, const RECT& bar, POINT pt)
{
    const int along = vertical ? pt.y - bar.top : pt.x - bar.left;
    const int across = vertical ? pt.x - bar.left : pt.y - bar.top;
    const int width = vertical ? bar.right - bar.left : bar.bottom - bar.top;
    if (across < 0 || across >= width || along < 0 || along >= g.length)
        return BarPart::None;
    if (along < metrics::kScrollArrowLength)
        return BarPart::LineUp;
    if (along >= g.length - metrics::kScrollArrowLength)
        return BarPart::LineDown;
    if (g.trackLength <= 0)
        return BarPart::None;
    if (along < g.thumbStart)
        return BarPart::PageUp;
    if (along < g.thumbStart + g.thumbSize)
        return BarPart::Thumb;
    return BarPart::PageDown;
}

WPARAM CodeOf(BarPart part)
{
    switch (part) {
    case BarPart::LineUp: return SB_LINEUP;
    case BarPart::PageUp: return SB_PAGEUP;
    case BarPart::PageDown: return SB_PAGEDOWN;
    case BarPart::LineDown: return SB_LINEDOWN;
    default: return SB_ENDSCROLL;
    }
}

// The scroll-repeat timer: the first repeat after a pause, then faster.
const UINT kRepeatTimer = 0xFFFE;
const UINT kFirstRepeat = 400;
const UINT kRepeat = 50;

}  // namespace

void TrackScrollBar(HWND notify, HWND control, HWND barWindow, int barKind, bool vertical, const RECT& bar,
                    POINT start)
{
    const UINT message = vertical ? WM_VSCROLL : WM_HSCROLL;
    const BarGeometry g = Measure(barWindow, barKind, vertical, bar);
    const BarPart part = PartAt(g, vertical, bar, start);
    if (part == BarPart::None)
        return;
    auto send = [&](WPARAM code, int pos) {
        SendMessage(notify, message, code, (LPARAM)(DWORD)MAKELONG(pos, control));
    };
    int minPos = 0, maxPos = 0;
    GetScrollRange(barWindow, barKind, &minPos, &maxPos);
    const int grab = (vertical ? start.y - bar.top : start.x - bar.left) - g.thumbStart;
    auto positionAt = [&](POINT pt) {
        const int along = (vertical ? pt.y - bar.top : pt.x - bar.left) - grab - metrics::kScrollArrowLength;
        if (g.trackLength <= 0)
            return minPos;
        const int clamped = std::clamp(along, 0, g.trackLength);
        return minPos + (clamped * (maxPos - minPos) + g.trackLength / 2) / g.trackLength;
    };
    const HWND captor = control ? control : barWindow;
    SetCapture(captor);
    int thumbPos = GetScrollPos(barWindow, barKind);
    if (part != BarPart::Thumb) {
        send(CodeOf(part), 0);
        SetTimer(captor, kRepeatTimer, kFirstRepeat, nullptr);
    }
    POINT at = start;
    MSG msg;
    while (StillTracking(captor) && NextMessage(&msg)) {
        if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP)
            at = ScreenPoint(captor, msg);
        if (part == BarPart::Thumb && msg.message == WM_MOUSEMOVE) {
            thumbPos = positionAt(at);
            send(SB_THUMBTRACK, thumbPos);
        } else if (msg.message == WM_TIMER && msg.hwnd == captor && msg.wParam == kRepeatTimer) {
            // Held over the part it started on, it goes on.
            const BarGeometry now = Measure(barWindow, barKind, vertical, bar);
            if (PartAt(now, vertical, bar, at) == part)
                send(CodeOf(part), 0);
            SetTimer(captor, kRepeatTimer, kRepeat, nullptr);
        } else if (msg.message == WM_LBUTTONUP) {
            break;
        }
    }
    KillTimer(captor, kRepeatTimer);
    if (GetCapture() == captor)
        ReleaseCapture();
    if (part == BarPart::Thumb)
        send(SB_THUMBPOSITION, positionAt(at));
    send(SB_ENDSCROLL, 0);
}

}  // namespace win16::user
