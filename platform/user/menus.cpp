// The menu functions of USER: menus as data, one HMENU per menu bar or popup.
#include "user/menus.h"

#include <algorithm>
#include <cstring>

#include "user/menus_store.h"
#include "windows.h"

namespace win16 {

namespace {

// The flags an item keeps; the rest of a flags argument says how to find or change it.
constexpr UINT kItemFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_BITMAP | MF_POPUP | MF_MENUBARBREAK |
                            MF_MENUBREAK | MF_OWNERDRAW | MF_USECHECKBITMAPS | MF_SEPARATOR | MF_HELP;
// Returned by GetMenuState and GetMenuItemID when no item matches; GetMenuItemID also gives it for
// a popup item.
constexpr UINT kNotFound = 0xFFFF;
constexpr UINT kAppendPosition = 0xFFFF;

// Descends into a popup before looking at its later siblings, so the first match in that order
// wins when an id occurs twice. The result names the menu that directly holds the item, which may
// be a nested popup rather than the handle passed in.
std::optional<MenuItemPlace> FindByCommand(HMENU handle, UINT id, int depth)
{
    constexpr int kMaxDepth = 64;  // a popup that holds itself must not recurse forever
    Menu* menu = FindMenu(handle);
    if (!menu || depth > kMaxDepth)
        return std::nullopt;
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItem& item = menu->items[i];
        // A popup item's id is its popup's handle, so a search for that number finds the popup
        // item itself. Separators carry id 0 and match a search for 0.
        if (item.id == id)
            return MenuItemPlace{handle, i};
        if (item.flags & MF_POPUP)
            if (auto found = FindByCommand(item.popup, id, depth + 1))
                return found;
    }
    return std::nullopt;
}

// An item as AppendMenu, InsertMenu and ModifyMenu describe it; false when a
// popup item names no menu.
bool MakeItem(UINT flags, UINT idNewItem, LPCSTR newItem, MenuItem& item)
{
    item = MenuItem{};
    item.flags = flags & kItemFlags;
    if (item.flags & MF_POPUP) {
        if (!FindMenu((HMENU)idNewItem))
            return false;
        item.popup = (HMENU)idNewItem;
    }
    item.id = idNewItem;
    // A separator wins over the other kinds: with MF_POPUP also set, the handle must still name a
    // menu to get this far, but the item then drops it.
    if (item.flags & MF_SEPARATOR) {
        item.id = 0;
        item.flags &= ~(UINT)MF_POPUP;
        item.popup = 0;
    } else if (item.flags & (MF_BITMAP | MF_OWNERDRAW)) {
        // The pointer's value is kept and not read as a string: for these items it stands for a
        // bitmap handle or owner-draw data.
        item.data = (DWORD)(std::uintptr_t)newItem;
    } else if (newItem) {
        item.text = newItem;
    }
    return true;
}

// The item is built before its place is sought, so a bad popup handle or an unmatched position
// leaves the menu as it was.
bool Insert(HMENU handle, UINT position, UINT flags, UINT idNewItem, LPCSTR newItem)
{
    Menu* menu = FindMenu(handle);
    if (!menu)
        return false;
    MenuItem item;
    if (!MakeItem(flags, idNewItem, newItem, item))
        return false;
    // LocateMenuItem refuses an index equal to the item count, so appending is handled first. With
    // 3 items, position 7 puts the new item at index 3. By command there is no such fallback: an
    // unknown id fails.
    if ((flags & MF_BYPOSITION) && (position == kAppendPosition || position >= menu->items.size())) {
        menu->items.push_back(std::move(item));
        return true;
    }
    auto place = LocateMenuItem(handle, position, flags);
    if (!place)
        return false;
    // A command may have been found in a nested popup; the new item then goes into that popup,
    // ahead of the match, and not into the menu the caller named.
    auto& items = FindMenu(place->menu)->items;
    items.insert(items.begin() + (std::ptrdiff_t)place->index, std::move(item));
    return true;
}

bool Remove(HMENU handle, UINT position, UINT flags, bool destroyPopup)
{
    auto place = LocateMenuItem(handle, position, flags);
    if (!place)
        return false;
    auto& items = FindMenu(place->menu)->items;
    // Copied because the erase invalidates references to the element, while its popup handle is
    // still needed afterwards.
    const MenuItem removed = items[place->index];
    items.erase(items.begin() + (std::ptrdiff_t)place->index);
    if (destroyPopup && (removed.flags & MF_POPUP))
        MenuStore::Get()->Destroy(removed.popup);
    return true;
}

}  // namespace

Menu* FindMenu(HMENU menu)
{
    MenuStore* store = MenuStore::Get();
    // No running desktop and handle 0 both give null, so callers need only one test.
    return store && menu ? store->Find(menu) : nullptr;
}

std::optional<MenuItemPlace> LocateMenuItem(HMENU handle, UINT position, UINT byFlags)
{
    Menu* menu = FindMenu(handle);
    if (!menu)
        return std::nullopt;
    if (byFlags & MF_BYPOSITION) {
        if (position >= menu->items.size())
            return std::nullopt;
        return MenuItemPlace{handle, position};
    }
    return FindByCommand(handle, position, 0);
}

}  // namespace win16

using win16::FindMenu;
using win16::LocateMenuItem;
using win16::MenuStore;

HMENU WINAPI CreateMenu(void)
{
    MenuStore* store = MenuStore::Get();
    return store ? store->Add(false) : 0;
}

HMENU WINAPI CreatePopupMenu(void)
{
    MenuStore* store = MenuStore::Get();
    return store ? store->Add(true) : 0;
}

