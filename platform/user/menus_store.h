// The menus of one desktop: every HMENU and the system-menu copies of windows.
#pragma once

#include <map>
#include <memory>

#include "kernel/handle_table.h"
#include "user/menus.h"

namespace win16 {

class MenuStore {
public:
    // The store of the running desktop; null when none is booted.
    static MenuStore* Get();

    HMENU Add(bool isPopup);
    Menu* Find(HMENU menu) const { return m_menus.Find(menu); }
    // Destroys the menu and, depth first, every popup it holds.
    bool Destroy(HMENU menu);

    // The window's own copy of the system menu (0 when it has none).
    HMENU SystemMenuCopy(HWND hwnd) const;
    void SetSystemMenuCopy(HWND hwnd, HMENU menu);
    void DropSystemMenuCopy(HWND hwnd);
    // Destroys the copies of windows that are gone.
    template <typename IsWindowAlive>
    void DropCopiesOfDeadWindows(IsWindowAlive&& alive)
    {
        for (auto it = m_systemMenuCopies.begin(); it != m_systemMenuCopies.end();) {
            if (alive(it->first)) {
                ++it;
            } else {
                Destroy(it->second);
                it = m_systemMenuCopies.erase(it);
            }
        }
    }
    // The standard system menu shared by every window without a copy.
    HMENU StandardSystemMenu();

private:
    HandleTable<Menu> m_menus{0x2004, 4};
    std::map<HWND, HMENU> m_systemMenuCopies;
    HMENU m_standardSystemMenu = 0;
};

// Fills a popup with the standard system-menu items.
void AppendStandardSystemItems(HMENU popup);

}  // namespace win16
