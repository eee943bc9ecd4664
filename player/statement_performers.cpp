#include "statement_performers.h"

#include <cctype>
#include <optional>
#include <vector>

#include "input.h"
#include "player.h"

namespace tolvex {

Performer RecordedPerformer(std::string_view name)
{
    for (auto family : {InputPerformer, MenuPerformer, ScrollPerformer, WindowPerformer}) {
        if (Performer performer = family(name))
            return performer;
    }
    return {};
}

POINT Centre(const RECT& rc) { return POINT{(SHORT)((rc.left + rc.right) / 2), (SHORT)((rc.top + rc.bottom) / 2)}; }

HWND TopLevelOf(HWND hwnd)
{
    while ((GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD) && GetParent(hwnd))
        hwnd = GetParent(hwnd);
    return hwnd;
}

bool OnScreen(POINT screen)
{
    return screen.x >= 0 && screen.y >= 0 && screen.x < GetSystemMetrics(SM_CXSCREEN) &&
           screen.y < GetSystemMetrics(SM_CYSCREEN);
}

namespace {

int HitTest(HWND hwnd, POINT screen)
{
    return (int)(SHORT)SendMessage(hwnd, WM_NCHITTEST, 0, (LPARAM)(DWORD)MAKELONG(screen.x, screen.y));
}

// The deepest visible window at the screen point among the parent's
// children after the one given (from the first for 0), as the window system
// finds it (a disabled one is taken itself); 0 for none.
HWND ChildAt(HWND parent, POINT screen, HWND after)
{
    for (HWND child = after ? GetWindow(after, GW_HWNDNEXT) : GetWindow(parent, GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT)) {
        RECT rc;
        GetWindowRect(child, &rc);
        if (!IsWindowVisible(child) || !PtInRect(&rc, screen))
            continue;
        if (!IsWindowEnabled(child))
            return child;
        POINT client = screen;
        ScreenToClient(child, &client);
        RECT area;
        GetClientRect(child, &area);
        if (PtInRect(&area, client) && !IsIconic(child))
            if (const HWND deeper = ChildAt(child, screen, 0))
                return deeper;
        return child;
    }
    return 0;
}

}  // namespace

bool Reaches(HWND hwnd, POINT screen, int hit)
{
    // A window that answers HTTRANSPARENT (a static control) passes the
    // press to the window beneath it in its task.
    HWND target = WindowFromPoint(screen);
    const HTASK task = GetWindowTask(target);
    int code = target ? HitTest(target, screen) : HTNOWHERE;
    while (target && code == HTTRANSPARENT) {
        const HWND parent = (GetWindowLong(target, GWL_STYLE) & WS_CHILD) ? GetParent(target) : GetDesktopWindow();
        target = ChildAt(parent, screen, target);
        if (!target && parent != GetDesktopWindow())
            target = parent;
        if (target && GetWindowTask(target) != task)
            target = 0;
        code = target ? HitTest(target, screen) : HTNOWHERE;
    }
    return target == hwnd && code == hit;
}

std::optional<POINT> PointOfBox(HWND hwnd, const RECT& box, int hit)
{
    if (IsRectEmpty(&box))
        return std::nullopt;
    const POINT middle = Centre(box);
    for (int row = 0; row <= (box.bottom - box.top) / 2; row += 2) {
        for (int y : {middle.y - row, middle.y + row}) {
            for (int column = 0; column <= (box.right - box.left) / 2; column += 2) {
                for (int x : {middle.x - column, middle.x + column}) {
                    const POINT pt{(SHORT)x, (SHORT)y};
                    if (PtInRect(&box, pt) && OnScreen(pt) && Reaches(hwnd, pt, hit))
                        return pt;
                }
            }
        }
    }
    return std::nullopt;
}

namespace {

// A system menu holds system commands. (Asking GetSystemMenu would give the
// window a copy of its own, which the menu open now is not.)
bool IsSystemMenu(HMENU menu)
{
    for (int i = 0; i < GetMenuItemCount(menu); i++) {
        if (GetMenuItemID(menu, i) == SC_CLOSE)
            return true;
    }
    return false;
}

}  // namespace

void CloseOpenMenus(PlayContext& context)
{
    for (int tries = 0; tries < 3; tries++) {
        const std::vector<desktop::OpenPopupMenu> open = desktop::OpenPopupMenus();
        const HWND active = GetActiveWindow();
        if (open.empty() || !active)
            return;
        // The first popup opened is the one its bar item or box opened.
        const HMENU first = open.back().menu;
        std::optional<POINT> opener;
        const RECT box = desktop::FrameLayoutOf(active).sysMenu;
        if (IsSystemMenu(first) && !IsRectEmpty(&box))
            opener = Centre(box);
        const HMENU bar = GetMenu(active);
        const std::vector<RECT> items = desktop::MenuBarItems(active);
        for (int i = 0; bar && i < (int)items.size(); i++) {
            if (GetSubMenu(bar, i) == first)
                opener = Centre(items[(std::size_t)i]);
        }
        if (!opener)
            return;
        context.Gestures().Click(desktop::MouseButton::Left, *opener);
    }
}

namespace {

// The letter or digit after a single '&' in a menu item's text.
char Mnemonic(HMENU menu, int index)
{
    char text[128] = "";
    GetMenuString(menu, (UINT)index, text, sizeof text, MF_BYPOSITION);
    for (const char* at = text; at[0] && at[1]; at++) {
        if (at[0] == '&' && at[1] != '&')
            return (char)std::tolower((unsigned char)at[1]);
        if (at[0] == '&')
            at++;
    }
    return 0;
}

}  // namespace

namespace {

// The item of the popup menu open on top whose mnemonic the key gives
// (Control or Shift held or not), or -1.
int MnemonicItem(HMENU menu, int key, bool control, bool shift)
{
    // A letter or digit key gives its character, the one its mnemonic
    // names; with Control it gives a control character, which names none,
    // and a digit with Shift its symbol.
    const bool character = (!shift && key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z');
    if (control || !character)
        return -1;
    for (int i = 0; i < GetMenuItemCount(menu); i++) {
        if (Mnemonic(menu, i) == std::tolower(key))
            return i;
    }
    return -1;
}

}  // namespace

bool KeyWorksOpenMenu(int key, bool control, bool shift, bool highlighted)
{
    const std::vector<desktop::OpenPopupMenu> open = desktop::OpenPopupMenus();
    if (open.empty())
        return false;
    switch (key) {
    case VK_ESCAPE: case VK_MENU: case VK_F10: case VK_LEFT: case VK_RIGHT:
        return true;
    case VK_RETURN:
        return highlighted;
    default:
        return MnemonicItem(open.front().menu, key, control, shift) >= 0;
    }
}

bool KeyOpensProgramDialog(int key, bool control, bool shift)
{
    const std::vector<desktop::OpenPopupMenu> open = desktop::OpenPopupMenus();
    if (open.empty() || IsSystemMenu(open.front().menu))
        return false;
    const HMENU menu = open.front().menu;
    const int item = MnemonicItem(menu, key, control, shift);
    if (item < 0 || (GetMenuState(menu, (UINT)item, MF_BYPOSITION) & (MF_POPUP | MF_GRAYED | MF_DISABLED)))
        return false;
    char text[128] = "";
    GetMenuString(menu, (UINT)item, text, sizeof text, MF_BYPOSITION);
    return std::string_view(text).find("...") != std::string_view::npos;
}

bool UnderOpenMenu(POINT screen)
{
    for (const desktop::OpenPopupMenu& open : desktop::OpenPopupMenus()) {
        RECT rc;
        GetWindowRect(open.window, &rc);
        if (PtInRect(&rc, screen))
            return true;
    }
    return false;
}

bool WriteWhatWaits(PlayContext& context) { return TouchSystemMenu(context, GetActiveWindow()); }

namespace {

// Where a press opens the window's system menu: its box, or the whole of
// an icon; nothing when no press reaches it.
std::optional<POINT> SystemMenuBox(HWND window)
{
    if (!window)
        return std::nullopt;
    RECT box = desktop::FrameLayoutOf(window).sysMenu;
    if (IsIconic(window))
        GetWindowRect(window, &box);
    if (IsRectEmpty(&box) || WindowFromPoint(Centre(box)) != window ||
        (!IsIconic(window) && !Reaches(window, Centre(box), HTSYSMENU)))
        return std::nullopt;
    return Centre(box);
}

}  // namespace

bool TouchSystemMenu(PlayContext& context, HWND window)
{
    const std::optional<POINT> at = SystemMenuBox(window);
    if (!at)
        return false;
    Input& input = context.Gestures();
    // The press is a system command, which writes what waits; the second
    // click, on the box again, closes the menu it opened.
    input.Shadow().FlushAll();
    input.Click(desktop::MouseButton::Left, *at);
    input.Click(desktop::MouseButton::Left, *at);
    // A menu that was open already took the first click to close.
    for (int tries = 0; tries < 2 && !desktop::OpenPopupMenus().empty(); tries++)
        input.Click(desktop::MouseButton::Left, *at);
    return true;
}

bool OpenTaskList(PlayContext& context)
{
    const HWND active = GetActiveWindow();
    const std::optional<POINT> box = SystemMenuBox(active);
    if (!box)
        return false;
    Input& input = context.Gestures();
    input.Click(desktop::MouseButton::Left, *box);
    for (const desktop::OpenPopupMenu& open : desktop::OpenPopupMenus()) {
        for (int i = 0; i < (int)open.items.size(); i++) {
            if (GetMenuItemID(open.menu, i) == SC_TASKLIST &&
                !(GetMenuState(open.menu, (UINT)i, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED))) {
                input.Click(desktop::MouseButton::Left, Centre(open.items[(std::size_t)i]));
                return true;
            }
        }
    }
    CloseOpenMenus(context);
    return false;
}

desktop::MouseButton ButtonOf(char letter)
{
    return letter == 'r' ? desktop::MouseButton::Right : letter == 'm' ? desktop::MouseButton::Middle : desktop::MouseButton::Left;
}

}  // namespace tolvex
