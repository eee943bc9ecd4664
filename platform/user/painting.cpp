// Update regions, WM_PAINT, BeginPaint/EndPaint and window DCs.
#include <algorithm>

#include "gdi/gdi.h"
#include "user_state.h"
#include "visible_areas.h"
#include "window_ops.h"

namespace win16::user {

namespace {

RECT ClientArea(const Window& w)
{
    return RECT{0, 0, (SHORT)(w.client.right - w.client.left), (SHORT)(w.client.bottom - w.client.top)};
}

// Shrinks rc to bounds and tells whether anything is left. After false, rc may have its edges
// crossed and must not be used as an area. Edges that merely touch count as empty.
bool Clip(RECT& rc, const RECT& bounds)
{
    rc.left = std::max(rc.left, bounds.left);
    rc.top = std::max(rc.top, bounds.top);
    rc.right = std::min(rc.right, bounds.right);
    rc.bottom = std::min(rc.bottom, bounds.bottom);
    return rc.left < rc.right && rc.top < rc.bottom;
}

void Union(RECT& into, const RECT& rc)
{
    into.left = std::min(into.left, rc.left);
    into.top = std::min(into.top, rc.top);
    into.right = std::max(into.right, rc.right);
    into.bottom = std::max(into.bottom, rc.bottom);
}

// Adds area (client coordinates, inside the client area) to the update region.
void AddToUpdate(Window& w, const RECT& area, bool erase)
{
    // The update region is one bounding rectangle: {0,0,10,10} joined with {50,50,60,60} becomes
    // {0,0,60,60}. With nothing pending, w.update is stale and must be replaced, not joined.
    if (w.updatePending)
        Union(w.update, area);
    else
        w.update = area;
    SetUpdatePending(w, true);
    // Once asked for, an erase stays pending even if a later call does not want one.
    w.erasePending = w.erasePending || erase;
}

}  // namespace

// Marks part of the client area, or the whole of it for a null rc, and passes the area down to the
// children it overlaps. Each level checks IsShowing again, so a hidden child stops the descent.
void InvalidateWindow(Window& w, const RECT* rc, bool erase)
{
    if (!IsShowing(w))
        return;
    RECT area = rc ? *rc : ClientArea(w);
    if (!Clip(area, ClientArea(w)))
        return;
    AddToUpdate(w, area, erase);
    // What lies below a window that keeps the screen under it changes.
    const POINT origin = ClientOrigin(w);
    DiscardSavedBits(w, Region(RECT{(SHORT)(area.left + origin.x), (SHORT)(area.top + origin.y),
                                    (SHORT)(area.right + origin.x), (SHORT)(area.bottom + origin.y)}));
    // Without WS_CLIPCHILDREN the children under the area need painting too.
    if (w.style & WS_CLIPCHILDREN)
        return;
    for (HWND hwnd : w.children) {
        Window* child = FindWindowRecord(hwnd);
        // A child's rect is relative to this client area and its client is relative to its own
        // window, so both are subtracted. With area.left 50, rect.left 30 and client.left 2, the
        // child sees 18.
        RECT inChild{(SHORT)(area.left - child->rect.left - child->client.left),
                     (SHORT)(area.top - child->rect.top - child->client.top),
                     (SHORT)(area.right - child->rect.left - child->client.left),
                     (SHORT)(area.bottom - child->rect.top - child->client.top)};
        if (Clip(inChild, ClientArea(*child)))
            InvalidateWindow(*child, &inChild, erase);
    }
}

// Unlike InvalidateWindow, leaves the children and the saved bits alone, and asks for an erase in
// each case.
void InvalidateOwnArea(Window& w, const RECT& rc)
{
    RECT area = rc;
    if (IsShowing(w) && Clip(area, ClientArea(w)))
        AddToUpdate(w, area, true);
}

void PaintDesktopNow()
{
    const HWND desktop = DesktopHandle();
    const Window* w = FindWindowRecord(desktop);
    if (w && w->updatePending)
        SendMessage(desktop, WM_PAINT, 0, 0);
}

// Walks the children itself because InvalidateWindow stops at a window with WS_CLIPCHILDREN. A
// child reached both ways just has its areas joined.
void InvalidateTree(Window& w)
{
    InvalidateWindow(w, nullptr, true);
    for (HWND hwnd : w.children)
        if (Window* child = FindWindowRecord(hwnd); child && (child->style & WS_VISIBLE))
            InvalidateTree(*child);
}

}  // namespace win16::user

using namespace win16;
using namespace win16::user;

void WINAPI InvalidateRect(HWND hwnd, const RECT FAR* rc, BOOL erase)
{
    UserState* state = State();
    if (!state)
        return;
    if (!hwnd) {
        // The whole screen: every window, erased.
        state->windows.ForEach([](HWND, Window& w) { InvalidateWindow(w, nullptr, true); });
        PaintDesktopNow();
        return;
    }
    if (Window* w = FindWindowRecord(hwnd))
        InvalidateWindow(*w, rc, erase != 0);
    // The desktop gets its WM_PAINT at once, while other windows keep theirs pending.
    if (hwnd == DesktopHandle())
        PaintDesktopNow();
}

