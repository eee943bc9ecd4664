// A menu choice: the item found in the window's menu bar at any depth, its
// path opened with the mouse and the item clicked.
#include <optional>
#include <vector>

#include "input.h"
#include "player.h"
#include "recorded_statements.h"
#include "statement_performers.h"

namespace tolvex {
namespace {

// The positions that lead from the menu bar to the command: the bar item
// first, then one in each popup.
std::optional<std::vector<int>> PathTo(HMENU menu, UINT id)
{
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; i++) {
        if (HMENU popup = GetSubMenu(menu, i)) {
            if (auto below = PathTo(popup, id)) {
                below->insert(below->begin(), i);
                return below;
            }
        } else if (GetMenuItemID(menu, i) == id) {
            return std::vector<int>{i};
        }
    }
    return std::nullopt;
}

std::optional<desktop::OpenPopupMenu> OpenMenu(HMENU menu)
{
    for (const desktop::OpenPopupMenu& open : desktop::OpenPopupMenus()) {
        if (open.menu == menu)
            return open;
    }
    return std::nullopt;
}

void PerformSelectMenu(PlayContext& context, const Statement& statement)
{
    const UINT id = (WORD)std::any_cast<const MenuArguments&>(statement.parsed).id;
    const HWND hwnd = context.Window(statement);
    const HMENU bar = GetMenu(hwnd);
    if (!bar)
        throw StatementFailed(statement.windowText + " has no menu bar");
    const std::optional<std::vector<int>> path = PathTo(bar, id);
    if (!path)
        throw StatementFailed("no item of " + statement.windowText + "'s menu has the command id " + std::to_string(id));
    const std::vector<RECT> barItems = desktop::MenuBarItems(hwnd);
    const int first = path->front();
    if (first >= (int)barItems.size() || !Reaches(hwnd, Centre(barItems[(std::size_t)first]), HTMENU))
        throw StatementFailed("the menu bar item that leads to " + std::to_string(id) + " is not visible");
    Input& input = context.Gestures();
    // The menu may be open already, by the keys before; a click on its bar
    // item would close it. The press on the bar is a system command, which
    // writes what waits.
    // A command of the bar itself (a child's restore button in a
    // multiple-document frame's bar) is chosen by a click on it.
    if (path->size() == 1 || !OpenMenu(GetSubMenu(bar, first))) {
        // Another menu open, by the keys before, is closed first: its loop
        // may take the click on the bar for its own end.
        CloseOpenMenus(context);
        input.Shadow().FlushAll();
        input.Click(desktop::MouseButton::Left, Centre(barItems[(std::size_t)first]));
    }
    HMENU menu = bar;
    for (std::size_t level = 1; level < path->size(); level++) {
        const HMENU popup = GetSubMenu(menu, (*path)[level - 1]);
        const std::optional<desktop::OpenPopupMenu> open = OpenMenu(popup);
        const int index = (*path)[level];
        if (!open || index >= (int)open->items.size())
            throw StatementFailed("the menu that holds " + std::to_string(id) + " did not open");
        const POINT item = Centre(open->items[(std::size_t)index]);
        const bool command = level + 1 == path->size();
        // The command the keys highlighted stays so as the mouse comes onto
        // it, and a click then chooses it without a highlight of the mouse,
        // which the recorder needs: the mouse comes from a neighbour.
        const std::optional<POINT> keys = command ? input.CommandTheKeysHighlighted() : std::nullopt;
        if (keys && keys->x == item.x && keys->y == item.y && open->items.size() > 1)
            input.MoveTo(Centre(open->items[(std::size_t)(index > 0 ? index - 1 : index + 1)]));
        input.MoveTo(item);
        // A cascade that the highlight did not open opens with a click.
        if (command || !OpenMenu(GetSubMenu(popup, index)))
            input.Click(desktop::MouseButton::Left, item);
        menu = popup;
    }
}

}  // namespace

Performer MenuPerformer(std::string_view name)
{
    if (name == "SelectMenu")
        return PerformSelectMenu;
    return {};
}

}  // namespace tolvex
