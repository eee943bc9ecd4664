// ShowWindow: hiding, showing, minimising, maximising and restoring, with the
// icon title windows of minimised top-level windows.
#include <algorithm>

#include "frame.h"
#include "hooks.h"
#include "metrics.h"
#include "user_state.h"
#include "window_ops.h"

namespace win16::user {

namespace {

// The title is the window's own text, so ShowIconTitle changes what is painted here through
// SetWindowText alone.
LRESULT CALLBACK IconTitleProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        char text[metrics::kMaxWindowText + 1];
        GetWindowText(hwnd, text, sizeof text);
        RECT rc;
        GetClientRect(hwnd, &rc);
        DrawText(hdc, text, -1, &rc, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
        EndPaint(hwnd, &ps);
        return 0;
    }
    // A click on the title must not make it the active window.
    if (message == WM_MOUSEACTIVATE)
        return 3;  // MA_NOACTIVATE
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// Registers the class on first use. The caller tests only for zero, so 1 stands for a class that
// is already there, and zero means that registering failed.
ATOM IconTitleClass()
{
    WNDCLASS wc{};
    if (GetClassInfo(0, metrics::kIconTitleClass, &wc))
        return 1;
    wc.style = CS_GLOBALCLASS;
    wc.lpfnWndProc = IconTitleProc;
    // A class background may be a system colour number plus one, which keeps zero free to mean no
    // brush.
    wc.hbrBackground = COLOR_BACKGROUND + 1;
    wc.lpszClassName = metrics::kIconTitleClass;
    return RegisterClass(&wc);
}

// The parent's client area that icons and maximised windows fill.
RECT ParentArea(const Window& w)
{
    // The result starts at 0, 0 because children are placed in their parent's client coordinates.
    // The window's parent must have a record.
    const Window* parent = FindWindowRecord(w.parent);
    return RECT{0, 0, (SHORT)(parent->client.right - parent->client.left),
                (SHORT)(parent->client.bottom - parent->client.top)};
}

// The first icon slot along the bottom that no other icon of the same parent holds.
RECT IconRect(const Window& w)
{
    const RECT area = ParentArea(w);
    const Window* parent = FindWindowRecord(w.parent);
    // The search ends even when the row is full: the last slot that fits is given out although
    // taken, so icons then share it. With a spacing of 72, icons of 32 and an area 640 wide, slot
    // 8 starts at 596, and 596 + 72 passes 640, so no slot beyond it is tried.
    for (int slot = 0;; ++slot) {
        const RECT rc = IconSlot(*parent, slot);
        const int left = rc.left;
        const bool taken = std::any_of(parent->children.begin(), parent->children.end(), [&](HWND h) {
            const Window* o = FindWindowRecord(h);
            // Only an icon exactly on the slot holds it; one that sits elsewhere leaves the slot
            // free. The window itself is passed over, so its own old place does not count as
            // taken.
            return h != w.hwnd && (o->style & WS_MINIMIZE) && o->rect.left == rc.left && o->rect.top == rc.top;
        });
        if (!taken || left + metrics::kIconSpacingX > area.right)
            return rc;
    }
}


bool FocusInside(HWND hwnd)
{
    // Walks from the focus window up through its parents, so the window itself counts as well as
    // its descendants at any depth.
    for (const Window* f = FindWindowRecord(State()->focus); f; f = FindWindowRecord(f->parent))
        if (f->hwnd == hwnd)
            return true;
    return false;
}

// An icon asked whether it may open; FALSE keeps it an icon.
bool QueryOpen(HWND hwnd) { return SendMessage(hwnd, WM_QUERYOPEN, 0, 0) && FindWindowRecord(hwnd); }

// Maximised, a window takes the placement it answers in WM_GETMINMAXINFO.
bool Maximize(HWND hwnd, RECT* out)
{
    // Asking sends a message that may destroy the window, so the record is looked up only
    // afterwards. The callers save normalRect beforehand, as this overwrites no placement but the
    // one in out.
    const MINMAXINFO info = AskMinMaxInfo(hwnd);
    Window* w = FindWindowRecord(hwnd);
    if (!w)
        return false;
    if (w->style & WS_MINIMIZE) {
        w->style &= ~WS_MINIMIZE;
        DestroyIconTitle(*w);
    }
    w->style |= WS_MAXIMIZE;
    *out = RECT{info.ptMaxPosition.x, info.ptMaxPosition.y, (SHORT)(info.ptMaxPosition.x + info.ptMaxSize.x),
                (SHORT)(info.ptMaxPosition.y + info.ptMaxSize.y)};
    return true;
}

// Changes the state bits and gives the rectangle the window takes; false
// when nothing changes.
bool MinMaximize(HWND hwnd, int cmd, RECT* out)
{
    // Only the style bits, the saved placement and the focus change here; the caller must still
    // move the window to the rectangle in out. When the result is false, out is not to be used.
    Window* w = FindWindowRecord(hwnd);
    if (!w)
        return false;
    switch (cmd) {
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        if (w->style & WS_MINIMIZE)
            return false;
        // A maximised window already has its normal placement saved, and its present rectangle is
        // the maximised one, so normalRect is left alone and only the flag remembers to maximise
        // it again.
        if (w->style & WS_MAXIMIZE) {
            w->restoreToMaximized = true;
            w->style &= ~WS_MAXIMIZE;
        } else {
            w->restoreToMaximized = false;
            w->normalRect = w->rect;
        }
        // The bit is set before the focus is taken away, so code that runs during SetFocus already
        // sees an icon.
        w->style |= WS_MINIMIZE;
        if (FocusInside(hwnd))
            SetFocus(0);
        if (Window* again = FindWindowRecord(hwnd))
            *out = IconRect(*again);
        return true;
    case SW_MAXIMIZE:
        if (w->style & WS_MAXIMIZE)
            return false;
        // From the normal state the present rectangle is saved for a later restore. An icon saved
        // its placement earlier, and its present rectangle is only the icon's slot, so it is asked
        // instead whether it may open.
        if (!(w->style & WS_MINIMIZE))
            w->normalRect = w->rect;
        else if (!QueryOpen(hwnd))
            return false;
        return Maximize(hwnd, out);
    default:  // restore
        if (w->style & WS_MINIMIZE) {
            // The window procedure has run by now, so the old pointer is replaced before it is
            // used again.
            if (!QueryOpen(hwnd) || !(w = FindWindowRecord(hwnd)))
                return false;
            if (w->restoreToMaximized) {
                // Maximised again; the normal placement stays as it was.
                w->restoreToMaximized = false;
                return Maximize(hwnd, out);
            }
            w->style &= ~WS_MINIMIZE;
            DestroyIconTitle(*w);
            *out = w->normalRect;
            return true;
        }
        // Reached only when the window is not an icon; a window that is neither minimised nor
        // maximised has nothing to restore.
        if (w->style & WS_MAXIMIZE) {
            w->style &= ~WS_MAXIMIZE;
            *out = w->normalRect;
            return true;
        }
        return false;
    }
}

// WM_SIZE and WM_MOVE that an overlapped window has not had since its creation.
void SendFirstSizeAndMove(HWND hwnd)
{
    Window* w = FindWindowRecord(hwnd);
    if (!w || !w->sizeMovePending)
        return;
    // Cleared before anything is sent, so a handler that calls ShowWindow again does not set off a
    // second pair.
    w->sizeMovePending = false;
    const WPARAM kind = (w->style & WS_MINIMIZE) ? SIZE_MINIMIZED : (w->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED : SIZE_RESTORED;
    SendMessage(hwnd, WM_SIZE, kind,
                (LPARAM)(DWORD)MAKELONG(w->client.right - w->client.left, w->client.bottom - w->client.top));
    // The client rectangle counts from the window's corner, so adding the two gives the client
    // area's origin in the parent, which is what WM_MOVE carries.
    if ((w = FindWindowRecord(hwnd)))
        SendMessage(hwnd, WM_MOVE, 0,
                    (LPARAM)(DWORD)MAKELONG(w->rect.left + w->client.left, w->rect.top + w->client.top));
}

}  // namespace

// Gives a slot in the parent's client coordinates, with the icon and its title line centred
// together in the height of the row. With a spacing of 72 both ways, icons of 32 and text 16 high,
// slot 2 has its left at 144 + 20 = 164 and its top 60 above the bottom.
RECT IconSlot(const Window& parent, int slot)
{
    const int bottom = parent.client.bottom - parent.client.top;
    const int top = bottom - metrics::kIconSpacingY + (metrics::kIconSpacingY - metrics::kIconSize - metrics::kCharHeight) / 2;
    const int left = slot * metrics::kIconSpacingX + (metrics::kIconSpacingX - metrics::kIconSize) / 2;
    return RECT{(SHORT)left, (SHORT)top, (SHORT)(left + metrics::kIconSize), (SHORT)(top + metrics::kIconSize)};
}

// Fills in the defaults and lets the window change them in WM_GETMINMAXINFO. A handle without a
// record gives all zeros and no message is sent.
MINMAXINFO AskMinMaxInfo(HWND hwnd)
{
    MINMAXINFO info{};
    const Window* w = FindWindowRecord(hwnd);
    if (!w)
        return info;
    // Maximised, a window fills its parent's client area with its frame outside.
    const RECT area = ParentArea(*w);
    // With a frame of 4 and a parent area of 640 by 480, the size is 648 by 488 at -4, -4, so the
    // client side of the frame meets the parent's edges.
    const int frame = FrameThickness(FrameOf(w->style, w->exStyle));
    info.ptMaxSize = POINT{(SHORT)(area.right + 2 * frame), (SHORT)(area.bottom + 2 * frame)};
    info.ptMaxPosition = POINT{(SHORT)-frame, (SHORT)-frame};
    info.ptMinTrackSize = POINT{metrics::kMinTrackWidth, metrics::kMinTrackHeight};
    info.ptMaxTrackSize = POINT{(SHORT)(metrics::kScreenWidth + 2 * metrics::kSizingFrame),
                                (SHORT)(metrics::kScreenHeight + 2 * metrics::kSizingFrame)};
    SendMessage(hwnd, WM_GETMINMAXINFO, 0, (LPARAM)&info);
    return info;
}

// Creates the title at the first call and afterwards only renames and moves the same window. It
// does nothing unless the window is top-level, minimised and visible.
void ShowIconTitle(Window& w)
{
    if (!IsTopLevel(w) || !(w.style & WS_MINIMIZE) || !(w.style & WS_VISIBLE))
        return;
    // The handle and the rectangle are copied because creating the title can run other code, after
    // which w may no longer be valid.
    const HWND hwnd = w.hwnd;
    const RECT icon = w.rect;
    const int width = metrics::kIconSpacingX;
    // Centres the title under the icon: an icon at 20 that is 32 wide, with a spacing of 72, gives
    // 20 + 16 - 36 = 0, the left end of its slot.
    const int left = icon.left + metrics::kIconSize / 2 - width / 2;
    if (!w.iconTitle) {
        if (!IconTitleClass())
            return;
        const HWND title = CreateWindowEx(0, metrics::kIconTitleClass, w.text.c_str(), WS_POPUP, left, icon.bottom,
                                          width, metrics::kCharHeight, hwnd, 0, 0, nullptr);
        Window* again = FindWindowRecord(hwnd);
        // The icon's window went away while the title was being made, so nobody is left to own the
        // title and it is destroyed at once.
        if (!again) {
            DestroyWindow(title);
            return;
        }
        again->iconTitle = title;
        // The title joins the task of its icon, whichever task made the call.
        if (Window* t = FindWindowRecord(title))
            t->task = again->task;
    } else {
        SetWindowText(w.iconTitle, w.text.c_str());
        SetWindowPos(w.iconTitle, 0, left, icon.bottom, width, metrics::kCharHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Puts the title directly below its icon in the z-order and shows it without activating it.
    if (Window* again = FindWindowRecord(hwnd))
        if (again->iconTitle)
            SetWindowPos(again->iconTitle, hwnd, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

// Takes the minimised, maximised or normal state without showing or activating the window; neither
// visibility nor WM_SHOWWINDOW is touched.
void TakeCreationState(HWND hwnd, int cmd)
{
    RECT target;
    if (MinMaximize(hwnd, cmd, &target))
        SetWindowPos(hwnd, 0, target.left, target.top, target.right - target.left, target.bottom - target.top,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void DestroyIconTitle(Window& w)
{
    const HWND title = w.iconTitle;
    // The field is cleared before the title is destroyed, so code that runs meanwhile finds no
    // title, and a second call does nothing.
    w.iconTitle = 0;
    if (title)
        DestroyWindow(title);
}

}  // namespace win16::user

using namespace win16::user;

// Returns whether the window was visible before the call, not whether it worked. Hooks, messages,
// placement and focus changes can all run code that destroys the window, so its record is looked
// up again after each such step.
BOOL WINAPI ShowWindow(HWND hwnd, int cmdShow)
{
    Window* w = FindWindowRecord(hwnd);
    if (!w || hwnd == DesktopHandle())
        return FALSE;
    const bool minMax = cmdShow == SW_MINIMIZE || cmdShow == SW_SHOWMINIMIZED || cmdShow == SW_SHOWMINNOACTIVE ||
                        cmdShow == SW_SHOWMAXIMIZED || cmdShow == SW_RESTORE;
    // A hook that refuses stops the call before any state bit changes; the answer is then the
    // visibility as it stands.
    if (minMax && CbtPrevents(HCBT_MINMAX, hwnd, cmdShow))
        return (w = FindWindowRecord(hwnd)) && (w->style & WS_VISIBLE);
    if (!(w = FindWindowRecord(hwnd)))
        return FALSE;
    const bool wasVisible = (w->style & WS_VISIBLE) != 0;
    const bool wasMinimized = (w->style & WS_MINIMIZE) != 0;
    const bool wasActive = State()->active == hwnd;
    UINT flags = 0;
    // Stays the present rectangle unless MinMaximize gives another, and moved tells the two cases
    // apart.
    RECT target = w->rect;
    bool moved = false;
    switch (cmdShow) {
    case SW_HIDE:
        if (!wasVisible)
            return FALSE;
        flags |= SWP_HIDEWINDOW;
        // Hiding a window that is not active must disturb neither the activation nor the order of
        // the others.
        if (!wasActive)
            flags |= SWP_NOACTIVATE | SWP_NOZORDER;
        break;
    case SW_SHOWMINNOACTIVE:
    case SW_MINIMIZE:
        flags |= SWP_NOACTIVATE | SWP_NOZORDER;
        [[fallthrough]];
    case SW_SHOWMINIMIZED:
        flags |= SWP_SHOWWINDOW;
        // False for a window that is already an icon: it is then shown where it is, with no new
        // slot looked for.
        moved = MinMaximize(hwnd, cmdShow, &target);
        break;
    case SW_SHOWMAXIMIZED:
        flags |= SWP_SHOWWINDOW;
        moved = MinMaximize(hwnd, SW_MAXIMIZE, &target);
        break;
    case SW_SHOWNA:
        flags |= SWP_SHOWWINDOW | SWP_NOACTIVATE;
        break;
    case SW_SHOW:
        // Already shown: nothing to do, and the activation stays where it is.
        if (wasVisible)
            return TRUE;
        flags |= SWP_SHOWWINDOW;
        break;
    case SW_SHOWNOACTIVATE:
        flags |= SWP_NOACTIVATE | SWP_NOZORDER;
        [[fallthrough]];
    case SW_SHOWNORMAL:
    case SW_RESTORE:
        flags |= SWP_SHOWWINDOW;
        moved = MinMaximize(hwnd, SW_RESTORE, &target);
        // An icon opening draws itself anew rather than keep the icon's bits.
        if (moved && wasMinimized)
            flags |= SWP_NOCOPYBITS;
        break;
    default:
        return FALSE;
    }
    if (!(w = FindWindowRecord(hwnd)))
        return wasVisible;
    // A new state has another frame, so the frame is worked out again; without one, size and
    // position are kept.
    flags |= moved ? SWP_FRAMECHANGED : SWP_NOSIZE | SWP_NOMOVE;
    if (w->style & WS_CHILD)
        flags |= SWP_NOACTIVATE | SWP_NOZORDER;
    const bool show = cmdShow != SW_HIDE;
    // Sent only when the visibility really changes, and before the window is placed, so the
    // handler still finds the old visibility.
    if (show != wasVisible) {
        SendMessage(hwnd, WM_SHOWWINDOW, (WPARAM)show, 0);
        if (!FindWindowRecord(hwnd))
            return wasVisible;
    }
    // The active window may be hidden here without a successor being chosen; that is done just
    // below.
    PlaceWindow(hwnd, HWND_TOP, target.left, target.top, target.right - target.left, target.bottom - target.top,
                flags, HiddenActive::LeftToCaller);
    if (!(w = FindWindowRecord(hwnd)))
        return wasVisible;
    // The active window hidden, or minimised while another can take over,
    // hands the activation on.
    if (IsTopLevel(*w) && State()->active == hwnd && (cmdShow == SW_HIDE || cmdShow == SW_MINIMIZE)) {
        ActivateOtherWindow(hwnd, cmdShow == SW_MINIMIZE);
        if (!(w = FindWindowRecord(hwnd)))
            return wasVisible;
    }
    // Comes after the placement, so that the first WM_SIZE and WM_MOVE carry the final client
    // area.
    if (show)
        SendFirstSizeAndMove(hwnd);
    if (!(w = FindWindowRecord(hwnd)))
        return wasVisible;
    // A hidden child must not keep the focus, whether it holds it itself or a descendant does. The
    // parent gets it, or nobody when the parent is the desktop.
    if (!show && (w->style & WS_CHILD) && FocusInside(hwnd))
        SetFocus(w->parent == DesktopHandle() ? 0 : w->parent);
    // An active icon that opens has no focus yet: it takes it back.
    else if (wasMinimized && !(w->style & WS_MINIMIZE) && State()->active == hwnd && !FocusInside(hwnd))
        GiveFocusBack(hwnd);
    // The title follows its icon: it is shown or moved with a visible one, and hidden but kept for
    // later use when the window is hidden.
    if ((w = FindWindowRecord(hwnd)) && (w->style & WS_MINIMIZE) && (w->style & WS_VISIBLE))
        ShowIconTitle(*w);
    else if (w && w->iconTitle && !(w->style & WS_VISIBLE))
        ShowWindow(w->iconTitle, SW_HIDE);
    return wasVisible;
}

BOOL WINAPI IsIconic(HWND hwnd)
{
    const Window* w = FindWindowRecord(hwnd);
    return w && (w->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL WINAPI IsZoomed(HWND hwnd)
{
    const Window* w = FindWindowRecord(hwnd);
    return w && (w->style & WS_MAXIMIZE) ? TRUE : FALSE;
}

// The normal rectangle is the one a restore brings back, in the parent's
// client coordinates; the maximised position is the one a maximise gives.
BOOL WINAPI GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement)
{
    const Window* w = FindWindowRecord(hwnd);
    if (!w || !placement)
        return FALSE;
    const bool minimised = w->style & WS_MINIMIZE, maximised = w->style & WS_MAXIMIZE;
    placement->length = sizeof *placement;
    // The flag counts only for an icon, since it tells what opening the icon will do.
    placement->flags = minimised && w->restoreToMaximized ? WPF_RESTORETOMAXIMIZED : 0;
    placement->showCmd = minimised ? SW_SHOWMINIMIZED : maximised ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    placement->ptMinPosition = minimised ? POINT{(SHORT)w->rect.left, (SHORT)w->rect.top} : POINT{-1, -1};
    placement->ptMaxPosition = POINT{-1, -1};
    // In the normal state normalRect may be out of date, as it is written only on leaving that
    // state, so the present rectangle is given.
    placement->rcNormalPosition = minimised || maximised ? w->normalRect : w->rect;
    return TRUE;
}

// Minimises the window and does not destroy it; child windows are refused.
BOOL WINAPI CloseWindow(HWND hwnd)
{
    const Window* w = FindWindowRecord(hwnd);
    if (!w || (w->style & WS_CHILD))
        return FALSE;
    ShowWindow(hwnd, SW_MINIMIZE);
    return TRUE;
}

BOOL WINAPI OpenIcon(HWND hwnd)
{
    if (!IsIconic(hwnd))
        return FALSE;
    // The window may refuse in WM_QUERYOPEN and stay an icon; TRUE says only that it was an icon
    // when asked.
    ShowWindow(hwnd, SW_SHOWNORMAL);
    return TRUE;
}
