// Window and client rectangles, coordinates, SetWindowPos and its friends.
#include <algorithm>

#include "frame.h"
#include "metrics.h"
#include "user_state.h"
#include "visible_areas.h"
#include "window_ops.h"

namespace win16::user {

void CalcClientRect(Window& w, bool sendMessage)
{
    const HWND hwnd = w.hwnd;
    RECT rc = w.rect;
    if (sendMessage) {
        SendMessage(hwnd, WM_NCCALCSIZE, FALSE, (LPARAM)&rc);
        Window* again = FindWindowRecord(hwnd);
        if (!again)
            return;
        again->client = RECT{(SHORT)(rc.left - again->rect.left), (SHORT)(rc.top - again->rect.top),
                             (SHORT)(rc.right - again->rect.left), (SHORT)(rc.bottom - again->rect.top)};
        return;
    }
    if (w.style & WS_MINIMIZE)
        rc = w.rect;
    else
        rc = ClientFromWindow(w.rect, w.style, w.exStyle, HasMenuBar(w.style, w.idOrMenu));
    w.client = RECT{(SHORT)(rc.left - w.rect.left), (SHORT)(rc.top - w.rect.top), (SHORT)(rc.right - w.rect.left),
                    (SHORT)(rc.bottom - w.rect.top)};
}

namespace {

bool IsOwnedBy(const Window& w, HWND owner)
{
    for (const Window* o = FindWindowRecord(w.owner); o; o = FindWindowRecord(o->owner))
        if (o->hwnd == owner)
            return true;
    return false;
}

// Visible windows owned by w keep their places right above it, in their order.
void BringOwnedAlong(const Window& w)
{
    Window* parent = FindWindowRecord(w.parent);
    if (!parent || !IsTopLevel(w))
        return;
    auto& list = parent->children;
    std::vector<HWND> owned;
    for (HWND h : list) {
        const Window* o = FindWindowRecord(h);
        if (IsOwnedBy(*o, w.hwnd) && (o->style & WS_VISIBLE) && IsTopmost(*o) == IsTopmost(w))
            owned.push_back(h);
    }
    if (owned.empty())
        return;
    std::erase_if(list, [&](HWND h) { return std::find(owned.begin(), owned.end(), h) != owned.end(); });
    list.insert(std::find(list.begin(), list.end(), w.hwnd), owned.begin(), owned.end());
    Reindex(*parent);
}

void ApplyZOrder(Window& w, HWND after, bool withOwned)
{
    if (after == HWND_TOPMOST) {
        if (IsTopLevel(w))
            w.exStyle |= WS_EX_TOPMOST;
        LinkWindow(w, HWND_TOP);
    } else if (after == HWND_NOTOPMOST) {
        w.exStyle &= ~WS_EX_TOPMOST;
        LinkWindow(w, HWND_TOP);
    } else if (after == HWND_TOP || after == HWND_BOTTOM) {
        LinkWindow(w, after);
    } else {
        const Window* other = FindWindowRecord(after);
        if (!other || other->parent != w.parent)
            return;
        // Placed after a window of the other group, a window joins that group.
        if (IsTopLevel(w)) {
            if (IsTopmost(*other))
                w.exStyle |= WS_EX_TOPMOST;
            else
                w.exStyle &= ~WS_EX_TOPMOST;
        }
        LinkWindow(w, after);
    }
    if (withOwned)
        BringOwnedAlong(w);
}

// Whether placing w after `after` would move any sibling or change w's
// group: tried on the list and undone.
bool ZOrderWouldChange(Window& w, HWND after, bool withOwned)
{
    Window* parent = FindWindowRecord(w.parent);
    if (!parent || after == w.hwnd)
        return false;
    const std::vector<HWND> order = parent->children;
    const DWORD exStyle = w.exStyle;
    ApplyZOrder(w, after, withOwned);
    const bool changed = parent->children != order || w.exStyle != exStyle;
    parent->children = order;
    Reindex(*parent);
    w.exStyle = exStyle;
    return changed;
}

// Flags that say what does not change, added as Windows adds them.
void FixupFlags(Window& w, WINDOWPOS& pos)
{
    const int width = w.rect.right - w.rect.left, height = w.rect.bottom - w.rect.top;
    if (pos.flags & SWP_NOSIZE) {
        pos.cx = (SHORT)width;
        pos.cy = (SHORT)height;
    } else if (pos.cx == width && pos.cy == height) {
        pos.flags |= SWP_NOSIZE;
    }
    if (pos.flags & SWP_NOMOVE) {
        pos.x = w.rect.left;
        pos.y = w.rect.top;
    } else if (pos.x == w.rect.left && pos.y == w.rect.top) {
        pos.flags |= SWP_NOMOVE;
    }
    if (!(w.style & WS_VISIBLE) && (pos.flags & SWP_HIDEWINDOW))
        pos.flags &= ~SWP_HIDEWINDOW;
    if (!(pos.flags & SWP_NOZORDER) &&
        !ZOrderWouldChange(w, pos.hwndInsertAfter, !(pos.flags & SWP_NOOWNERZORDER)))
        pos.flags |= SWP_NOZORDER;
}

// What the change shows again, below the window and in it, is painted again.
void RepaintAfterChange(HWND hwnd, UINT flags, const RECT& oldClient, const RECT& changed, const VisibleAreas& before)
{
    Window& w = *FindWindowRecord(hwnd);
    const bool moved = !(flags & SWP_NOMOVE) || !(flags & SWP_NOSIZE);
    // The bits under a window that keeps them come back when it hides.
    const bool restoreBits = w.bitsSaved && (flags & SWP_HIDEWINDOW) && !moved;
    if (moved || (flags & SWP_HIDEWINDOW))
        w.bitsSaved = false;
    const bool showing = IsShowing(w);
    if (showing)
        DiscardSavedBits(w, Region(ScreenRect(w)));
    if (flags & SWP_NOREDRAW)
        return;
    const int oldWidth = oldClient.right - oldClient.left, oldHeight = oldClient.bottom - oldClient.top;
    const bool widthChanged = w.client.right - w.client.left != oldWidth;
    const bool heightChanged = w.client.bottom - w.client.top != oldHeight;
    const UINT classStyle = w.cls->wc.style;
    if (showing && (flags & SWP_SHOWWINDOW))
        InvalidateTree(w);
    else if (showing && ((flags & SWP_FRAMECHANGED) || (widthChanged && (classStyle & CS_HREDRAW)) ||
                         (heightChanged && (classStyle & CS_VREDRAW))))
        InvalidateWindow(w, nullptr, true);
    if (showing && (flags & SWP_SHOWWINDOW))
        SaveBitsUnder(w);
    // Last, as the desktop paints at once.
    if (!restoreBits && (showing || !before.Windows().empty()))
        InvalidateUncovered(before, VisibleAreas(changed), (flags & SWP_NOCOPYBITS) ? hwnd : 0);
}

// The frame of a window drawn at once where it shows anew, and with inside
// those of the windows shown in it.
void PaintFrames(HWND hwnd, bool inside)
{
    SendMessage(hwnd, WM_NCPAINT, 1, 0);
    const Window* w = FindWindowRecord(hwnd);
    if (!inside || !w)
        return;
    const std::vector<HWND> children = w->children;
    for (HWND child : children)
        if (const Window* c = FindWindowRecord(child); c && (c->style & WS_VISIBLE))
            PaintFrames(child, true);
}

}  // namespace

BOOL PlaceWindow(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags, HiddenActive hidden)
{
    Window* w = FindWindowRecord(hwnd);
    if (!w || hwnd == DesktopHandle())
        return FALSE;
    if ((w->style & WS_CHILD) && (insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST))
        insertAfter = HWND_TOP;
    WINDOWPOS pos{hwnd, insertAfter, (SHORT)x, (SHORT)y, (SHORT)std::max(cx, 0), (SHORT)std::max(cy, 0),
                  (UINT)(flags & 0x03FF)};
    FixupFlags(*w, pos);
    SendMessage(hwnd, WM_WINDOWPOSCHANGING, 0, (LPARAM)&pos);
    if (!(w = FindWindowRecord(hwnd)))
        return FALSE;
    FixupFlags(*w, pos);

    // A show of a window already visible keeps its flag in the record and does nothing.
    const UINT effect = (w->style & WS_VISIBLE) ? pos.flags & ~SWP_SHOWWINDOW : pos.flags;
    const RECT oldClient = w->client;
    const RECT oldRect = w->rect;
    const RECT oldScreen = ScreenRect(*w);
    const POINT parentOrigin{(SHORT)(oldScreen.left - oldRect.left), (SHORT)(oldScreen.top - oldRect.top)};
    const RECT newScreen =
        (effect & SWP_NOMOVE) && (effect & SWP_NOSIZE)
            ? oldScreen
            : RECT{(SHORT)(parentOrigin.x + pos.x), (SHORT)(parentOrigin.y + pos.y),
                   (SHORT)(parentOrigin.x + pos.x + pos.cx), (SHORT)(parentOrigin.y + pos.y + pos.cy)};
    // Only where the window was and will be can others show or hide.
    const RECT changed{std::min(oldScreen.left, newScreen.left), std::min(oldScreen.top, newScreen.top),
                       std::max(oldScreen.right, newScreen.right), std::max(oldScreen.bottom, newScreen.bottom)};
    const UINT unchanged = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER;
    const bool changes = (effect & unchanged) != unchanged ||
                         (effect & (SWP_SHOWWINDOW | SWP_HIDEWINDOW | SWP_FRAMECHANGED));
    const bool wasShowing = changes && IsShowing(*w);
    const VisibleAreas before(wasShowing ? changed : RECT{});
    if (wasShowing)
        DiscardSavedBits(*w, Region(oldScreen));

    if (!(effect & SWP_NOMOVE) || !(effect & SWP_NOSIZE))
        w->rect = RECT{pos.x, pos.y, (SHORT)(pos.x + pos.cx), (SHORT)(pos.y + pos.cy)};
    if (!(effect & SWP_NOSIZE) || (effect & SWP_FRAMECHANGED)) {
        NCCALCSIZE_PARAMS params{};
        params.rgrc[0] = w->rect;
        params.rgrc[1] = oldRect;
        params.rgrc[2] = RECT{(SHORT)(oldRect.left + oldClient.left), (SHORT)(oldRect.top + oldClient.top),
                              (SHORT)(oldRect.left + oldClient.right), (SHORT)(oldRect.top + oldClient.bottom)};
        params.lppos = &pos;
        SendMessage(hwnd, WM_NCCALCSIZE, TRUE, (LPARAM)&params);
        if (!(w = FindWindowRecord(hwnd)))
            return FALSE;
        const RECT& c = params.rgrc[0];
        w->client = RECT{(SHORT)(c.left - w->rect.left), (SHORT)(c.top - w->rect.top), (SHORT)(c.right - w->rect.left),
                         (SHORT)(c.bottom - w->rect.top)};
    }
    if (!(effect & SWP_NOZORDER))
        ApplyZOrder(*w, pos.hwndInsertAfter, !(effect & SWP_NOOWNERZORDER));
    if (effect & SWP_SHOWWINDOW)
        w->style |= WS_VISIBLE;
    if (effect & SWP_HIDEWINDOW)
        w->style &= ~WS_VISIBLE;
    if (changes) {
        RepaintAfterChange(hwnd, effect, oldClient, changed, before);
        if (!(w = FindWindowRecord(hwnd)))
            return TRUE;
    }
    // A hide activates nothing: the window is deactivated after
    // WM_WINDOWPOSCHANGED, or ShowWindow and DestroyWindow hand it on.
    if (!(effect & (SWP_NOACTIVATE | SWP_HIDEWINDOW)) && (w->style & WS_VISIBLE)) {
        if (w->style & WS_CHILD)
            SendMessage(hwnd, WM_CHILDACTIVATE, 0, 0);
        else if (State()->active != hwnd)
            ActivateWindow(hwnd);
        if (!(w = FindWindowRecord(hwnd)))
            return TRUE;
    }
    const bool sized = !(effect & SWP_NOSIZE);
    if (!(effect & SWP_NOREDRAW) && IsShowing(*w) && (sized || (effect & (SWP_SHOWWINDOW | SWP_FRAMECHANGED)))) {
        // Shown anew, or drawn anew without its old bits, it brings the frames inside along.
        PaintFrames(hwnd, (effect & (SWP_SHOWWINDOW | SWP_NOCOPYBITS)) != 0);
        if (!(w = FindWindowRecord(hwnd)))
            return TRUE;
    }
    const POINT clientWas{(SHORT)(oldRect.left + oldClient.left), (SHORT)(oldRect.top + oldClient.top)};
    if (w->rect.left + w->client.left == clientWas.x && w->rect.top + w->client.top == clientWas.y)
        pos.flags |= kSwpNoClientMove;
    if (w->client.right - w->client.left == oldClient.right - oldClient.left &&
        w->client.bottom - w->client.top == oldClient.bottom - oldClient.top)
        pos.flags |= kSwpNoClientSize;
    const bool deactivate = (effect & SWP_HIDEWINDOW) && !(effect & SWP_NOACTIVATE) &&
                            hidden == HiddenActive::Deactivate && State()->active == hwnd;
    SendMessage(hwnd, WM_WINDOWPOSCHANGED, 0, (LPARAM)&pos);
    // The active window hidden stops being active; no other window takes over.
    if (deactivate && FindWindowRecord(hwnd) && State()->active == hwnd)
        ActivateWindow(0);
    return TRUE;
}

}  // namespace win16::user