BOOL WINAPI DestroyMenu(HMENU menu)
{
    MenuStore* store = MenuStore::Get();
    return store && menu && store->Destroy(menu);
}

BOOL WINAPI IsMenu(HMENU menu) { return FindMenu(menu) != nullptr; }

HMENU WINAPI GetSubMenu(HMENU menu, int pos)
{
    auto place = LocateMenuItem(menu, (UINT)pos, MF_BYPOSITION);
    if (!place || pos < 0 || !(place->Item().flags & MF_POPUP))
        return 0;
    return place->Item().popup;
}

BOOL WINAPI AppendMenu(HMENU menu, UINT flags, UINT idNewItem, LPCSTR newItem)
{
    return win16::Insert(menu, win16::kAppendPosition, flags | MF_BYPOSITION, idNewItem, newItem);
}

BOOL WINAPI InsertMenu(HMENU menu, UINT position, UINT flags, UINT idNewItem, LPCSTR newItem)
{
    return win16::Insert(menu, position, flags, idNewItem, newItem);
}

BOOL WINAPI ModifyMenu(HMENU menu, UINT position, UINT flags, UINT idNewItem, LPCSTR newItem)
{
    auto place = LocateMenuItem(menu, position, flags);
    if (!place)
        return FALSE;
    win16::MenuItem item;
    if (!win16::MakeItem(flags, idNewItem, newItem, item))
        return FALSE;
    win16::MenuItem& old = place->Item();
    const HMENU oldPopup = (old.flags & MF_POPUP) ? old.popup : 0;
    // The highlight belongs to the menu's state, not to the item's description.
    item.flags |= old.flags & MF_HILITE;
    old = std::move(item);
    // The replaced item's popup is destroyed with its contents, unless the new item names the same
    // handle, as when only the caption changes.
    if (oldPopup && oldPopup != old.popup)
        MenuStore::Get()->Destroy(oldPopup);
    return TRUE;
}

BOOL WINAPI DeleteMenu(HMENU menu, UINT position, UINT flags) { return win16::Remove(menu, position, flags, true); }

// Detaches without destroying: a popup keeps its valid handle and can be attached again or passed
// to DestroyMenu.
BOOL WINAPI RemoveMenu(HMENU menu, UINT position, UINT flags) { return win16::Remove(menu, position, flags, false); }

// The enable argument carries both the lookup mode and the new state. Enabling an item that was
// MF_GRAYED (1) clears the bit and returns 1; -1 means no such item, since 0 is a valid earlier
// state.
BOOL WINAPI EnableMenuItem(HMENU menu, UINT idItem, UINT enable)
{
    auto place = LocateMenuItem(menu, idItem, enable);
    if (!place)
        return -1;
    UINT& flags = place->Item().flags;
    const UINT previous = flags & (MF_GRAYED | MF_DISABLED);
    flags = (flags & ~(UINT)(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return (BOOL)previous;
}

BOOL WINAPI CheckMenuItem(HMENU menu, UINT idItem, UINT check)
{
    auto place = LocateMenuItem(menu, idItem, check);
    if (!place)
        return -1;
    UINT& flags = place->Item().flags;
    const UINT previous = flags & MF_CHECKED;
    flags = (flags & ~(UINT)MF_CHECKED) | (check & MF_CHECKED);
    return (BOOL)previous;
}

UINT WINAPI GetMenuState(HMENU menu, UINT id, UINT flags)
{
    auto place = LocateMenuItem(menu, id, flags);
    if (!place)
        return win16::kNotFound;
    const win16::MenuItem& item = place->Item();
    if (item.flags & MF_POPUP) {
        const win16::Menu* popup = FindMenu(item.popup);
        // Low byte the item's flags, high byte the popup's item count: MF_POPUP (0x10) with 3
        // entries gives 0x0310. Flags above 0xFF are not reported for a popup item.
        return MAKEWORD(item.flags & 0xFF, popup ? popup->items.size() : 0);
    }
    return item.flags;
}

int WINAPI GetMenuString(HMENU menu, UINT id, LPSTR buffer, int cb, UINT flags)
{
    auto place = LocateMenuItem(menu, id, flags);
    if (!place || !buffer || cb <= 0)
        return 0;
    const win16::MenuItem& item = place->Item();
    const std::string& text = (item.flags & (MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR)) ? std::string() : item.text;
    // One byte is held back for the terminator: cb 4 and "&Move" give "&Mo" and a result of 3.
    const std::size_t copied = std::min(text.size(), (std::size_t)cb - 1);
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
    return (int)copied;
}

UINT WINAPI GetMenuItemID(HMENU menu, int pos)
{
    auto place = LocateMenuItem(menu, (UINT)pos, MF_BYPOSITION);
    if (!place || pos < 0 || (place->Item().flags & MF_POPUP))
        return win16::kNotFound;
    return place->Item().id;
}

int WINAPI GetMenuItemCount(HMENU menu)
{
    const win16::Menu* m = FindMenu(menu);
    // -1 tells a bad handle from an empty menu, which gives 0.
    return m ? (int)m->items.size() : -1;
}

// The screen shows the bar from the menu itself, so only the item changes.
BOOL WINAPI HiliteMenuItem(HWND, HMENU menu, UINT idItem, UINT hilite)
{
    auto place = LocateMenuItem(menu, idItem, hilite);
    if (!place)
        return FALSE;
    UINT& flags = place->Item().flags;
    flags = (flags & ~(UINT)MF_HILITE) | (hilite & MF_HILITE);
    return TRUE;
}
