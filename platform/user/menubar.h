// Where a window's menu-bar items lie.
#pragma once

#include <string>
#include <vector>

#include "win16/user.h"

namespace win16::user {

// The system's bitmaps a bar can show: a maximised MDI child's system-menu
// box and restore button, merged into its frame's bar. Their stand-in
// handles are what the items hold.
enum class MenuBarGlyph { None, SystemBox, RestoreButton };
inline const LPCSTR kSystemBoxBitmap = (LPCSTR)1;
inline const LPCSTR kRestoreButtonBitmap = (LPCSTR)2;

struct MenuBarItem {
    RECT rect{};       // relative to the window's top left corner
    std::string text;  // as shown: without the "&" prefixes
    MenuBarGlyph glyph = MenuBarGlyph::None;
};

// One row from the left of the bar; each item is its text plus a blank on
// either side, a bitmap as wide as a caption button; MF_HELP and the items
// after it at the right end.
std::vector<MenuBarItem> MenuBarLayout(HWND hwnd);

}  // namespace win16::user
