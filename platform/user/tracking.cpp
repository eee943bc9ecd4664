#include "tracking.h"

#include <algorithm>

#include "hooks.h"
#include "input.h"
#include "metrics.h"
#include "nonclient.h"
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

// The captured loop ends with the button up, a lost capture or a gone window.
bool StillTracking(HWND hwnd) { return IsWindow(hwnd) && GetCapture() == hwnd; }

}  // namespace

bool NextLoopMessage(MSG* msg, int filter)
{
    do {
        if (!GetMessage(msg, 0, 0, 0)) {
            PostQuitMessage((int)msg->wParam);
            return false;
        }
    } while (filter != kNoMessageFilter && CallMsgFilter(msg, filter));
    if (!IsMouse(msg->message) && !(msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST) &&
        msg->message != WM_TIMER) {
        DispatchMessage(msg);
    }
    return true;
}

void TrackCaptionButton(HWND hwnd, int hit)
{
    SetCapture(hwnd);
    // The button shows pushed in while the mouse holds it down over it.
    ShowCaptionButtonPressed(hwnd, hit);
    MSG msg;
    while (StillTracking(hwnd) && NextLoopMessage(&msg, kNoMessageFilter)) {
        if (msg.message != WM_LBUTTONUP && msg.message != WM_MOUSEMOVE)
            continue;
        const POINT pt = ScreenPoint(hwnd, msg);
        const LPARAM at = (LPARAM)(DWORD)MAKELONG(pt.x, pt.y);
        const bool over = (int)(SHORT)SendMessage(hwnd, WM_NCHITTEST, 0, at) == hit;
        if (msg.message == WM_MOUSEMOVE) {
            ShowCaptionButtonPressed(hwnd, over ? hit : 0);
            continue;
        }
        ShowCaptionButtonPressed(hwnd, 0);
        ReleaseCapture();
        if (!over)
            return;
        UINT command = SC_MINIMIZE;
        if (hit == HTMAXBUTTON)
            command = IsZoomed(hwnd) ? SC_RESTORE : SC_MAXIMIZE;
        SendMessage(hwnd, WM_SYSCOMMAND, command, at);
        return;
    }
    ShowCaptionButtonPressed(hwnd, 0);
    if (GetCapture() == hwnd)
        ReleaseCapture();
}

namespace {

// Moving and sizing drag an outline; the window takes it once, at the end.
// The outline is the rectangle the loop started from (or last re-anchored
// at) changed by the cursor's way from the anchor point, along the sides
// that follow it: all four for a move, the pressed border's for a size.
class MoveSizeLoop {
public:
    MoveSizeLoop(HWND hwnd, const Window& w, int hit, TrackBy by)
        : m_hwnd(hwnd), m_move(hit == HTCAPTION), m_by(by), m_start(w.rect), m_origin(w.rect), m_outline(w.rect),
          m_iconic((w.style & WS_MINIMIZE) != 0)
    {
        if (!m_move)
            m_limits = AskMinMaxInfo(hwnd);
        m_left = hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT;
        m_right = hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT;
        m_top = hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT;
        m_bottom = hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT;
    }

    void Run(POINT start)
    {
        m_anchor = start;
        if (m_by == TrackBy::Keyboard) {
            // The cursor goes to the caption's middle for a move, to the
            // window's middle for a size.
            const RECT screen = ScreenRect(*FindWindowRecord(m_hwnd));
            m_anchor = POINT{(SHORT)((screen.left + screen.right) / 2),
                             (SHORT)(m_move && !m_iconic ? screen.top + metrics::kCaptionHeight / 2
                                                         : (screen.top + screen.bottom) / 2)};
            SetCursorPos(m_anchor.x, m_anchor.y);
        }
        const Ending ending = Loop();
        if (GetCapture() == m_hwnd)
            ReleaseCapture();
        if (ending == Ending::Cancelled || !IsWindow(m_hwnd))
            return;
        if (EqualRect(&m_outline, &m_start)) {
            // A click on an icon opens its system menu.
            if (m_iconic && m_by == TrackBy::Mouse)
                SendMessage(m_hwnd, WM_SYSCOMMAND, SC_MOUSEMENU + HTSYSMENU, (LPARAM)(DWORD)MAKELONG(start.x, start.y));
            return;
        }
        // A CBT hook may keep the window where it is.
        RECT landing = m_outline;
        if (CbtPrevents(HCBT_MOVESIZE, m_hwnd, (LPARAM)&landing) || !IsWindow(m_hwnd))
            return;
        if (m_iconic) {
            // An icon keeps its place in the z-order, and its title follows it.
            SetWindowPos(m_hwnd, 0, m_outline.left, m_outline.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            if (Window* w = FindWindowRecord(m_hwnd))
                ShowIconTitle(*w);
            return;
        }
        // One move at the end, brought to the top as it lands.
        SetWindowPos(m_hwnd, HWND_TOP, m_outline.left, m_outline.top, m_outline.right - m_outline.left,
                     m_outline.bottom - m_outline.top, m_move ? SWP_NOSIZE : 0);
    }

private:
    enum class Ending { Done, Cancelled };

    Ending Loop()
    {
        SetCapture(m_hwnd);
        MSG msg;
        while (StillTracking(m_hwnd) && NextLoopMessage(&msg, m_move ? MSGF_MOVE : MSGF_SIZE)) {
            if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
                if (msg.wParam == VK_ESCAPE)
                    return Ending::Cancelled;
                if (msg.wParam == VK_RETURN)
                    return Ending::Done;
                Arrow(msg.wParam);
                continue;
            }
            if (msg.message != WM_MOUSEMOVE && msg.message != WM_LBUTTONUP)
                continue;
            Follow(ScreenPoint(m_hwnd, msg));
            if (msg.message == WM_LBUTTONUP)
                return Ending::Done;
        }
        return Ending::Done;
    }

