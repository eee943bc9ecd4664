/*
 * Owns the menus through a handle table in one store, which a registered session layer creates and
 * frees; outside that span Get returns null. Destroying a menu also destroys the popups below it.
 * System menus are either a copy recorded per window or one shared menu, built on first request
 * and filled through AppendMenu, which looks its handle up in the running store again.
 */
#include "user/menus_store.h"

#include "session/layers.h"
#include "windows.h"

namespace win16 {

namespace {

std::unique_ptr<MenuStore> g_store;

// Initialising this constant does the registration, so nothing has to call it.
const bool g_registered = [] {
    RegisterLayer(LayerOrder::User, {[] { g_store = std::make_unique<MenuStore>(); }, {}, [] { g_store.reset(); }});
    return true;
}();

}  // namespace

MenuStore* MenuStore::Get() { return g_store.get(); }

HMENU MenuStore::Add(bool isPopup)
{
    auto menu = std::make_unique<Menu>();
    menu->isPopup = isPopup;
    return m_menus.Add(std::move(menu));
}

bool MenuStore::Destroy(HMENU menu)
{
    // Taken out first, so that a popup held twice (or by itself) is destroyed once.
    std::unique_ptr<Menu> removed = m_menus.Remove(menu);
    if (!removed)
        return false;
    for (const MenuItem& item : removed->items)
        if (item.flags & MF_POPUP)
            Destroy(item.popup);
    // The shared menu can be destroyed like any other; forgetting its handle makes the next
    // StandardSystemMenu call build a fresh one.
    if (menu == m_standardSystemMenu)
        m_standardSystemMenu = 0;
    return true;
}

HMENU MenuStore::SystemMenuCopy(HWND hwnd) const
{
    auto it = m_systemMenuCopies.find(hwnd);
    return it == m_systemMenuCopies.end() ? 0 : it->second;
}

void MenuStore::SetSystemMenuCopy(HWND hwnd, HMENU menu) { m_systemMenuCopies[hwnd] = menu; }

void MenuStore::DropSystemMenuCopy(HWND hwnd)
{
    auto it = m_systemMenuCopies.find(hwnd);
    if (it == m_systemMenuCopies.end())
        return;
    // Destroy returns false for a copy already gone, and the window's entry is still erased.
    Destroy(it->second);
    m_systemMenuCopies.erase(it);
}

HMENU MenuStore::StandardSystemMenu()
{
    if (!Find(m_standardSystemMenu)) {
        m_standardSystemMenu = Add(true);
        AppendStandardSystemItems(m_standardSystemMenu);
    }
    return m_standardSystemMenu;
}

void AppendStandardSystemItems(HMENU popup)
{
    AppendMenu(popup, MF_STRING, SC_RESTORE, "&Restore");
    AppendMenu(popup, MF_STRING, SC_MOVE, "&Move");
    AppendMenu(popup, MF_STRING, SC_SIZE, "&Size");
    AppendMenu(popup, MF_STRING, SC_MINIMIZE, "Mi&nimize");
    AppendMenu(popup, MF_STRING, SC_MAXIMIZE, "Ma&ximize");
    AppendMenu(popup, MF_SEPARATOR, 0, nullptr);
    AppendMenu(popup, MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
    AppendMenu(popup, MF_SEPARATOR, 0, nullptr);
    AppendMenu(popup, MF_STRING, SC_TASKLIST, "S&witch To...\tCtrl+Esc");
}

}  // namespace win16
