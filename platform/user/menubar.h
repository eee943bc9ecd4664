// Where a window's menu-bar items lie.
#pragma once

#include <string>
#include <vector>

#include "win16/user.h"

namespace win16::user {

struct MenuBarItem {
    RECT rect{};       // relative to the window's top left corner
    std::string text;  // as shown: without the "&" prefixes
};

// One row from the left of the bar; each item is its text plus a blank on
// either side.
std::vector<MenuBarItem> MenuBarLayout(HWND hwnd);

}  // namespace win16::user
