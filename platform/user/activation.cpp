// The active window, the focus and the capture.
#include "hooks.h"
#include "metrics.h"
#include "user_state.h"
#include "window_ops.h"

namespace win16::user {

namespace {

bool IsMinimized(HWND hwnd)
{
    const Window* w = FindWindowRecord(hwnd);
    return w && (w->style & WS_MINIMIZE);
}

void SendActivateApp(HTASK task, BOOL active, HTASK other)
{
    // The handles are collected first because each message runs application code that may create
    // or destroy windows and so change the list of children. For the same reason each handle is
    // looked up again before its message.
    std::vector<HWND> targets;
    for (HWND hwnd : FindWindowRecord(DesktopHandle())->children)
        if (FindWindowRecord(hwnd)->task == task)
            targets.push_back(hwnd);
    for (HWND hwnd : targets)
        if (FindWindowRecord(hwnd))
            SendMessage(hwnd, WM_ACTIVATEAPP, (WPARAM)active, (LPARAM)other);
}

// True when no visible sibling of the same topmost state comes earlier in the list. With a topmost
// T followed by visible ordinary windows A and B, A is first and B is not. The window must exist
// and have a parent.
bool IsFirstVisible(HWND hwnd)
{
    const Window* w = FindWindowRecord(hwnd);
    for (HWND sibling : FindWindowRecord(w->parent)->children) {
        const Window* s = FindWindowRecord(sibling);
        if (sibling == hwnd)
            return true;
        // Topmost windows stay above a window that is not.
        if ((s->style & WS_VISIBLE) && (IsTopmost(*s) == IsTopmost(*w)))
            return false;
    }
    return true;
}

}  // namespace

// Passing 0 leaves no window active. Messages and hooks here run application code that may destroy
// windows or activate another one, so the state is tested again between steps and the rest is
// dropped once a later activation has won.
void ActivateWindow(HWND hwnd, WORD how)
{
    UserState* state = State();
    const HWND previous = state->active;
    if (previous == hwnd)
        return;
    if (hwnd) {
        // The hook may refuse the change, or activate a window itself; in that case this request
        // gives way to the hook's choice.
        CBTACTIVATESTRUCT cbt{how == WA_CLICKACTIVE, previous};
        if (CbtPrevents(HCBT_ACTIVATE, hwnd, (LPARAM)&cbt) || state->active != previous)
            return;
    }
    const Window* prevWindow = FindWindowRecord(previous);
    // Copied now because the messages below may destroy the previous window, while its task is
    // still needed for the comparison further down.
    const HTASK prevTask = prevWindow ? prevWindow->task : 0;
    const Window* next = FindWindowRecord(hwnd);
    const HTASK nextTask = next ? next->task : 0;
    if (prevWindow) {
        SendMessage(previous, WM_NCACTIVATE, FALSE, 0);
        if (FindWindowRecord(previous))
            SendMessage(previous, WM_ACTIVATE, WA_INACTIVE, (LPARAM)(DWORD)MAKELONG(hwnd, IsMinimized(previous)));
    }
    // A window destroyed during the deactivation messages can't become active, so the call then
    // goes on as if 0 had been asked for.
    state->active = FindWindowRecord(hwnd) ? hwnd : 0;
    if (next && next->owner)
        if (Window* owner = FindWindowRecord(next->owner))
            owner->lastActivePopup = hwnd;
    if (!state->active) {
        // The application losing the activation hears of it before its focus goes.
        if (prevTask)
            SendActivateApp(prevTask, FALSE, 0);
        // A handler of WM_ACTIVATEAPP may have activated a window meanwhile, and its focus must
        // then be left alone.
        if (state->focus && !state->active)
            SetFocus(0);
        return;
    }
    // The active window comes to the top of the visible windows.
    if (!IsFirstVisible(hwnd))
        SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Moving between two windows of one task sends no WM_ACTIVATEAPP. Otherwise the losing task
    // hears first, and each side is given the other's task.
    if (prevTask != nextTask) {
        if (prevTask)
            SendActivateApp(prevTask, FALSE, nextTask);
        SendActivateApp(nextTask, TRUE, prevTask);
    }
    if (!FindWindowRecord(hwnd) || state->active != hwnd)
        return;
    SendMessage(hwnd, WM_NCACTIVATE, TRUE, 0);
    if (FindWindowRecord(hwnd) && state->active == hwnd)
        SendMessage(hwnd, WM_ACTIVATE, how, (LPARAM)(DWORD)MAKELONG(FindWindowRecord(previous) ? previous : 0,
                                                                          IsMinimized(hwnd)));
    // An active icon takes no focus, and no other window keeps it.
    if (state->active == hwnd && IsMinimized(hwnd) && state->focus && TopLevelOf(state->focus) != hwnd)
        SetFocus(0);
}

// Prefers the owner of the leaving window, then takes the first usable window in the desktop's
// order. With no candidate, leavingMayStay keeps the activation unchanged; otherwise nothing stays
// active.
void ActivateOtherWindow(HWND leaving, bool leavingMayStay)
{
    UserState* state = State();
    const Window* w = FindWindowRecord(leaving);
    HWND candidate = 0;
    // Not a window that goes with the one leaving: one it owns.
    auto ownedByLeaving = [&](const Window& o) {
        // Follows the whole chain of owners: if A owns B and B owns C, then neither B nor C may
        // take over from A.
        for (const Window* up = FindWindowRecord(o.owner); up; up = FindWindowRecord(up->owner))
            if (up->hwnd == leaving)
                return true;
        return false;
    };
    auto usable = [&](HWND h) {
        const Window* o = FindWindowRecord(h);
        return o && h != leaving && (o->style & WS_VISIBLE) && !(o->style & WS_DISABLED) &&
               o->cls->name != metrics::kIconTitleClass && !ownedByLeaving(*o);
    };
    if (w && w->owner && usable(w->owner))
        candidate = w->owner;
    if (!candidate)
        for (HWND h : FindWindowRecord(state->desktop)->children)
            if (usable(h)) {
                candidate = h;
                break;
            }
    if (candidate)
        ActivateWindow(candidate);
    else if (!leavingMayStay)
        ActivateWindow(0);
}

void GiveFocusBack(HWND hwnd)
{
    const Window* w = FindWindowRecord(hwnd);
    if (!w)
        return;
    const Window* last = FindWindowRecord(w->lastFocus);
    // The remembered window may have been destroyed, moved elsewhere, hidden or disabled since it
    // had the focus; the top window itself then takes it.
    const bool lastUsable = last && IsChild(hwnd, last->hwnd) && IsShowing(*last) && !(last->style & WS_DISABLED);
    SetFocus(lastUsable ? last->hwnd : hwnd);
}

}  // namespace win16::user

