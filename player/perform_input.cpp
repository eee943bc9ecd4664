// Clicks, drags, double-clicks and typing, as the user's hands gave them.
#include <algorithm>

#include "input.h"
#include "player.h"
#include "recorded_statements.h"
#include "statement_performers.h"
#include "window_finder.h"

namespace tolvex {
namespace {

constexpr int kAltUp = -VK_MENU;

POINT ScreenPoint(HWND hwnd, const Point16& client)
{
    POINT point{(SHORT)client.x, (SHORT)client.y};
    ClientToScreen(hwnd, &point);
    return point;
}

// The window whose client area a mouse statement for hwnd was pressed in:
// an icon has none, and the recorder names its title window by the icon's
// text; any other window is its own.
HWND ClientWindowOf(HWND hwnd)
{
    if (!IsIconic(hwnd))
        return hwnd;
    for (HWND title = GetWindow(GetDesktopWindow(), GW_CHILD); title; title = GetWindow(title, GW_HWNDNEXT)) {
        char className[16] = "";
        GetClassName(title, className, sizeof className);
        if (lstrcmp(className, "#32772") == 0 && GetWindow(title, GW_OWNER) == hwnd)
            return title;
    }
    return hwnd;
}

void PerformMouse(PlayContext& context, const Statement& statement)
{
    const auto& mouse = std::any_cast<const MouseArguments&>(statement.parsed);
    // The window that holds the capture (a move or size loop the keys
    // began) takes the press wherever the cursor is, as a client message.
    // An icon's title takes no capture: a drag written for it ended in it.
    // A double-click is written only for a window whose class takes them.
    const auto takesPress = [&](HWND window) {
        const HWND client = ClientWindowOf(window);
        const POINT at = ScreenPoint(client, mouse.from);
        RECT area;
        GetClientRect(client, &area);
        if (client != window && mouse.gesture == MouseArguments::Gesture::Drag &&
            !PtInRect(&area, POINT{(SHORT)mouse.to.x, (SHORT)mouse.to.y}))
            return false;
        if (mouse.gesture == MouseArguments::Gesture::DoubleClick && !(GetClassWord(client, GCW_STYLE) & CS_DBLCLKS))
            return false;
        // The user's cursor was on the screen, where a point beyond the
        // edge would be pressed (clamped) somewhere else.
        return OnScreen(at) && (context.Gestures().LoopCapture() == client || Reaches(client, at, HTCLIENT));
    };
    const HWND named = context.Window(statement, {takesPress, "visible there"});
    const HWND hwnd = ClientWindowOf(named);
    const POINT from = ScreenPoint(hwnd, mouse.from);
    // A press on a popup menu works the menu and writes no mouse statement:
    // where the script has one, the menu was closed by something that left
    // no statement (a click on the item the keys had highlighted).
    if (!takesPress(named) && UnderOpenMenu(from))
        CloseOpenMenus(context);
    // A click raises its window, and the raise is written and played
    // before it: a window not on top now, whose click raised nothing, was on
    // top in the recording, brought there by a click on its owner's icon.
    RaiseOverItsOwnersIcon(context, TopLevelOf(named));
    if (!takesPress(named))
        throw StatementFailed("the point {" + std::to_string(mouse.from.x) + "," + std::to_string(mouse.from.y) +
                              "} is not visible in the client area of " + statement.windowText);
    Input& input = context.Gestures();
    RecorderShadow& shadow = input.Shadow();
    const desktop::MouseButton button = ButtonOf(mouse.button);
    // The suffix is what the recorder holds down when the statement is
    // written. The modifiers go down before the press when nothing waits to
    // be written (typing would take them as its last entries, and the press
    // takes a mouse statement's from the recorder); else while the button is
    // down, when a change writes nothing.
    const bool early = shadow.Typing().empty() && !shadow.MousePending();
    if (early)
        input.HoldModifiers(mouse.modifiers);
    input.MoveTo(from);
    // A double-click whose first click was written apart (by keys between)
    // was one press that the window system took for the second: so it is
    // while it still would be. A click still waiting to be written would
    // become that double-click's first instead.
    if (mouse.gesture == MouseArguments::Gesture::DoubleClick && !shadow.MousePending() &&
        input.PressMakesDoubleClick(button)) {
        input.Press(button, true);
        shadow.SecondPress(hwnd);
        if (!early)
            input.HoldModifiers(mouse.modifiers);
        input.Release(button);
        shadow.ClientButton(hwnd, false);
        return;
    }
    input.Press(button);
    shadow.ClientButton(hwnd, true);
    if (!early)
        input.HoldModifiers(mouse.modifiers);
    if (mouse.gesture == MouseArguments::Gesture::Drag)
        input.MoveTo(ScreenPoint(hwnd, mouse.to));
    input.Release(button);
    shadow.ClientButton(hwnd, false);
    if (mouse.gesture == MouseArguments::Gesture::DoubleClick) {
        input.Press(button, true);
        shadow.SecondPress(hwnd);
        input.Release(button);
        shadow.ClientButton(hwnd, false);
    }
}

bool IsModifierEntry(int entry) { return entry == VK_SHIFT || entry == -VK_SHIFT || entry == VK_CONTROL || entry == -VK_CONTROL; }

// Presses and releases Shift and Control so that the recorder, at the next
// point it lists changes, lists exactly group (its entries for Shift then
// Control, each present or not).
void Establish(Input& input, const std::vector<int>& group)
{
    // A mouse statement written since the statement began (by a gesture
    // that activated the window) took the modifiers held.
    input.LetGoOfModifiers();
    for (int bit : {kShiftBit, kControlBit}) {
        const int key = (int)ModifierKey(bit);
        const auto entry = std::find_if(group.begin(), group.end(), [&](int e) { return e == key || e == -key; });
        if (entry == group.end())
            continue;  // nothing to list: only listing clears a change
        const bool down = input.Shadow().Down() & bit;
        if (*entry > 0) {
            if (down)
                input.KeyUp((UINT)key);
            input.KeyDown((UINT)key);
        } else if (down) {
            input.KeyUp((UINT)key);
        } else if (!(input.Shadow().Changed() & bit)) {
            input.KeyDown((UINT)key);
            input.KeyUp((UINT)key);
        }
    }
}

// Whether a key of the list would work the menu open now (the keys before
// it leave the menu as it is, but for the highlight Up and Down move): any
// but its last entry; the last where it would choose a command that opens a
// dialog box though the statement after is for the same window, not for the
// dialog, which holds the user until it closes.
bool KeysWorkOpenMenu(const Input& input, const std::vector<int>& keys, bool sameWindowNext)
{
    bool control = Input::IsDown(VK_CONTROL), shift = Input::IsDown(VK_SHIFT);
    const std::vector<desktop::OpenPopupMenu> open = desktop::OpenPopupMenus();
    bool highlighted = !open.empty() && input.HighlightsAnItemOf(open.front().menu);
    for (std::size_t i = 0; i < keys.size(); i++) {
        if (keys[i] == VK_CONTROL || keys[i] == -VK_CONTROL)
            control = keys[i] > 0;
        else if (keys[i] == VK_SHIFT || keys[i] == -VK_SHIFT)
            shift = keys[i] > 0;
        else if (keys[i] <= 0 || IsModifierEntry(keys[i]))
            continue;
        else if (i + 1 < keys.size() ? KeyWorksOpenMenu(keys[i], control, shift, highlighted)
                                     : sameWindowNext && KeyOpensProgramDialog(keys[i], control, shift))
            return true;
        else if (keys[i] == VK_UP || keys[i] == VK_DOWN)
            highlighted = true;
    }
    return false;
}

void PerformTyping(PlayContext& context, const Statement& statement)
{
    const auto& keys = std::any_cast<const TypingArguments&>(statement.parsed).keys;
    const auto focus = [] { return GetFocus() ? GetFocus() : GetActiveWindow(); };
    const HWND hwnd = context.Window(statement, {[&](HWND window) { return focus() == window; }, "the focus"});
    const bool pressesKeys = std::any_of(keys.begin(), keys.end(), [](int e) { return e > 0 && !IsModifierEntry(e); });
    // The window's program was made active by something that left no
    // statement (a menu opened and left): so is it again.
    const HWND top = TopLevelOf(hwnd);
    if (pressesKeys && focus() != hwnd && GetActiveWindow() != top)
        TouchSystemMenu(context, top);
    if (pressesKeys && focus() != hwnd)
        throw StatementFailed("the keys would go to " + DesignatorOf(focus()) + ", which has the focus");
    Input& input = context.Gestures();
    // A key that works a menu open now writes the keys before it apart from
    // those after: where the script has them together, the menu was closed
    // by something that left no statement (a click on a grayed item).
    const Statement* next = context.Next();
    if (KeysWorkOpenMenu(input, keys, next && next->windowText == statement.windowText))
        CloseOpenMenus(context);
    // Typing for the same window again was written apart from the typing
    // before it by something that left no statement.
    if (!input.Shadow().Typing().empty() && input.Shadow().MouseWindow() == hwnd && !WriteWhatWaits(context))
        context.Note("the typing before it could not be written apart from it");
    std::size_t i = 0;
    while (i <= keys.size()) {
        if (i > 0 && i < keys.size())
            context.BeforeKey(i);
        std::vector<int> group;
        while (i < keys.size() && IsModifierEntry(keys[i]))
            group.push_back(keys[i++]);
        if (i == keys.size()) {
            Establish(input, group);  // listed when the typing is written
            break;
        }
        const int key = keys[i++];
        if (key == kAltUp) {
            if (!Input::IsDown(VK_MENU))
                throw StatementFailed("Alt is not down to be released");
            input.KeyUp(VK_MENU);
            continue;
        }
        Establish(input, group);
        if (key < 0)
            throw StatementFailed("no key has the code " + std::to_string(key));
        input.KeyDown((UINT)key);
        if (key != VK_MENU)
            input.KeyUp((UINT)key);  // Alt's release is an entry of its own
    }
}

}  // namespace

Performer InputPerformer(std::string_view name)
{
    if (name == "typetext")
        return PerformTyping;
    if (name.ends_with("click") || name.ends_with("drag"))
        return PerformMouse;
    return {};
}

}  // namespace tolvex