    bool HasSide() const { return m_move || m_left || m_right || m_top || m_bottom; }

    // A size by keyboard follows no border until a way is given: the sides
    // that way points to, for each axis that has none yet.
    bool PickSides(int dx, int dy)
    {
        bool picked = false;
        if (!m_move && dx && !m_left && !m_right) {
            (dx < 0 ? m_left : m_right) = true;
            picked = true;
        }
        if (!m_move && dy && !m_top && !m_bottom) {
            (dy < 0 ? m_top : m_bottom) = true;
            picked = true;
        }
        return picked;
    }

    // Arrow keys step the cursor; for a size the first arrow of an axis
    // picks the border and puts the cursor on it.
    void Arrow(WPARAM vkey)
    {
        const int dx = vkey == VK_LEFT ? -1 : vkey == VK_RIGHT ? 1 : 0;
        const int dy = vkey == VK_UP ? -1 : vkey == VK_DOWN ? 1 : 0;
        if (!dx && !dy)
            return;
        if (PickSides(dx, dy)) {
            m_origin = m_outline;
            const RECT screen = OutlineOnScreen();
            m_anchor = POINT{(SHORT)(m_left ? screen.left : m_right ? screen.right - 1 : (screen.left + screen.right) / 2),
                             (SHORT)(m_top ? screen.top : m_bottom ? screen.bottom - 1 : (screen.top + screen.bottom) / 2)};
            SetCursorPos(m_anchor.x, m_anchor.y);
            return;
        }
        const POINT at = CursorPosition();
        SetCursorPos(at.x + dx * metrics::kKeyboardTrackStep, at.y + dy * metrics::kKeyboardTrackStep);
        Follow(CursorPosition());
    }

    // The outline in screen coordinates (it is kept in the parent's).
    RECT OutlineOnScreen() const
    {
        const Window* w = FindWindowRecord(m_hwnd);
        const POINT origin = WindowOrigin(*w);
        RECT rc = m_outline;
        OffsetRect(&rc, origin.x - w->rect.left, origin.y - w->rect.top);
        return rc;
    }

    void Follow(POINT pt)
    {
        if (!HasSide() && !PickSides(pt.x - m_anchor.x, pt.y - m_anchor.y))
            return;
        const int dx = pt.x - m_anchor.x, dy = pt.y - m_anchor.y;
        const RECT& o = m_origin;
        m_outline = o;
        if (m_move) {
            OffsetRect(&m_outline, dx, dy);
            return;
        }
        const MINMAXINFO& l = m_limits;
        if (m_left)
            m_outline.left = (SHORT)std::clamp(o.left + dx, o.right - l.ptMaxTrackSize.x, o.right - l.ptMinTrackSize.x);
        if (m_right)
            m_outline.right = (SHORT)std::clamp(o.right + dx, o.left + l.ptMinTrackSize.x, o.left + l.ptMaxTrackSize.x);
        if (m_top)
            m_outline.top = (SHORT)std::clamp(o.top + dy, o.bottom - l.ptMaxTrackSize.y, o.bottom - l.ptMinTrackSize.y);
        if (m_bottom)
            m_outline.bottom =
                (SHORT)std::clamp(o.bottom + dy, o.top + l.ptMinTrackSize.y, o.top + l.ptMaxTrackSize.y);
    }

    HWND m_hwnd;
    bool m_move;
    TrackBy m_by;
    RECT m_start;   // where the window is
    RECT m_origin;  // the outline when the anchor was taken
    RECT m_outline;
    POINT m_anchor{};
    bool m_iconic;
    MINMAXINFO m_limits{};
    bool m_left = false, m_right = false, m_top = false, m_bottom = false;
};

}  // namespace

void TrackMoveSize(HWND hwnd, int hit, POINT start, TrackBy by)
{
    const Window* w = FindWindowRecord(hwnd);
    // A maximised window stays where it is; an icon has no size to change.
    if (!w || (w->style & WS_MAXIMIZE) || ((w->style & WS_MINIMIZE) && hit != HTCAPTION))
        return;
    MoveSizeLoop loop(hwnd, *w, hit, by);
    loop.Run(start);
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
    while (StillTracking(captor) && NextLoopMessage(&msg, MSGF_SCROLLBAR)) {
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