void WINAPI ValidateRect(HWND hwnd, const RECT FAR* rc)
{
    Window* w = FindWindowRecord(hwnd);
    if (!w || !w->updatePending)
        return;
    if (rc) {
        // With {10,10,50,50} pending, {0,0,50,50} clears it, but {10,10,50,40} leaves it whole, as
        // the remainder is not cut out.
        const RECT& u = w->update;
        // Only a rectangle that covers the update region empties it.
        if (!(rc->left <= u.left && rc->top <= u.top && rc->right >= u.right && rc->bottom >= u.bottom))
            return;
    }
    SetUpdatePending(*w, false);
    w->erasePending = false;
}

BOOL WINAPI GetUpdateRect(HWND hwnd, RECT FAR* rc, BOOL erase)
{
    Window* w = FindWindowRecord(hwnd);
    if (!w)
        return FALSE;
    if (rc)
        *rc = w->updatePending ? w->update : RECT{0, 0, 0, 0};
    if (erase && w->updatePending && w->erasePending) {
        HDC hdc = GetDC(hwnd);
        const BOOL erased = (BOOL)SendMessage(hwnd, WM_ERASEBKGND, hdc, 0);
        ReleaseDC(hwnd, hdc);
        // The handler may have destroyed the window, so the old pointer cannot be used. A zero
        // answer leaves the erase pending for BeginPaint.
        if ((w = FindWindowRecord(hwnd)) && erased)
            w->erasePending = false;
    }
    return (w = FindWindowRecord(hwnd)) && w->updatePending;
}

void WINAPI UpdateWindow(HWND hwnd)
{
    Window* w = FindWindowRecord(hwnd);
    if (!w)
        return;
    if (w->updatePending)
        SendMessage(hwnd, WM_PAINT, 0, 0);
    if (!(w = FindWindowRecord(hwnd)))
        return;
    // Painting can create or destroy windows, so the walk uses a copy of the list. A handle that
    // has died meanwhile is not found and does nothing.
    const std::vector<HWND> children = w->children;
    for (HWND child : children)
        UpdateWindow(child);
}

HDC WINAPI BeginPaint(HWND hwnd, PAINTSTRUCT FAR* ps)
{
    Window* w = FindWindowRecord(hwnd);
    if (!w || !ps)
        return 0;
    *ps = PAINTSTRUCT{};
    // Copied before the pending state is cleared. Without an update the DC gets an empty clip, so
    // drawing is confined to what was invalid.
    const RECT paint = w->updatePending ? w->update : RECT{0, 0, 0, 0};
    const bool erase = w->updatePending && w->erasePending;
    // Cleared before WM_ERASEBKGND is sent, so an area invalidated by that handler counts as a new
    // update and is not lost.
    SetUpdatePending(*w, false);
    w->erasePending = false;
    // What lies in the painted area is drawn again now.
    if (erase)
        w->drawn.ClearInside(paint);
    const HDC hdc = gdi::OpenDisplayDC(&w->drawn, POINT{0, 0}, paint);
    ps->hdc = hdc;
    ps->rcPaint = paint;
    ps->fErase = TRUE;
    if (erase && hdc) {
        // A handler that returns 0 did not erase, and fErase then tells the caller to do it.
        ps->fErase = SendMessage(hwnd, WM_ERASEBKGND, hdc, 0) ? FALSE : TRUE;
    }
    return hdc;
}

// Just closes the DC, as BeginPaint has already emptied the update region.
void WINAPI EndPaint(HWND hwnd, const PAINTSTRUCT FAR* ps)
{
    (void)hwnd;
    if (ps)
        gdi::CloseDisplayDC(ps->hdc);
}

HDC WINAPI GetDC(HWND hwnd)
{
    Window* w = FindWindowRecord(hwnd ? hwnd : DesktopHandle());
    if (!w)
        return 0;
    return gdi::OpenDisplayDC(&w->drawn, POINT{0, 0}, ClientArea(*w));
}

HDC WINAPI GetWindowDC(HWND hwnd)
{
    Window* w = FindWindowRecord(hwnd ? hwnd : DesktopHandle());
    if (!w)
        return 0;
    const SHORT width = (SHORT)(w->rect.right - w->rect.left), height = (SHORT)(w->rect.bottom - w->rect.top);
    // Drawing is recorded in client coordinates, so the window's corner lies at a negative offset.
    // With client.left 4 and a width of 200, the DC spans -4 to 196.
    const POINT origin{(SHORT)-w->client.left, (SHORT)-w->client.top};
    return gdi::OpenDisplayDC(&w->drawn, origin,
                              RECT{origin.x, origin.y, (SHORT)(origin.x + width), (SHORT)(origin.y + height)});
}

int WINAPI ReleaseDC(HWND hwnd, HDC hdc)
{
    (void)hwnd;
    return gdi::CloseDisplayDC(hdc) ? 1 : 0;
}