using namespace win16;
using namespace win16::user;

BOOL WINAPI SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    return PlaceWindow(hwnd, insertAfter, x, y, cx, cy, flags, HiddenActive::Deactivate);
}

BOOL WINAPI MoveWindow(HWND hwnd, int x, int y, int cx, int cy, BOOL repaint)
{
    return SetWindowPos(hwnd, 0, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL WINAPI BringWindowToTop(HWND hwnd)
{
    return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void WINAPI GetWindowRect(HWND hwnd, RECT FAR* rc)
{
    const Window* w = FindWindowRecord(hwnd);
    if (w && rc)
        *rc = ScreenRect(*w);
}

void WINAPI GetClientRect(HWND hwnd, RECT FAR* rc)
{
    const Window* w = FindWindowRecord(hwnd);
    if (w && rc)
        *rc = RECT{0, 0, (SHORT)(w->client.right - w->client.left), (SHORT)(w->client.bottom - w->client.top)};
}

void WINAPI ClientToScreen(HWND hwnd, POINT FAR* pt)
{
    const Window* w = FindWindowRecord(hwnd);
    if (!w || !pt)
        return;
    const POINT o = ClientOrigin(*w);
    pt->x = (SHORT)(pt->x + o.x);
    pt->y = (SHORT)(pt->y + o.y);
}

void WINAPI ScreenToClient(HWND hwnd, POINT FAR* pt)
{
    const Window* w = FindWindowRecord(hwnd);
    if (!w || !pt)
        return;
    const POINT o = ClientOrigin(*w);
    pt->x = (SHORT)(pt->x - o.x);
    pt->y = (SHORT)(pt->y - o.y);
}

void WINAPI MapWindowPoints(HWND from, HWND to, POINT FAR* pts, UINT count)
{
    if (!pts)
        return;
    const Window* a = from ? FindWindowRecord(from) : nullptr;
    const Window* b = to ? FindWindowRecord(to) : nullptr;
    if ((from && !a) || (to && !b))
        return;
    const POINT oa = a ? ClientOrigin(*a) : POINT{0, 0};
    const POINT ob = b ? ClientOrigin(*b) : POINT{0, 0};
    for (UINT i = 0; i < count; ++i) {
        pts[i].x = (SHORT)(pts[i].x + oa.x - ob.x);
        pts[i].y = (SHORT)(pts[i].y + oa.y - ob.y);
    }
}

void WINAPI AdjustWindowRectEx(RECT FAR* rc, LONG style, BOOL menu, DWORD exStyle)
{
    if (!rc)
        return;
    // The frame without the window scroll bars, as Windows computes it.
    const DWORD frameStyle = (DWORD)style & ~(WS_VSCROLL | WS_HSCROLL);
    const RECT probe{0, 0, 1000, 1000};
    const RECT client = ClientFromWindow(probe, frameStyle, exStyle, menu != 0);
    rc->left = (SHORT)(rc->left - client.left);
    rc->top = (SHORT)(rc->top - client.top);
    rc->right = (SHORT)(rc->right + (probe.right - client.right));
    rc->bottom = (SHORT)(rc->bottom + (probe.bottom - client.bottom));
}

void WINAPI AdjustWindowRect(RECT FAR* rc, LONG style, BOOL menu) { AdjustWindowRectEx(rc, style, menu, 0); }
