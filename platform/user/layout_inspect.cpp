// The host's view of where the parts that gestures work on lie.
#include <algorithm>

#include "desktop/layout.h"
#include "frame.h"
#include "gdi/rects.h"
#include "menubar.h"
#include "metrics.h"
#include "scrollbar_layout.h"
#include "user_state.h"

using namespace win16;
using namespace win16::user;

namespace {

FrameParts PartsOfRecord(const Window& w)
{
    return PartsOf(w.rect.right - w.rect.left, w.rect.bottom - w.rect.top, w.style, w.exStyle,
                   HasMenuBar(w.style, w.idOrMenu), w.client);
}

// The stretch of bar from along = from to along = to, across the whole bar.
RECT Stretch(const RECT& bar, bool vertical, int from, int to)
{
    if (to <= from)
        return RECT{};
    if (vertical)
        return RECT{bar.left, (SHORT)(bar.top + from), bar.right, (SHORT)(bar.top + to)};
    return RECT{(SHORT)(bar.left + from), bar.top, (SHORT)(bar.left + to), bar.bottom};
}

struct BarPlace {
    RECT bar{};
    bool vertical = false;
    HWND barWindow = 0;
    int kind = SB_CTL;
};

std::optional<BarPlace> PlaceOf(HWND hwnd, int kind)
{
    const Window* w = FindWindowRecord(hwnd);
    if (!w)
        return std::nullopt;
    BarPlace place;
    place.barWindow = hwnd;
    place.kind = kind;
    if (kind == SB_CTL) {
        if (!w->cls || lstrcmpi(w->cls->name.c_str(), "ScrollBar") != 0)
            return std::nullopt;
        place.vertical = (w->style & SBS_VERT) != 0;
        place.bar = ScreenClientRect(*w);
        return place;
    }
    const FrameParts parts = PartsOfRecord(*w);
    const RECT& bar = kind == SB_VERT ? parts.vscroll : parts.hscroll;
    if (IsRectEmpty(&bar))
        return std::nullopt;
    place.vertical = kind == SB_VERT;
    place.bar = Offset(bar, WindowOrigin(*w));
    return place;
}

ScrollBarLayout LayoutOf(const BarPlace& place)
{
    const int length = place.vertical ? place.bar.bottom - place.bar.top : place.bar.right - place.bar.left;
    return ScrollBarLayout::OfBar(place.barWindow, place.kind, length);
}

}  // namespace

namespace desktop {

FrameLayout FrameLayoutOf(HWND hwnd)
{
    FrameLayout layout;
    const Window* w = FindWindowRecord(hwnd);
    if (!w)
        return layout;
    const FrameParts parts = PartsOfRecord(*w);
    const POINT origin = WindowOrigin(*w);
    layout.caption = Offset(parts.caption, origin);
    layout.sysMenu = Offset(parts.sysMenu, origin);
    layout.minButton = Offset(parts.minButton, origin);
    layout.maxButton = Offset(parts.maxButton, origin);
    layout.menuBar = Offset(parts.menuBar, origin);
    return layout;
}

std::vector<RECT> MenuBarItems(HWND hwnd)
{
    std::vector<RECT> items;
    const Window* w = FindWindowRecord(hwnd);
    if (!w)
        return items;
    for (const MenuBarItem& item : MenuBarLayout(hwnd))
        items.push_back(Offset(item.rect, WindowOrigin(*w)));
    return items;
}

std::vector<OpenPopupMenu> OpenPopupMenus()
{
    std::vector<OpenPopupMenu> menus;
    const Window* root = FindWindowRecord(DesktopHandle());
    if (!root)
        return menus;
    for (HWND child : root->children) {
        const Window* w = FindWindowRecord(child);
        if (!w || !w->cls || w->cls->name != metrics::kMenuClass || !(w->style & WS_VISIBLE))
            continue;
        OpenPopupMenu menu;
        menu.window = child;
        menu.menu = (HMENU)GetWindowWord(child, 0);
        const int count = GetMenuItemCount(menu.menu);
        const RECT client = ScreenClientRect(*w);
        // Every item is one row of the same height.
        const int height = count > 0 ? (client.bottom - client.top) / count : 0;
        for (int i = 0; i < count; ++i)
            menu.items.push_back(RECT{client.left, (SHORT)(client.top + i * height), client.right,
                                      (SHORT)(client.top + (i + 1) * height)});
        menus.push_back(std::move(menu));
    }
    return menus;
}

std::optional<ScrollBarView> ScrollBarOf(HWND hwnd, int bar)
{
    const std::optional<BarPlace> place = PlaceOf(hwnd, bar);
    if (!place)
        return std::nullopt;
    const ScrollBarLayout layout = LayoutOf(*place);
    ScrollBarView view;
    view.vertical = place->vertical;
    view.bar = place->bar;
    view.lineUp = Stretch(place->bar, place->vertical, 0, layout.arrow);
    view.lineDown = Stretch(place->bar, place->vertical, layout.length - layout.arrow, layout.length);
    if (layout.hasThumb) {
        view.pageUp = Stretch(place->bar, place->vertical, layout.arrow, layout.thumbAt);
        view.thumb = Stretch(place->bar, place->vertical, layout.thumbAt, layout.thumbAt + layout.thumb);
        view.pageDown = Stretch(place->bar, place->vertical, layout.thumbAt + layout.thumb, layout.length - layout.arrow);
    }
    return view;
}

int ScrollPositionAt(HWND hwnd, int bar, int thumbStart)
{
    const std::optional<BarPlace> place = PlaceOf(hwnd, bar);
    return place ? LayoutOf(*place).PositionAt(thumbStart) : 0;
}

}  // namespace desktop