using namespace win16::user;

HWND WINAPI SetActiveWindow(HWND hwnd)
{
    UserState* state = State();
    Window* w = FindWindowRecord(hwnd);
    if (!state || !w || (w->style & WS_CHILD))
        return 0;
    // Returned even if a hook stops the change, so the result doesn't tell whether the activation
    // took place.
    const HWND previous = state->active;
    ActivateWindow(hwnd);
    return previous;
}

HWND WINAPI GetActiveWindow(void)
{
    UserState* state = State();
    return state ? state->active : 0;
}

HWND WINAPI SetFocus(HWND hwnd)
{
    UserState* state = State();
    if (!state)
        return 0;
    const HWND previous = state->focus;
    if (hwnd) {
        Window* w = FindWindowRecord(hwnd);
        if (!w || (w->style & WS_DISABLED))
            return 0;
        if (hwnd == previous)
            return previous;
        if (CbtPrevents(HCBT_SETFOCUS, hwnd, previous) || !FindWindowRecord(hwnd))
            return 0;
        // Focus inside an inactive top-level window activates it first.
        const HWND top = TopLevelOf(hwnd);
        if (top && top != state->active) {
            ActivateWindow(top);
            if (!FindWindowRecord(hwnd))
                return 0;
            // Handling the activation may already have put the focus here, and going on would send
            // its focus messages a second time.
            if (state->focus == hwnd)
                return previous;
        }
    }
    // Read again because activation may have moved the focus. If it went from A to B on the way to
    // C, B gets WM_KILLFOCUS while the caller still gets A.
    const HWND losing = state->focus;
    // Stored before the messages, so that a handler calling GetFocus sees the new window.
    state->focus = hwnd;
    // GiveFocusBack reads this to restore the focus within the top-level window.
    if (Window* top = FindWindowRecord(TopLevelOf(hwnd)))
        top->lastFocus = hwnd;
    if (losing && FindWindowRecord(losing))
        SendMessage(losing, WM_KILLFOCUS, hwnd, 0);
    // The WM_KILLFOCUS handler may have moved the focus or destroyed this window, and WM_SETFOCUS
    // is then left out.
    if (hwnd && state->focus == hwnd && FindWindowRecord(hwnd))
        SendMessage(hwnd, WM_SETFOCUS, losing, 0);
    return previous;
}

HWND WINAPI GetFocus(void)
{
    UserState* state = State();
    return state ? state->focus : 0;
}

HWND WINAPI SetCapture(HWND hwnd)
{
    UserState* state = State();
    // A handle with no window leaves the current capture in place; ReleaseCapture is what ends it.
    if (!state || !FindWindowRecord(hwnd))
        return 0;
    const HWND previous = state->capture;
    state->capture = hwnd;
    return previous;
}

void WINAPI ReleaseCapture(void)
{
    if (UserState* state = State())
        state->capture = 0;
}

HWND WINAPI GetCapture(void)
{
    UserState* state = State();
    return state ? state->capture : 0;
}

HWND WINAPI GetLastActivePopup(HWND hwnd)
{
    const Window* w = FindWindowRecord(hwnd);
    if (!w)
        return 0;
    // The popup it owns that was active last, while it is still its and shown.
    const Window* popup = FindWindowRecord(w->lastActivePopup);
    if (popup && popup->owner == hwnd && (popup->style & WS_VISIBLE))
        return popup->hwnd;
    // Without such a popup the answer is the window itself, so 0 means only that the window
    // doesn't exist.
    return hwnd;
}
