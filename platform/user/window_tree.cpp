// The window tree: parents, owners, siblings in z-order, and searches.
#include <algorithm>
#include <strings.h>

#include "frame.h"
#include "user_state.h"
#include "window_ops.h"

using namespace win16;
using namespace win16::user;

namespace {

bool Contains(const RECT& rc, POINT pt)
{
    return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

// The deepest visible, enabled-or-not window at a screen point below parent
// (whose client area starts at parentOrigin on the screen), among its
// children from position 'from' in z-order.
HWND ChildAt(const Window& parent, POINT parentOrigin, POINT screen, bool skipDisabled, size_t from = 0)
{
    for (size_t i = from; i < parent.children.size(); ++i) {
        const HWND hwnd = parent.children[i];
        const Window* w = FindWindowRecord(hwnd);
        if (!(w->style & WS_VISIBLE))
            continue;
        const POINT origin = WindowOriginIn(parentOrigin, *w);
        if (!Contains(ScreenRectAt(origin, *w), screen))
            continue;
        if (skipDisabled && (w->style & WS_DISABLED))
            return hwnd;
        const POINT clientOrigin = ClientOriginAt(origin, *w);
        if (Contains(ScreenClientRectAt(clientOrigin, *w), screen) && !(w->style & WS_MINIMIZE))
            if (HWND deeper = ChildAt(*w, clientOrigin, screen, skipDisabled))
                return deeper;
        return hwnd;
    }
    return 0;
}

bool EnumTree(const Window& parent, WNDENUMPROC proc, LPARAM lParam)
{
    const std::vector<HWND> children = parent.children;
    for (HWND hwnd : children) {
        if (!FindWindowRecord(hwnd))
            continue;
        if (!proc(hwnd, lParam))
            return false;
        if (const Window* w = FindWindowRecord(hwnd))
            if (!EnumTree(*w, proc, lParam))
                return false;
    }
    return true;
}

}  // namespace

HWND WINAPI GetDesktopWindow(void) { return DesktopHandle(); }

BOOL WINAPI IsWindow(HWND hwnd) { return FindWindowRecord(hwnd) ? TRUE : FALSE; }

BOOL WINAPI IsChild(HWND parent, HWND hwnd)
{
    const Window* w = FindWindowRecord(hwnd);
    while (w && (w->style & WS_CHILD)) {
        if (w->parent == parent)
            return TRUE;
        w = FindWindowRecord(w->parent);
    }
    return FALSE;
}

HWND WINAPI GetParent(HWND hwnd)
{
    const Window* w = FindWindowRecord(hwnd);
    if (!w)
        return 0;
    // A child's parent, a top-level window's owner.
    return (w->style & WS_CHILD) ? w->parent : w->owner;
}

HWND WINAPI SetParent(HWND hwnd, HWND parent)
{
    Window* w = FindWindowRecord(hwnd);
    const HWND newParent = parent ? parent : DesktopHandle();
    Window* p = FindWindowRecord(newParent);
    if (!w || !p || hwnd == DesktopHandle() || IsChild(hwnd, newParent) || hwnd == newParent)
        return 0;
    const HWND old = w->parent;
    const RECT oldScreen = ScreenRect(*w);
    const POINT place{w->rect.left, w->rect.top};
    const bool showing = IsShowing(*w);
    UnlinkWindow(*w);
    w->parent = newParent;
    LinkWindow(*w, HWND_TOP);
    if (!(w->style & WS_VISIBLE))
        return old;
    // Still where it was on the screen, the window moves to the same place
    // in its new parent; the old parent shows again where it was.
    const UINT activate = (w->style & WS_CHILD) ? 0 : SWP_NOACTIVATE;
    const POINT origin = ClientOrigin(*p);
    w->rect = RECT{(SHORT)(oldScreen.left - origin.x), (SHORT)(oldScreen.top - origin.y),
                   (SHORT)(oldScreen.right - origin.x), (SHORT)(oldScreen.bottom - origin.y)};
    if (Window* o = FindWindowRecord(old); o && showing) {
        const POINT oldOrigin = ClientOrigin(*o);
        const RECT was{(SHORT)(oldScreen.left - oldOrigin.x), (SHORT)(oldScreen.top - oldOrigin.y),
                       (SHORT)(oldScreen.right - oldOrigin.x), (SHORT)(oldScreen.bottom - oldOrigin.y)};
        InvalidateRect(old, &was, TRUE);
    }
    SetWindowPos(hwnd, 0, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | activate);
    return old;
}

HWND WINAPI GetWindow(HWND hwnd, UINT cmd)
{
    const UserState* state = State();
    if (!state)
        return 0;
    // The steps of a walk come from the flat links, which hold 0 for a
    // window that is gone.
    if (cmd == GW_HWNDNEXT || cmd == GW_CHILD) {
        const size_t at = HandleTable<Window>::IndexIn(hwnd, UserState::kFirstWindow, UserState::kWindowStep);
        if (at >= UserState::kWindowSlots)
            return 0;
        return cmd == GW_HWNDNEXT ? state->links[at].below : state->links[at].child;
    }
    const Window* w = state->windows.Find(hwnd);
    if (!w)
        return 0;
    if (cmd == GW_OWNER)
        return w->owner;
    const Window* parent = FindWindowRecord(w->parent);
    if (!parent)
        return 0;
    const auto& list = parent->children;
    const size_t at = w->zIndex;
    switch (cmd) {
    case GW_HWNDFIRST:
        return list.front();
    case GW_HWNDLAST:
        return list.back();
    case GW_HWNDPREV:
        return at > 0 ? list[at - 1] : 0;
    default:
        return 0;
    }
}

HWND WINAPI GetTopWindow(HWND hwnd) { return GetWindow(hwnd ? hwnd : DesktopHandle(), GW_CHILD); }

HWND WINAPI GetNextWindow(HWND hwnd, UINT cmd)
{
    return (cmd == GW_HWNDNEXT || cmd == GW_HWNDPREV) ? GetWindow(hwnd, cmd) : 0;
}

HWND WINAPI FindWindow(LPCSTR className, LPCSTR windowName)
{
    UserState* state = State();
    if (!state)
        return 0;
    for (HWND hwnd : FindWindowRecord(state->desktop)->children) {
        const Window* w = FindWindowRecord(hwnd);
        if (className) {
            const bool match = IS_INTRESOURCE(className) ? w->cls->atom == (ATOM)(std::uintptr_t)className
                                                         : strcasecmp(w->cls->name.c_str(), className) == 0;
            if (!match)
                continue;
        }
        if (windowName && w->text != windowName)
            continue;
        return hwnd;
    }
    return 0;
}

HWND WINAPI WindowFromPoint(POINT pt)
{
    const Window* desktop = FindWindowRecord(DesktopHandle());
    return desktop ? ChildAt(*desktop, ClientOrigin(*desktop), pt, true) : 0;
}

namespace win16::user {

HWND WindowBeneath(HWND hwnd, POINT screen)
{
    const Window* w = FindWindowRecord(hwnd);
    const Window* parent = w ? FindWindowRecord(w->parent) : nullptr;
    if (!parent)
        return 0;
    if (HWND below = ChildAt(*parent, ClientOrigin(*parent), screen, true, w->zIndex + 1))
        return below;
    return parent->hwnd == DesktopHandle() ? 0 : parent->hwnd;
}

}  // namespace win16::user

HWND WINAPI ChildWindowFromPoint(HWND parent, POINT pt)
{
    const Window* p = FindWindowRecord(parent);
    if (!p)
        return 0;
    POINT screen = pt;
    ClientToScreen(parent, &screen);
    if (!Contains(ScreenRect(*p), screen))
        return 0;
    for (HWND hwnd : p->children) {
        const Window* w = FindWindowRecord(hwnd);
        if (Contains(ScreenRect(*w), screen))
            return hwnd;
    }
    return parent;
}

HTASK WINAPI GetWindowTask(HWND hwnd)
{
    const Window* w = FindWindowRecord(hwnd);
    return w ? w->task : 0;
}

BOOL WINAPI EnumWindows(WNDENUMPROC proc, LPARAM lParam)
{
    const Window* desktop = FindWindowRecord(DesktopHandle());
    if (!desktop || !proc)
        return FALSE;
    const std::vector<HWND> tops = desktop->children;
    for (HWND hwnd : tops)
        if (FindWindowRecord(hwnd) && !proc(hwnd, lParam))
            return FALSE;
    return TRUE;
}

BOOL WINAPI EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam)
{
    const Window* p = FindWindowRecord(parent);
    if (!p || !proc)
        return FALSE;
    return EnumTree(*p, proc, lParam) ? TRUE : FALSE;
}
