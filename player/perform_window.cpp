// Window management: caption buttons, caption and border drags, the system
// menu, and for what no gesture gives, the call itself (noted). A statement
// that an earlier gesture already brought about (a dialog that raised
// itself, a window that closed with its command) is satisfied as it is.
#include <any>
#include <functional>
#include <optional>
#include <vector>

#include "input.h"
#include "later_statements.h"
#include "player.h"
#include "recorded_statements.h"
#include "statement_performers.h"
#include "window_finder.h"

namespace tolvex {
namespace {

bool IsChild(HWND hwnd) { return (GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD) != 0; }
bool IsNormal(HWND hwnd) { return !IsZoomed(hwnd) && !IsIconic(hwnd); }

bool IsOwnedBy(HWND hwnd, HWND owner)
{
    for (HWND up = GetWindow(hwnd, GW_OWNER); up; up = GetWindow(up, GW_OWNER)) {
        if (up == owner)
            return true;
    }
    return false;
}

// Raised already when nothing but topmost windows lies above it; the
// windows it owns stay above it when it comes to the top, so they do not
// count.
bool IsOnTop(HWND hwnd)
{
    const bool topmost = GetWindowLong(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST;
    for (HWND above = GetWindow(hwnd, GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV)) {
        if ((topmost || !(GetWindowLong(above, GWL_EXSTYLE) & WS_EX_TOPMOST)) && !IsOwnedBy(above, hwnd))
            return false;
    }
    return true;
}

bool OnScreen(POINT pt)
{
    return pt.x >= 0 && pt.y >= 0 && pt.x < GetSystemMetrics(SM_CXSCREEN) && pt.y < GetSystemMetrics(SM_CYSCREEN);
}

// A point of the caption that a press reaches (none when it is covered),
// from the middle outwards, clear of the caption's boxes: the middle row
// first, then the rows above and below it; of an icon, any point of it.
// With suits, the first point that suits too (a drag's start from which
// its end stays on the screen).
std::optional<POINT> CaptionPoint(HWND hwnd, const std::function<bool(POINT)>& suits = {})
{
    RECT area = desktop::FrameLayoutOf(hwnd).caption;
    if (IsIconic(hwnd))
        GetWindowRect(hwnd, &area);
    if (IsRectEmpty(&area))
        return std::nullopt;
    const POINT middle = Centre(area);
    const int columnStep = IsIconic(hwnd) ? 2 : 4;
    for (int row = 0; row <= (area.bottom - area.top) / 2; row += 2) {
        for (int y : {middle.y - row, middle.y + row}) {
            for (int column = 0; column <= (area.right - area.left) / 2; column += columnStep) {
                for (int x : {middle.x - column, middle.x + column}) {
                    const POINT pt{(SHORT)x, (SHORT)y};
                    if (x >= area.left && x < area.right && y >= area.top && y < area.bottom && OnScreen(pt) &&
                        (!suits || suits(pt)) && Reaches(hwnd, pt, HTCAPTION))
                        return pt;
                }
            }
        }
    }
    return std::nullopt;
}

void Flush(PlayContext& context) { context.Gestures().Shadow().FlushAll(); }

void ClickAt(PlayContext& context, POINT at)
{
    Flush(context);
    context.Gestures().Click(desktop::MouseButton::Left, at);
}

void DoubleClickAt(PlayContext& context, POINT at)
{
    Flush(context);
    Input& input = context.Gestures();
    input.MoveTo(at);
    input.Press(desktop::MouseButton::Left);
    input.Release(desktop::MouseButton::Left);
    input.Press(desktop::MouseButton::Left, true);
    input.Release(desktop::MouseButton::Left);
}

void SendSystemCommand(PlayContext& context, HWND hwnd, WPARAM command, const std::string& name, const std::string& why)
{
    Flush(context);
    SendMessage(hwnd, WM_SYSCOMMAND, command, 0);
    context.Note("sent WM_SYSCOMMAND " + name + ": " + why);
}

// Where a press opens the window's system menu: its box, its icon, or for
// a maximised child of a multiple-document frame, the first item of the
// frame's menu bar, which holds the child's system menu.
std::optional<POINT> SystemMenuPoint(HWND hwnd)
{
    const desktop::FrameLayout frame = desktop::FrameLayoutOf(hwnd);
    if (IsIconic(hwnd))
        return CaptionPoint(hwnd);
    if (const std::optional<POINT> box = PointOfBox(hwnd, frame.sysMenu, HTSYSMENU))
        return box;
    HWND top = hwnd;
    while (IsChild(top) && GetParent(top))
        top = GetParent(top);
    const HMENU bar = GetMenu(top);
    const std::vector<RECT> items = desktop::MenuBarItems(top);
    if (top != hwnd && bar && !items.empty() && GetSubMenu(bar, 0) == GetSystemMenu(hwnd, FALSE) &&
        Reaches(top, Centre(items.front()), HTMENU))
        return Centre(items.front());
    return std::nullopt;
}

// Opens the window's system menu with the mouse, unless the keys before
// opened it already, and clicks the command.
bool ChooseFromSystemMenu(PlayContext& context, HWND hwnd, UINT command)
{
    std::vector<desktop::OpenPopupMenu> open = desktop::OpenPopupMenus();
    const bool openAlready = !open.empty() && GetWindow(open.front().window, GW_OWNER) == hwnd &&
                             GetMenuState(open.front().menu, command, MF_BYCOMMAND) != (UINT)-1;
    if (!openAlready) {
        const std::optional<POINT> box = SystemMenuPoint(hwnd);
        if (!box)
            return false;
        ClickAt(context, *box);
        open = desktop::OpenPopupMenus();
    } else {
        Flush(context);
    }
    if (open.empty())
        throw StatementFailed("the system menu did not open");
    const desktop::OpenPopupMenu& menu = open.front();
    for (std::size_t i = 0; i < menu.items.size(); i++) {
        if (GetMenuItemID(menu.menu, (int)i) == command) {
            Input& input = context.Gestures();
            input.MoveTo(Centre(menu.items[i]));
            input.Click(desktop::MouseButton::Left, Centre(menu.items[i]));
            return true;
        }
    }
    throw StatementFailed("the system menu has no item for the command");
}

// The statement's window, or nothing when none fits now (without waiting).
std::optional<HWND> WindowIfThere(const Statement& statement)
{
    const WindowSearch search = FindWindows(statement.windowText);
    if (search.fits.empty())
        return std::nullopt;
    return search.fits.front();
}

bool NextIsTheSame(PlayContext& context, const Statement& statement)
{
    const Statement* next = context.Next();
    return next && next->name == statement.name && next->windowText == statement.windowText;
}

}  // namespace

bool RaiseOverItsOwnersIcon(PlayContext& context, HWND hwnd)
{
    if (IsIconic(hwnd) || IsOnTop(hwnd))
        return false;
    for (HWND owner = GetWindow(hwnd, GW_OWNER); owner; owner = GetWindow(owner, GW_OWNER)) {
        if (!IsIconic(owner) || !IsWindowVisible(owner))
            continue;
        for (HWND above = GetWindow(hwnd, GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV)) {
            if (above != owner && !IsOwnedBy(above, owner) && IsWindowVisible(above))
                return TouchSystemMenu(context, owner);
        }
        return false;
    }
    return false;
}

namespace {

// The caption button at box where the mouse reaches it on the screen (and
// the window's state lets it act), else the system menu's command, else the command sent
// and reported.
void ButtonOrSystemCommand(PlayContext& context, HWND hwnd, bool buttonActs, const RECT& box, int hit, UINT command,
                           const char* name, const char* button)
{
    if (const std::optional<POINT> at = buttonActs ? PointOfBox(hwnd, box, hit) : std::nullopt)
        return ClickAt(context, *at);
    if (!ChooseFromSystemMenu(context, hwnd, command))
        SendSystemCommand(context, hwnd, command, name,
                          std::string("the window shows no ") + button + " box or system menu");
}

void PerformMinimise(PlayContext& context, const Statement& statement)
{
    const HWND hwnd = context.Window(statement, {[](HWND window) { return !IsIconic(window); }, "not minimised"});
    RaiseOverItsOwnersIcon(context, hwnd);
    ButtonOrSystemCommand(context, hwnd, !IsIconic(hwnd), desktop::FrameLayoutOf(hwnd).minButton, HTMINBUTTON,
                          SC_MINIMIZE, "SC_MINIMIZE", "minimise");
}

void PerformMaximise(PlayContext& context, const Statement& statement)
{
    const HWND hwnd = context.Window(statement, {[](HWND window) { return !IsZoomed(window); }, "not maximised"});
    if (IsZoomed(hwnd))
        throw StatementFailed("the window is maximised already: maximising it again writes restorewindow");
    RaiseOverItsOwnersIcon(context, hwnd);
    ButtonOrSystemCommand(context, hwnd, !IsIconic(hwnd), desktop::FrameLayoutOf(hwnd).maxButton, HTMAXBUTTON,
                          SC_MAXIMIZE, "SC_MAXIMIZE", "maximise");
}

// One restorewindow is the restore box (or the system menu's Restore, the
// only gesture for an icon or a window that is not maximised); two in a
// row for a maximised window or an icon may be what a double-click on its
// caption or icon records, one through each hook, or two restores: an
// icon opened maximised, then restored. The double-click tells which: a
// window normal after it has nothing left to restore.
void PerformRestore(PlayContext& context, const Statement& statement)
{
    // Of several windows, the one that comes back where the SetWindowRect
    // its restore writes next says.
    const Statement* next = context.Next();
    const auto* rectangle = next && next->name == "SetWindowRect" && next->windowText == statement.windowText
                                ? std::any_cast<RectangleArguments>(&next->parsed)
                                : nullptr;
    const auto restorable = [&](HWND window) {
        if (IsNormal(window))
            return false;
        if (!rectangle)
            return true;
        WINDOWPLACEMENT placement{};
        GetWindowPlacement(window, &placement);
        const RECT& normal = placement.rcNormalPosition;
        return !(placement.flags & WPF_RESTORETOMAXIMIZED) && normal.left == rectangle->left &&
               normal.top == rectangle->top && normal.right == rectangle->right && normal.bottom == rectangle->bottom;
    };
    // Another restore after it: an icon that opens maximised leaves it one.
    const auto opensMaximised = [&](HWND window) {
        WINDOWPLACEMENT placement{};
        GetWindowPlacement(window, &placement);
        return IsIconic(window) && (placement.flags & WPF_RESTORETOMAXIMIZED) && NextIsTheSame(context, statement);
    };
    const HWND hwnd = context.Window(
        statement, std::vector<StatementWindow>{
                       {opensMaximised, "minimised and opens maximised, for the restore after it"},
                       {restorable, rectangle ? "maximised or minimised and restored where the next statement says"
                                              : "maximised or minimised"}});
    if (!IsNormal(hwnd) && NextIsTheSame(context, statement)) {
        if (const std::optional<POINT> caption = CaptionPoint(hwnd)) {
            DoubleClickAt(context, *caption);
            if (IsWindow(hwnd) && IsNormal(hwnd))
                context.Gestures().AlsoWrote(statement.text);
            return;
        }
    }
    ButtonOrSystemCommand(context, hwnd, IsZoomed(hwnd), desktop::FrameLayoutOf(hwnd).maxButton, HTMAXBUTTON,
                          SC_RESTORE, "SC_RESTORE", "restore");
}

// A pair for one window is the system menu's Close (SC_CLOSE, then
// WM_CLOSE); one alone is a child's system-menu Close, or a top-level
// window's WM_CLOSE as Alt+F4's SC_CLOSE posted gives it (the keys
// themselves would record as typing).
void PerformClose(PlayContext& context, const Statement& statement)
{
    const std::optional<HWND> hwnd = WindowIfThere(statement);
    if (!hwnd)
        return;  // closed already, by the gesture before
    if (NextIsTheSame(context, statement) && ChooseFromSystemMenu(context, *hwnd, SC_CLOSE))
        return;
    // A child's one statement is its system menu's Close.
    if (IsChild(*hwnd) && ChooseFromSystemMenu(context, *hwnd, SC_CLOSE))
        return;
    // Posted, not sent: closing may ask the user first, in a modal loop
    // that waits for input the player cannot give while it waits itself.
    Flush(context);
    PostMessage(*hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    context.Note("posted WM_SYSCOMMAND SC_CLOSE as Alt+F4 does: its keys would record as typing");
}

void Drag(PlayContext& context, POINT from, int dx, int dy)
{
    const POINT to{(SHORT)(from.x + dx), (SHORT)(from.y + dy)};
    if (!OnScreen(to))
        throw StatementFailed("the drag would leave the screen");
    Flush(context);
    Input& input = context.Gestures();
    input.MoveTo(from);
    input.Press(desktop::MouseButton::Left);
    input.MoveTo(to);
    input.Release(desktop::MouseButton::Left);
}

// A point of the sizing border from which a drag by move changes exactly
// the edges that change: the border of those edges, or a corner of theirs
// whose other edge the drag leaves where it is (an edge off the screen is
// reached so); the press and the drag's end both on the screen. The middle
// of the border first, as a user presses it.
std::optional<POINT> BorderPoint(HWND hwnd, bool left, bool top, bool right, bool bottom, POINT move)
{
    RECT rc;
    GetWindowRect(hwnd, &rc);
    const int exact = top ? (left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP)
                    : bottom ? (left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM)
                             : (left ? HTLEFT : HTRIGHT);
    std::vector<int> hits{exact};
    if (move.y == 0 && !top && !bottom)
        hits.insert(hits.end(), {left ? HTTOPLEFT : HTTOPRIGHT, left ? HTBOTTOMLEFT : HTBOTTOMRIGHT});
    if (move.x == 0 && !left && !right)
        hits.insert(hits.end(), {top ? HTTOPLEFT : HTBOTTOMLEFT, top ? HTTOPRIGHT : HTBOTTOMRIGHT});
    const auto suits = [&](POINT pt, int hit) {
        return OnScreen(pt) && OnScreen(POINT{(SHORT)(pt.x + move.x), (SHORT)(pt.y + move.y)}) && Reaches(hwnd, pt, hit);
    };
    const int x = left ? rc.left + 1 : right ? rc.right - 2 : (rc.left + rc.right) / 2;
    const int y = top ? rc.top + 1 : bottom ? rc.bottom - 2 : (rc.top + rc.bottom) / 2;
    if (const POINT middle{(SHORT)x, (SHORT)y}; suits(middle, exact))
        return middle;
    for (int hit : hits) {
        for (int along = rc.left; along < rc.right; along += 2) {
            for (int row : {rc.top + 1, rc.bottom - 2}) {
                if (const POINT pt{(SHORT)along, (SHORT)row}; suits(pt, hit))
                    return pt;
            }
        }
        for (int along = rc.top; along < rc.bottom; along += 2) {
            for (int column : {rc.left + 1, rc.right - 2}) {
                if (const POINT pt{(SHORT)column, (SHORT)along}; suits(pt, hit))
                    return pt;
            }
        }
    }
    return std::nullopt;
}

// A move or size loop the keys began, running still, was ended by a click
// where the next click or double-click presses (off the client area the
// loop's click wrote nothing; a double-click's first press is that click),
// in the window or a child of it as the loop leaves them: that click lands
// it there.
bool EndsLoopWhereTheNextClickIs(PlayContext& context, HWND hwnd, const RectangleArguments& want)
{
    Input& input = context.Gestures();
    const Statement* next = context.Next();
    const auto* mouse = next ? std::any_cast<MouseArguments>(&next->parsed) : nullptr;
    if (input.LoopCapture() != hwnd || !mouse || mouse->gesture == MouseArguments::Gesture::Drag || mouse->button != 'l')
        return false;
    const std::optional<HWND> clicked = WindowIfThere(*next);
    if (!clicked || (*clicked != hwnd && !::IsChild(hwnd, *clicked)))
        return false;
    const RECT now = RectangleOf(hwnd);
    POINT press{(SHORT)mouse->from.x, (SHORT)mouse->from.y};
    ClientToScreen(*clicked, &press);
    press = POINT{(SHORT)(press.x + want.left - now.left), (SHORT)(press.y + want.top - now.top)};
    if (!OnScreen(press))
        return false;
    Flush(context);
    input.MoveTo(press);
    input.Press(desktop::MouseButton::Left);
    input.Release(desktop::MouseButton::Left);
    return true;
}

void PerformSetWindowRect(PlayContext& context, const Statement& statement)
{
    const auto& want = std::any_cast<const RectangleArguments&>(statement.parsed);
    const auto at = [&](HWND window) {
        const RECT now = RectangleOf(window);
        return now.left == want.left && now.top == want.top && now.right == want.right && now.bottom == want.bottom;
    };
    const auto reaches = [&](HWND window) { return OneDragAway(RectangleOf(window), want); };
    // The drag's press raises the window: where that changed the z-order,
    // the raise is written before, and played before; so the window is on top.
    const HWND hwnd = context.Window(
        statement, std::vector<StatementWindow>{
                       {[&](HWND window) { return reaches(window) && (IsIconic(window) || IsOnTop(window)); },
                        "one move or size away from it and on top"},
                       {reaches, "one move or size away from it"}});
    if (at(hwnd))
        return;
    if (EndsLoopWhereTheNextClickIs(context, hwnd, want))
        return;
    // On top without a raise written: a click on its owner's icon, which
    // writes nothing, had brought it there.
    RaiseOverItsOwnersIcon(context, hwnd);
    // The menu of an icon that the keys left running (its loop holds the
    // capture) would take the press: ended first, by clicks on the icon,
    // which write nothing.
    if (const HWND menuIcon = GetCapture(); menuIcon && IsIconic(menuIcon))
        TouchSystemMenu(context, menuIcon);
    const RECT now = RectangleOf(hwnd);
    const int dx = want.left - now.left, dy = want.top - now.top;
    const bool sameSize = want.right - want.left == now.right - now.left && want.bottom - want.top == now.bottom - now.top;
    if (sameSize) {
        // Pressed where the move keeps the cursor on the screen, if anywhere.
        const std::optional<POINT> caption = CaptionPoint(hwnd);
        if (!caption)
            throw StatementFailed("no part of the caption is visible to drag");
        const std::optional<POINT> staying =
            CaptionPoint(hwnd, [&](POINT pt) { return OnScreen(POINT{(SHORT)(pt.x + dx), (SHORT)(pt.y + dy)}); });
        return Drag(context, staying ? *staying : *caption, dx, dy);
    }
    const bool left = want.left != now.left, top = want.top != now.top;
    const bool right = want.right != now.right, bottom = want.bottom != now.bottom;
    if ((left && right) || (top && bottom)) {
        Flush(context);
        SetWindowPos(hwnd, 0, want.left, want.top, want.right - want.left, want.bottom - want.top, SWP_NOZORDER | SWP_NOACTIVATE);
        context.Note("called SetWindowPos: no one drag moves opposite edges by different amounts");
        return;
    }
    const POINT move{(SHORT)(left ? dx : right ? want.right - now.right : 0),
                     (SHORT)(top ? dy : bottom ? want.bottom - now.bottom : 0)};
    const std::optional<POINT> border = BorderPoint(hwnd, left, top, right, bottom, move);
    if (!border)
        throw StatementFailed("the sizing border that moves those edges is not visible");
    Drag(context, *border, move.x, move.y);
}

// A point of the frame that a press reaches and that does nothing but
// activate the window once released where it was: its caption, else its border.
std::optional<POINT> FramePoint(HWND hwnd)
{
    if (const std::optional<POINT> caption = CaptionPoint(hwnd))
        return caption;
    RECT rc;
    GetWindowRect(hwnd, &rc);
    const auto reachesFrame = [&](POINT pt) {
        if (!OnScreen(pt) || WindowFromPoint(pt) != hwnd)
            return false;
        const int hit = (int)(SHORT)SendMessage(hwnd, WM_NCHITTEST, 0, (LPARAM)(DWORD)MAKELONG(pt.x, pt.y));
        return hit == HTBORDER || (hit >= HTSIZEFIRST && hit <= HTSIZELAST);
    };
    for (int x = rc.left + 8; x < rc.right - 8; x += 4) {
        for (int y : {rc.top + 1, rc.bottom - 2}) {
            if (reachesFrame(POINT{(SHORT)x, (SHORT)y}))
                return POINT{(SHORT)x, (SHORT)y};
        }
    }
    for (int y = rc.top + 8; y < rc.bottom - 8; y += 4) {
        for (int x : {rc.left + 1, rc.right - 2}) {
            if (reachesFrame(POINT{(SHORT)x, (SHORT)y}))
                return POINT{(SHORT)x, (SHORT)y};
        }
    }
    return std::nullopt;
}

// The icons that a click, which raises and activates an icon and writes
// nothing, brings over the window, highest first (not one that owns it:
// its windows come up with it, over it).
std::vector<HWND> IconsThatCouldComeOver(HWND hwnd)
{
    std::vector<HWND> icons;
    if (IsChild(hwnd))
        return icons;
    for (HWND other = GetWindow(GetDesktopWindow(), GW_CHILD); other; other = GetWindow(other, GW_HWNDNEXT)) {
        if (other != hwnd && IsIconic(other) && IsWindowVisible(other) && !IsOwnedBy(hwnd, other))
            icons.push_back(other);
    }
    return icons;
}

// A window on top already was raised in the recording above something that
// had come over it without a statement: an icon. An icon's menu opened and
// closed again does that here.
bool RaiseAnIconOver(PlayContext& context, HWND hwnd)
{
    for (HWND icon : IconsThatCouldComeOver(hwnd)) {
        if (TouchSystemMenu(context, icon))
            return !IsOnTop(hwnd);
    }
    return false;
}

// Where the next statement is a click in the same window, the raise was
// that click's: the window raised showed its point before. Else a press on
// its frame raised it, which showed some part of it; where the next is a
// SetWindowRect for the same window, that drag's press, one drag away from
// its rectangle.
bool ShowsWhereItWasPressed(PlayContext& context, const Statement& statement, HWND window)
{
    const Statement* next = context.Next();
    const bool same = next && next->windowText == statement.windowText;
    const auto* mouse = same ? std::any_cast<MouseArguments>(&next->parsed) : nullptr;
    if (!mouse) {
        const auto* rectangle = same ? std::any_cast<RectangleArguments>(&next->parsed) : nullptr;
        return FramePoint(window).has_value() && (!rectangle || OneDragAway(RectangleOf(window), *rectangle));
    }
    POINT at{(SHORT)mouse->from.x, (SHORT)mouse->from.y};
    ClientToScreen(window, &at);
    return OnScreen(at) && Reaches(window, at, HTCLIENT);
}

// How far ahead of the one playing the next raise of the same designator
// lies, when nothing between them but clicks and typing for that designator
// (nothing that moves, raises or opens windows); 0 for none.
std::size_t NextRaise(PlayContext& context, const Statement& statement)
{
    for (std::size_t ahead = 1; const Statement* later = context.Ahead(ahead); ahead++) {
        if (later->windowText != statement.windowText)
            return 0;
        if (later->name == "BringWindowToTop")
            return ahead;
        if (later->name != "typetext" && !std::any_cast<MouseArguments>(&later->parsed))
            return 0;
    }
    return 0;
}

// Where the same designator is raised again, the window raised now lies
// over the others then: one of them must still have the point of a click
// after that raise outside it, or be one drag away from the rectangle of a
// move or size after it, or else suit the statements from that raise on.
bool LeavesTheNextRaiseAWindow(PlayContext& context, const Statement& statement, HWND window)
{
    const std::size_t raise = NextRaise(context, statement);
    if (!raise)
        return true;
    const Statement* after = context.Ahead(raise + 1);
    if (after && after->windowText != statement.windowText)
        after = nullptr;
    const auto* click = after ? std::any_cast<MouseArguments>(&after->parsed) : nullptr;
    const auto* rectangle = after ? std::any_cast<RectangleArguments>(&after->parsed) : nullptr;
    RECT over;
    GetWindowRect(window, &over);
    bool another = false;
    for (HWND other : FindWindows(statement.windowText).fits) {
        if (other == window || IsIconic(other))
            continue;
        another = true;
        if (rectangle) {
            if (OneDragAway(RectangleOf(other), *rectangle))
                return true;
        } else if (click) {
            // Other windows over it now may have gone by then (an icon's
            // click writes nothing): only the one raised now counts.
            RECT client;
            GetClientRect(other, &client);
            POINT at{(SHORT)click->from.x, (SHORT)click->from.y};
            if (PtInRect(&client, at)) {
                ClientToScreen(other, &at);
                if (!PtInRect(&over, at))
                    return true;
            }
        } else if (context.LaterStatementsSuit(other, raise)) {
            return true;
        }
    }
    // (Of what the later statements say, only a choice among others counts.)
    return !another && !click && !rectangle;
}

// The window the window system activates when hwnd, active, on top and
// owned by none, is minimised: the highest other that can be active.
HWND ActivatedAfterMinimising(HWND hwnd)
{
    for (HWND other = GetWindow(GetDesktopWindow(), GW_CHILD); other; other = GetWindow(other, GW_HWNDNEXT)) {
        char className[16] = "";
        GetClassName(other, className, sizeof className);
        if (other != hwnd && IsWindowVisible(other) && IsWindowEnabled(other) && lstrcmp(className, "#32772") != 0 &&
            !IsOwnedBy(other, hwnd))
            return other;
    }
    return 0;
}

// A raise for the minimise box of a window no other owns (an owned one
// hands the activation to its owner): the window the minimise then
// activates comes to the top, which writes its raise unless it is an icon.
// Where the script has no such raise after the minimise, an icon was over
// it, brought there by a click that wrote nothing: so it is here, before
// the raise.
void BeforeAMinimiseThatActivatedAnIcon(PlayContext& context, const Statement& statement, HWND hwnd)
{
    const Statement* next = context.Next();
    if (!next || next->name != "minwindow" || next->windowText != statement.windowText || IsChild(hwnd) ||
        GetWindow(hwnd, GW_OWNER))
        return;
    const HWND activated = ActivatedAfterMinimising(hwnd);
    if (!activated || IsIconic(activated))
        return;
    const Statement* after = context.Ahead(2);
    if (after && after->name == "BringWindowToTop" && after->windowText == DesignatorOf(activated))
        return;
    RaiseAnIconOver(context, activated);
}

void PerformBringToTop(PlayContext& context, const Statement& statement)
{
    // An icon's raise writes nothing (only its moves do).
    const StatementWindow raisable{[&](HWND window) {
                                       return !IsIconic(window) && !IsOnTop(window) &&
                                              ShowsWhereItWasPressed(context, statement, window) &&
                                              LeavesTheNextRaiseAWindow(context, statement, window);
                                   },
                                   "not minimised nor on top, shows where it was pressed and leaves "
                                   "the next raise's gesture to another"};
    // Where the statements after it tell which window it was, one of those;
    // on top already, an icon had come over it, with a click that wrote nothing.
    const StatementWindow suitsLater{[&](HWND window) { return raisable.was(window) && context.LaterStatementsSuit(window, 0); },
                                     raisable.condition + ", and suits the statements after it"};
    const StatementWindow underAnIcon{[&](HWND window) {
                                          return !IsIconic(window) && IsOnTop(window) && !IconsThatCouldComeOver(window).empty() &&
                                                 context.LaterStatementsSuit(window, 0);
                                      },
                                      "on top under an icon that came over it, and suits the statements after it"};
    HWND hwnd = context.Window(statement, std::vector<StatementWindow>{suitsLater, underAnIcon, raisable});
    // None could have been raised so: a click on the icon of their owner,
    // which writes nothing, had brought them over the rest.
    if (!raisable.was(hwnd) && !underAnIcon.was(hwnd)) {
        for (HWND other : FindWindows(statement.windowText).fits) {
            if (RaiseOverItsOwnersIcon(context, other)) {
                hwnd = context.Window(statement, raisable);
                break;
            }
        }
    }
    if (IsOnTop(hwnd) && !RaiseAnIconOver(context, hwnd))
        return;
    BeforeAMinimiseThatActivatedAnIcon(context, statement, hwnd);
    if (const std::optional<POINT> frame = FramePoint(hwnd))
        return ClickAt(context, *frame);
    Flush(context);
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    context.Note("called SetWindowPos with HWND_TOP: no part of the caption or border is visible to click");
}

void PerformTopmost(PlayContext& context, const Statement& statement, bool topmost)
{
    const HWND hwnd = context.Window(statement);
    if (((GetWindowLong(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0) == topmost)
        return;
    Flush(context);
    SetWindowPos(hwnd, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    context.Note(std::string("called SetWindowPos with ") + (topmost ? "HWND_TOPMOST" : "HWND_NOTOPMOST") +
                 ": no gesture makes a window topmost");
}

}  // namespace

// A window statement that the gestures before wrote already is played;
// the one its own gesture writes is its own.
Performer Command(void (*perform)(PlayContext&, const Statement&))
{
    return [perform](PlayContext& context, const Statement& statement) {
        Input& input = context.Gestures();
        if (input.WrittenBefore(statement.text) || context.Gone(statement))
            return;
        perform(context, statement);
        input.WroteItself(statement.text);
    };
}

Performer WindowPerformer(std::string_view name)
{
    if (name == "minwindow")
        return Command(PerformMinimise);
    if (name == "maxwindow")
        return Command(PerformMaximise);
    if (name == "restorewindow")
        return Command(PerformRestore);
    if (name == "closewindow")
        return Command(PerformClose);
    if (name == "SetWindowRect")
        return Command(PerformSetWindowRect);
    if (name == "BringWindowToTop")
        return Command(PerformBringToTop);
    if (name == "BringWindowToTopmost")
        return Command([](PlayContext& context, const Statement& statement) { PerformTopmost(context, statement, true); });
    if (name == "BringBackTopmost")
        return Command([](PlayContext& context, const Statement& statement) { PerformTopmost(context, statement, false); });
    return {};
}

}  // namespace tolvex
