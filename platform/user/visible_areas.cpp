/*
 * Works out which part of each window's client area shows on the screen and marks for painting
 * what a change has uncovered. One VisibleAreas is built before the change and one after;
 * InvalidateUncovered compares the two, window by window. The bitsSaved flag runs beside this:
 * SaveBitsUnder sets it for a top-level window, and DiscardSavedBits drops it once something below
 * that window changes.
 */
#include "visible_areas.h"

#include "user_state.h"
#include "window_ops.h"

namespace win16::user {

namespace {

const Window& TopLevelAncestor(const Window& w)
{
    const Window* at = &w;
    while (at->hwnd != DesktopHandle() && !IsTopLevel(*at))
        at = FindWindowRecord(at->parent);
    return *at;
}

bool Inside(const Window& w, HWND ancestor)
{
    for (const Window* at = &w; at; at = FindWindowRecord(at->parent))
        if (at->hwnd == ancestor)
            return true;
    return false;
}

}  // namespace

VisibleAreas::VisibleAreas(const RECT& area)
{
    if (const Window* desktop = FindWindowRecord(DesktopHandle()))
        Walk(*desktop, Region(area).Intersected(ScreenRect(*desktop)));
}

// A window shows where its parent's client area shows and no sibling above
// it or child of its own lies on the screen.
void VisibleAreas::Walk(const Window& w, const Region& available)
{
    Region client = available.Intersected(ScreenClientRect(w));
    // An icon shows none of its children.
    if (!(w.style & WS_MINIMIZE)) {
        // Children are kept top first, and each one's rectangle is cut from client before the next
        // is looked at. With a client 100 wide and a top child over 0 to 40, a lower sibling over
        // 20 to 60 gets only 40 to 60.
        for (HWND hwnd : w.children) {
            const Window* child = FindWindowRecord(hwnd);
            if (!(child->style & WS_VISIBLE))
                continue;
            const RECT rc = ScreenRect(*child);
            if (!client.Intersects(rc))
                continue;
            Walk(*child, client.Intersected(rc));
            client.Subtract(rc);
        }
    }
    if (!client.Empty())
        m_shown[w.hwnd] = Shown{std::move(client), ClientOrigin(w)};
}

void InvalidateUncovered(const VisibleAreas& before, const VisibleAreas& after, HWND noBits)
{
    for (const auto& [hwnd, now] : after.Windows()) {
        Window* w = FindWindowRecord(hwnd);
        Region exposed = now.client;
        const auto was = before.Windows().find(hwnd);
        if (was != before.Windows().end() && !(noBits && Inside(*w, noBits))) {
            Region kept = was->second.client;
            // Old bits travel with the client origin: if it went from x 10 to x 30, they now lie
            // 20 further right.
            kept.Offset(now.origin.x - was->second.origin.x, now.origin.y - was->second.origin.y);
            exposed.Subtract(kept);
        }
        if (exposed.Empty())
            continue;
        DiscardSavedBits(*w, exposed);
        const RECT bounds = exposed.Bounds();
        const RECT inClient{(SHORT)(bounds.left - now.origin.x), (SHORT)(bounds.top - now.origin.y),
                            (SHORT)(bounds.right - now.origin.x), (SHORT)(bounds.bottom - now.origin.y)};
        InvalidateOwnArea(*w, inClient);
    }
    PaintDesktopNow();
}

void SaveBitsUnder(Window& w)
{
    w.bitsSaved = IsTopLevel(w) && (w.cls->wc.style & CS_SAVEBITS) && IsShowing(w);
}

void DiscardSavedBits(const Window& changed, const Region& region)
{
    const Window* desktop = FindWindowRecord(DesktopHandle());
    const Window& top = TopLevelAncestor(changed);
    // Top first, so the loop meets just the windows above the changed one.
    for (HWND hwnd : desktop->children) {
        if (hwnd == top.hwnd)
            return;  // the rest lie below what changed
        Window* above = FindWindowRecord(hwnd);
        if (above->bitsSaved && region.Intersects(ScreenRect(*above)))
            above->bitsSaved = false;
    }
}

}  // namespace win16::user
