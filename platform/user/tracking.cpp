#include "tracking.h"

#include <algorithm>

#include "scrollbar_layout.h"
#include "user_state.h"
#include "window_ops.h"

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
    const MINMAXINFO limits = hit != HTCAPTION ? AskMinMaxInfo(hwnd) : MINMAXINFO{};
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

// The scroll-repeat timer: the first repeat after a pause, then faster.
const UINT kRepeatTimer = 0xFFFE;
const UINT kFirstRepeat = 400;
const UINT kRepeat = 50;

// Distance of a screen point from the bar's start along the bar, and whether
// it is on the bar across it.
int Along(bool vertical, const RECT& bar, POINT pt) { return vertical ? pt.y - bar.top : pt.x - bar.left; }

bool Across(bool vertical, const RECT& bar, POINT pt)
{
    return vertical ? pt.x >= bar.left && pt.x < bar.right : pt.y >= bar.top && pt.y < bar.bottom;
}

}  // namespace

void TrackScrollBar(HWND notify, HWND control, HWND barWindow, int barKind, bool vertical, const RECT& bar,
                    POINT start)
{
    const int length = vertical ? bar.bottom - bar.top : bar.right - bar.left;
    auto layout = [&] { return ScrollBarLayout::OfBar(barWindow, barKind, length); };
    auto partAt = [&](const ScrollBarLayout& l, POINT pt) {
        return Across(vertical, bar, pt) ? l.PartAt(Along(vertical, bar, pt)) : ScrollBarPart::None;
    };
    const ScrollBarLayout pressed = layout();
    const ScrollBarPart part = partAt(pressed, start);
    if (part == ScrollBarPart::None)
        return;
    // The position travels with the thumb codes only; the others carry 0.
    const UINT message = vertical ? WM_VSCROLL : WM_HSCROLL;
    auto send = [&](int code, int pos) {
        SendMessage(notify, message, (WPARAM)code, (LPARAM)(DWORD)MAKELONG(pos, control));
    };
    const HWND captor = control ? control : barWindow;
    SetCapture(captor);
    // The thumb keeps the grip the press took on it; back where it was drawn
    // it stands for the position it had.
    const int grab = Along(vertical, bar, start) - pressed.thumbAt;
    const int startPos = GetScrollPos(barWindow, barKind);
    int thumbPos = startPos;
    auto dragTo = [&](POINT pt) {
        const int thumbStart = Along(vertical, bar, pt) - grab;
        thumbPos = thumbStart == pressed.thumbAt ? startPos : pressed.PositionAt(thumbStart);
    };
    // A press on the thumb tracks from where it stands.
    if (part == ScrollBarPart::Thumb) {
        send(SB_THUMBTRACK, thumbPos);
    } else {
        send(ScrollCodeOf(part), 0);
        SetTimer(captor, kRepeatTimer, kFirstRepeat, nullptr);
    }
    POINT at = start;
    MSG msg;
    while (StillTracking(captor) && NextMessage(&msg)) {
        if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP)
            at = ScreenPoint(captor, msg);
        if (msg.message == WM_LBUTTONUP) {
            if (part == ScrollBarPart::Thumb)
                dragTo(at);
            break;
        }
        if (msg.message == WM_MOUSEMOVE && part == ScrollBarPart::Thumb) {
            const int before = thumbPos;
            dragTo(at);
            if (thumbPos != before)
                send(SB_THUMBTRACK, thumbPos);
        } else if (msg.message == WM_TIMER && msg.hwnd == captor && msg.wParam == kRepeatTimer) {
            // Held over the part it started on, it goes on; a page area
            // stops once the thumb has come under the mouse.
            if (partAt(layout(), at) == part)
                send(ScrollCodeOf(part), 0);
            SetTimer(captor, kRepeatTimer, kRepeat, nullptr);
        } else if (msg.message == WM_TIMER) {
            DispatchMessage(&msg);
        }
    }
    // A bar destroyed while held has nothing left to report.
    if (!IsWindow(captor))
        return;
    KillTimer(captor, kRepeatTimer);
    if (GetCapture() == captor)
        ReleaseCapture();
    if (part == ScrollBarPart::Thumb)
        send(SB_THUMBPOSITION, thumbPos);
    send(SB_ENDSCROLL, 0);
}

}  // namespace win16::user
