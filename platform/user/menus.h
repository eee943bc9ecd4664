// Menus as data: what the menu functions keep, for the parts of USER that draw
// and track menus (menu bars, system menus, accelerators).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "win16/types.h"

namespace win16 {

struct MenuItem {
    UINT flags = 0;     // MF_ item flags as GetMenuState reports them
    UINT id = 0;        // command id; for a popup item, the popup's handle
    HMENU popup = 0;    // the popup an MF_POPUP item opens
    std::string text;   // the text of a string item
    DWORD data = 0;     // bitmap handle or owner-draw data of other items
};

struct Menu {
    bool isPopup = false;
    std::vector<MenuItem> items;
};

// The menu of a handle; null for no menu.
Menu* FindMenu(HMENU menu);

// An item found by position (MF_BYPOSITION) or by command, the latter searched
// depth first through the popups as Windows does.
struct MenuItemPlace {
    HMENU menu = 0;
    std::size_t index = 0;
    MenuItem& Item() const { return FindMenu(menu)->items[index]; }
};
std::optional<MenuItemPlace> LocateMenuItem(HMENU menu, UINT position, UINT byFlags);

// The system menu a window shows: its own copy once GetSystemMenu made one,
// otherwise the shared standard one. 0 for a window without WS_SYSMENU.
HMENU SystemMenuOf(HWND hwnd);

// The system menu offers what a window of STYLE's state allows, as Windows
// sets it each time the menu opens.
void EnableSystemItems(HMENU menu, DWORD style);
// Destroys the window's system-menu copy; the window system calls this when
// the window is destroyed.
void ForgetWindowMenus(HWND hwnd);

}  // namespace win16
