// Where a user finds what gestures work on: the parts of a window's frame,
// its menu bar's items, the popup menus open now and the parts of a scroll
// bar, all in screen coordinates as they are now. Not Windows API.
#pragma once

#include <optional>
#include <vector>

#include "win16/types.h"

namespace desktop {

// Parts a window lacks are empty rectangles.
struct FrameLayout {
    RECT caption{};
    RECT sysMenu{};
    RECT minButton{};
    RECT maxButton{};
    RECT menuBar{};
};
FrameLayout FrameLayoutOf(HWND hwnd);

// The window's menu-bar items, in menu order.
std::vector<RECT> MenuBarItems(HWND hwnd);

struct OpenPopupMenu {
    HWND window = 0;
    HMENU menu = 0;
    std::vector<RECT> items;  // in menu order
};
// The popup menus on the screen, the one on top first.
std::vector<OpenPopupMenu> OpenPopupMenus();

struct ScrollBarView {
    bool vertical = false;
    RECT bar{};
    RECT lineUp{};    // left arrow of a horizontal bar
    RECT pageUp{};    // empty when the bar shows no thumb, or the thumb is at that end
    RECT thumb{};     // empty when the bar shows no thumb
    RECT pageDown{};
    RECT lineDown{};
};
// bar: SB_HORZ or SB_VERT of a window that shows that bar, SB_CTL of a
// scroll-bar control; nothing when there is no such bar.
std::optional<ScrollBarView> ScrollBarOf(HWND hwnd, int bar);
// The position a thumb dragged so that it starts this many pixels from the
// bar's start stands for.
int ScrollPositionAt(HWND hwnd, int bar, int thumbStart);

}  // namespace desktop
