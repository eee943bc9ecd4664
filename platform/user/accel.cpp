// LoadAccelerators and TranslateAccelerator.
#include <optional>

#include "kernel/module_registry.h"
#include "user/accel_table.h"
#include "user/menus.h"
#include "windows.h"

namespace win16 {

namespace {

// The accelerator's command is posted, with 1 in lParam's high word to tell it
// from a menu's (0) and a control's (its handle).
constexpr LPARAM kFromAccelerator = MAKELPARAM(0, 1);

KeyModifiers CurrentModifiers()
{
    return {GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_MENU) < 0};
}

// The popup of a menu bar that holds the command, with its position in the bar.
struct PopupOf {
    HMENU popup = 0;
    int position = 0;
};
std::optional<PopupOf> PopupHolding(HMENU bar, UINT command)
{
    const Menu* menu = FindMenu(bar);
    if (!menu)
        return std::nullopt;
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItem& item = menu->items[i];
        if ((item.flags & MF_POPUP) && LocateMenuItem(item.popup, command, MF_BYCOMMAND))
            return PopupOf{item.popup, (int)i};
    }
    return std::nullopt;
}

bool Disabled(HMENU menu, UINT command)
{
    return GetMenuState(menu, command, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED);
}

// As though the user opened the menu that holds the command: the application
// may update it before its state is looked at.
void InitMenuFor(HWND hwnd, HMENU menu, UINT command, bool system)
{
    SendMessage(hwnd, WM_INITMENU, menu, 0);
    if (system) {
        SendMessage(hwnd, WM_INITMENUPOPUP, menu, MAKELPARAM(0, TRUE));
    } else if (auto popup = PopupHolding(menu, command)) {
        SendMessage(hwnd, WM_INITMENUPOPUP, popup->popup, MAKELPARAM(popup->position, FALSE));
    }
}

}  // namespace

}  // namespace win16

HACCEL WINAPI LoadAccelerators(HINSTANCE h, LPCSTR name)
{
    win16::AccelStore* store = win16::AccelStore::Get();
    win16::ResourceData resource;
    if (!store || !win16::FindResourceData(h, RT_ACCELERATOR, name, &resource))
        return 0;
    auto entries = win16::ReadAccelResource(resource.data, resource.size);
    return entries ? store->Share(std::move(*entries)) : 0;
}

int WINAPI TranslateAccelerator(HWND hwnd, HACCEL accel, MSG FAR* msg)
{
    win16::AccelStore* store = win16::AccelStore::Get();
    const win16::AccelTable* table = store ? store->Find(accel) : nullptr;
    if (!table || !msg || !IsWindow(hwnd))
        return 0;
    auto entry = table->Match(msg->message, msg->wParam, win16::CurrentModifiers());
    if (!entry)
        return 0;
    const UINT command = entry->command;
    // A disabled window, or one whose input is captured, takes no accelerator.
    if (!IsWindowEnabled(hwnd) || GetCapture())
        return TRUE;
    const HMENU menu = (GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD) ? 0 : GetMenu(hwnd);
    if (menu && win16::LocateMenuItem(menu, command, MF_BYCOMMAND)) {
        // A command of the window's menu: not while minimised, and not when the menu disables it.
        if (IsIconic(hwnd))
            return TRUE;
        win16::InitMenuFor(hwnd, menu, command, false);
        if (!IsWindow(hwnd) || win16::Disabled(menu, command))
            return TRUE;
        PostMessage(hwnd, WM_COMMAND, (WPARAM)command, win16::kFromAccelerator);
        return TRUE;
    }
    const HMENU systemMenu = win16::SystemMenuOf(hwnd);
    if (systemMenu && win16::LocateMenuItem(systemMenu, command, MF_BYCOMMAND)) {
        win16::InitMenuFor(hwnd, systemMenu, command, true);
        if (!IsWindow(hwnd) || win16::Disabled(systemMenu, command))
            return TRUE;
        PostMessage(hwnd, WM_SYSCOMMAND, (WPARAM)command, win16::kFromAccelerator);
        return TRUE;
    }
    // In no menu: the command goes even to a minimised window.
    PostMessage(hwnd, WM_COMMAND, (WPARAM)command, win16::kFromAccelerator);
    return TRUE;
}
