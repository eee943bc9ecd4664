// GetSystemMenu: each window's own copy of the standard system menu.
#include "user/menus.h"
#include "user/menus_store.h"
#include "windows.h"

namespace win16 {

// Makes no copy, unlike GetSystemMenu: a window without one of its own gets the store's standard
// menu, so check whose menu it is before changing the result.
HMENU SystemMenuOf(HWND hwnd)
{
    MenuStore* store = MenuStore::Get();
    if (!store || !IsWindow(hwnd) || !(GetWindowLong(hwnd, GWL_STYLE) & WS_SYSMENU))
        return 0;
    const HMENU copy = store->SystemMenuCopy(hwnd);
    return copy ? copy : store->StandardSystemMenu();
}

// A maximised window with a sizing frame and both boxes gets Restore and Minimize enabled, and
// Move, Size and Maximize grayed.
void EnableSystemItems(HMENU menu, DWORD style)
{
    const bool iconic = style & WS_MINIMIZE, zoomed = style & WS_MAXIMIZE;
    auto enable = [menu](UINT command, bool on) {
        EnableMenuItem(menu, command, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
    };
    enable(SC_RESTORE, iconic || zoomed);
    enable(SC_MOVE, !zoomed);
    enable(SC_SIZE, (style & WS_THICKFRAME) && !iconic && !zoomed);
    enable(SC_MINIMIZE, (style & WS_MINIMIZEBOX) && !iconic);
    enable(SC_MAXIMIZE, (style & WS_MAXIMIZEBOX) && !zoomed);
}

void ForgetWindowMenus(HWND hwnd)
{
    if (MenuStore* store = MenuStore::Get())
        store->DropSystemMenuCopy(hwnd);
}

}  // namespace win16

HMENU WINAPI GetSystemMenu(HWND hwnd, BOOL revert)
{
    win16::MenuStore* store = win16::MenuStore::Get();
    if (!store || !IsWindow(hwnd))
        return 0;
    // Windows destroyed since the last call leave their copies here.
    store->DropCopiesOfDeadWindows([](HWND h) { return IsWindow(h) != FALSE; });
    // With the copy dropped, SystemMenuOf falls back to the standard menu; a later call without
    // revert builds a fresh copy.
    if (revert) {
        store->DropSystemMenuCopy(hwnd);
        return 0;
    }
    if (!(GetWindowLong(hwnd, GWL_STYLE) & WS_SYSMENU))
        return 0;
    if (const HMENU copy = store->SystemMenuCopy(hwnd))
        return copy;
    // Linked to the window only after its items are in, so later calls return this same handle
    // with the program's changes kept.
    const HMENU copy = store->Add(true);
    if (!copy)
        return 0;
    win16::AppendStandardSystemItems(copy);
    store->SetSystemMenuCopy(hwnd, copy);
    return copy;
}
