#include "session_generator.h"

#include <algorithm>
#include <optional>

#include <windows.h>

#include "desktop.h"

namespace player_test {
namespace {

using desktop::WindowInfo;

// Commands no generated user gives: they would end a program.
constexpr UINT kForbiddenCommands[] = {0xE141 /* KERDANE's Exit */, 103 /* PANELS' Exit */, SC_CLOSE, SC_TASKLIST};

void Collect(const WindowInfo& window, std::vector<WindowInfo>& out)
{
    for (const WindowInfo& child : window.children) {
        if (!(child.style & WS_VISIBLE) || (child.style & WS_DISABLED))
            continue;
        if (child.className == "#32768" || child.className == "#32772")
            continue;
        out.push_back(child);
        Collect(child, out);
    }
}

// Every window a user can see and reach, top-level or child.
std::vector<WindowInfo> Reachable()
{
    std::vector<WindowInfo> out;
    Collect(desktop::WindowTree(), out);
    return out;
}

std::vector<WindowInfo> TopLevel()
{
    std::vector<WindowInfo> out;
    for (const WindowInfo& window : desktop::WindowTree().children) {
        if ((window.style & WS_VISIBLE) && window.className != "#32768" && window.className != "#32772")
            out.push_back(window);
    }
    return out;
}

std::string Point(POINT pt) { return std::to_string(pt.x) + " " + std::to_string(pt.y); }
POINT Centre(const RECT& rc) { return POINT{(SHORT)((rc.left + rc.right) / 2), (SHORT)((rc.top + rc.bottom) / 2)}; }
bool OnScreen(POINT pt) { return pt.x >= 0 && pt.y >= 0 && pt.x < 640 && pt.y < 480; }

// A point off the screen is nowhere: no user can press there.
int HitAt(HWND hwnd, POINT pt)
{
    if (!OnScreen(pt) || WindowFromPoint(pt) != hwnd)
        return HTNOWHERE;
    return (int)(SHORT)SendMessage(hwnd, WM_NCHITTEST, 0, (LPARAM)(DWORD)MAKELONG(pt.x, pt.y));
}

bool Forbidden(UINT id) { return std::find(std::begin(kForbiddenCommands), std::end(kForbiddenCommands), id) != std::end(kForbiddenCommands); }

}  // namespace

// splitmix64's mix: neighbouring seeds start far apart.
static std::uint64_t Mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

Random::Random(std::uint64_t seed) : m_state(Mix(seed + 1)) {}

std::uint64_t Random::Next() { return Mix(m_state += 0x9E3779B97F4A7C15ull); }

int Random::Below(int n) { return n < 1 ? 0 : (int)(Next() % (std::uint64_t)n); }

void SessionGenerator::Emit(const std::string& line)
{
    if (m_lineCount >= m_lineLimit)
        return;
    // Keys that work a menu or a move or size loop the mouse opened or
    // moved in are written as typing for the window; the mouse's part
    // writes nothing.
    const bool keys = line.starts_with("key ") || line.starts_with("type ");
    if (keys && m_menuOrLoop && m_mouseWorked && !m_keysWorked) {
        if (!m_unwritten)
            m_unwritten = UnwrittenGesture{m_lineCount, "keys worked a menu or loop the mouse had opened or moved in (" + line + ")", {}};
        // The gesture that ended the menu before may have opened this one.
        for (std::size_t mouseLine : m_mouseLines) {
            if (m_unwritten->mouseLines.empty() || m_unwritten->mouseLines.back() < mouseLine)
                m_unwritten->mouseLines.push_back(mouseLine);
        }
        m_keysWorked = true;
    }
    const bool mouse = !keys && !line.starts_with("keydown ") && !line.starts_with("keyup ") && !line.starts_with("wait ");
    m_lines += line + "\n";
    m_desktop.Run(line + "\n");
    WatchMenusAndLoops(mouse, line);
    m_lineCount++;
}

void SessionGenerator::WatchMenusAndLoops(bool mouseLine, const std::string& line)
{
    // The gesture that ends a menu or loop the keys worked is the mouse's
    // part too, and so is the mouse's work in a menu that gesture opened.
    const bool given = mouseLine && (m_keysWorked || m_givenOpened);
    if (given)
        m_unwritten->mouseLines.push_back(m_lineCount);
    bool menuBegan = false, mouseHighlight = false;
    for (const desktop::SpyRecord& record : m_spy.Records()) {
        if (record.event != desktop::SpyEvent::Sent)
            continue;
        if (record.message == WM_INITMENU)
            menuBegan = true;
        else if (record.message == WM_MENUSELECT && (LOWORD((DWORD)record.lParam) & MF_MOUSESELECT) &&
                 LOWORD((DWORD)record.lParam) != 0xFFFF)
            mouseHighlight = true;
    }
    m_spy.Clear();
    // A menu (its loop holds the capture, in the bar too) or a move or size
    // loop runs on after the line.
    const bool running = !desktop::OpenPopupMenus().empty() || GetCapture() != 0;
    // A click that ended a menu or loop the keys had opened, where it wrote
    // nothing (on a window a dialog disables, on the command the keys
    // highlighted), leaves nothing of the ending in the script.
    if (mouseLine && m_menuOrLoop && m_keysOpened && !running) {
        if (!m_unwritten)
            m_unwritten = UnwrittenGesture{m_lineCount, "the mouse ended a menu or loop the keys had opened (" + line + ")", {}};
        m_mouseLines.push_back(m_lineCount);
        for (std::size_t mouse : m_mouseLines) {
            if (m_unwritten->mouseLines.empty() || m_unwritten->mouseLines.back() < mouse)
                m_unwritten->mouseLines.push_back(mouse);
        }
    }
    if (!running || menuBegan || !m_menuOrLoop) {
        m_keysWorked = false;
        m_mouseWorked = false;
        m_mouseLines.clear();
        m_keysOpened = running && !mouseLine;
    }
    if (!running || (menuBegan && !given))
        m_givenOpened = false;
    else if (given && menuBegan)
        m_givenOpened = true;
    m_menuOrLoop = running;
    if (!running)
        return;
    if (mouseLine || mouseHighlight)
        m_mouseWorked = true;
    if (mouseLine)
        m_mouseLines.push_back(m_lineCount);
}

bool SessionGenerator::Act()
{
    // A dialog open takes most of the user's attention.
    for (const WindowInfo& window : TopLevel()) {
        if (window.className == "#32770" && m_random.Chance(60))
            return Dialog();
    }
    if (!desktop::OpenPopupMenus().empty() && m_random.Chance(70))
        return ChooseFromOpenMenu(0);
    switch (m_random.Below(20)) {
    case 0: case 1: case 2: return Click();
    case 3: return DoubleClick();
    case 4: return Drag();
    case 5: case 6: return Type();
    case 7: case 8: return MenuByMouse();
    case 9: return MenuByKeyboard();
    case 10: return SystemMenu();
    case 11: return CaptionButton();
    case 12: return CaptionDoubleClick();
    case 13: return MoveWindow();
    case 14: return SizeWindow();
    case 15: return Icon();
    case 16: case 17: return Scroll();
    case 18: Emit("wait " + std::to_string(50 + m_random.Below(700))); return true;
    default: return Click();
    }
}

void SessionGenerator::Finish()
{
    for (int tries = 0; tries < 4; tries++) {
        const std::vector<WindowInfo> windows = TopLevel();
        const bool dialog = std::any_of(windows.begin(), windows.end(), [](const WindowInfo& w) { return w.className == "#32770"; });
        if (!dialog && desktop::OpenPopupMenus().empty())
            return;
        Emit("key escape");
    }
}

// One of the windows, or none when there are none.
static std::optional<WindowInfo> Pick(Random& random, const std::vector<WindowInfo>& windows)
{
    if (windows.empty())
        return std::nullopt;
    return windows[(std::size_t)random.Below((int)windows.size())];
}

// A point of the window's client area that a press reaches.
static std::optional<POINT> ClientPoint(Random& random, const WindowInfo& window)
{
    const RECT& c = window.client;
    if (c.right <= c.left || c.bottom <= c.top)
        return std::nullopt;
    for (int tries = 0; tries < 20; tries++) {
        const POINT pt{(SHORT)(c.left + random.Below(c.right - c.left)), (SHORT)(c.top + random.Below(c.bottom - c.top))};
        if (OnScreen(pt) && HitAt(window.hwnd, pt) == HTCLIENT)
            return pt;
    }
    return std::nullopt;
}

static const char* ButtonName(Random& random)
{
    const int roll = random.Below(10);
    return roll < 8 ? "left" : roll == 8 ? "right" : "middle";
}

bool SessionGenerator::Click()
{
    const std::optional<WindowInfo> window = Pick(m_random, Reachable());
    if (!window)
        return false;
    const std::optional<POINT> pt = ClientPoint(m_random, *window);
    if (!pt)
        return false;
    const int roll = m_random.Below(10);
    const char* modifier = roll == 0 ? "shift" : roll == 1 ? "control" : nullptr;
    if (modifier)
        Emit(std::string("keydown ") + modifier);
    Emit(std::string("click ") + ButtonName(m_random) + " " + Point(*pt));
    if (modifier)
        Emit(std::string("keyup ") + modifier);
    return true;
}

bool SessionGenerator::DoubleClick()
{
    const std::optional<WindowInfo> window = Pick(m_random, Reachable());
    if (!window)
        return false;
    const std::optional<POINT> pt = ClientPoint(m_random, *window);
    if (!pt)
        return false;
    Emit(std::string("dblclick ") + (m_random.Chance(80) ? "left" : "right") + " " + Point(*pt));
    return true;
}

bool SessionGenerator::Drag()
{
    const std::optional<WindowInfo> window = Pick(m_random, Reachable());
    if (!window)
        return false;
    const std::optional<POINT> from = ClientPoint(m_random, *window);
    const std::optional<POINT> to = ClientPoint(m_random, *window);
    if (!from || !to)
        return false;
    Emit(std::string("drag ") + ButtonName(m_random) + " " + Point(*from) + " " + Point(*to));
    return true;
}

bool SessionGenerator::Type()
{
    static const char kCharacters[] = "abcdefghijklmnopqrstuvwxyzABCXYZ0123456789 .,;-!?";
    static const char* const kKeys[] = {"return", "tab", "back", "left", "right", "up", "down", "home", "end", "delete", "f2"};
    if (m_random.Chance(30)) {
        Emit(std::string("key ") + kKeys[m_random.Below((int)(sizeof kKeys / sizeof kKeys[0]))]);
        return true;
    }
    std::string text;
    for (int n = 1 + m_random.Below(8); n > 0; n--)
        text += kCharacters[m_random.Below((int)sizeof kCharacters - 1)];
    Emit("type \"" + text + "\"");
    return true;
}

bool SessionGenerator::ChooseFromOpenMenu(int depth)
{
    const std::vector<desktop::OpenPopupMenu> open = desktop::OpenPopupMenus();
    if (open.empty() || depth > 3)
        return false;
    const desktop::OpenPopupMenu& menu = open.front();
    if (menu.items.empty() || m_random.Chance(10)) {
        Emit("key escape");
        return true;
    }
    const int index = m_random.Below((int)menu.items.size());
    const UINT state = GetMenuState(menu.menu, (UINT)index, MF_BYPOSITION);
    const UINT id = GetMenuItemID(menu.menu, index);
    if ((state & MF_SEPARATOR) || (!(state & MF_POPUP) && Forbidden(id)))
        return false;
    const POINT at = Centre(menu.items[(std::size_t)index]);
    Emit("move " + Point(at));
    Emit("click left " + Point(at));
    if (state & MF_POPUP)
        return ChooseFromOpenMenu(depth + 1);
    return true;
}

bool SessionGenerator::MenuByMouse()
{
    const std::optional<WindowInfo> window = Pick(m_random, TopLevel());
    if (!window)
        return false;
    const std::vector<RECT> items = desktop::MenuBarItems(window->hwnd);
    if (items.empty())
        return false;
    const POINT at = Centre(items[(std::size_t)m_random.Below((int)items.size())]);
    if (HitAt(window->hwnd, at) != HTMENU)
        return false;
    Emit("click left " + Point(at));
    ChooseFromOpenMenu(0);
    return true;
}

bool SessionGenerator::MenuByKeyboard()
{
    // Paths by mnemonic that choose nothing that ends a program.
    static const char* const kPaths[] = {"h a", "e", "f", "v z i", "v t", "f c", "v"};
    Emit("key alt");
    std::string path = kPaths[m_random.Below((int)(sizeof kPaths / sizeof kPaths[0]))];
    for (std::size_t at = 0; at < path.size(); at += 2)
        Emit(std::string("key ") + path[at]);
    if (m_random.Chance(50)) {
        Emit("key escape");
        Emit("key escape");
    }
    return true;
}

bool SessionGenerator::SystemMenu()
{
    const std::optional<WindowInfo> window = Pick(m_random, TopLevel());
    if (!window)
        return false;
    const RECT box = desktop::FrameLayoutOf(window->hwnd).sysMenu;
    if (IsRectEmpty(&box) || HitAt(window->hwnd, Centre(box)) != HTSYSMENU)
        return false;
    Emit("click left " + Point(Centre(box)));
    const std::vector<desktop::OpenPopupMenu> open = desktop::OpenPopupMenus();
    if (open.empty())
        return true;
    const desktop::OpenPopupMenu& menu = open.front();
    const int index = m_random.Below((int)menu.items.size());
    const UINT state = GetMenuState(menu.menu, (UINT)index, MF_BYPOSITION);
    const UINT id = GetMenuItemID(menu.menu, index);
    if ((state & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED)) || Forbidden(id)) {
        Emit("key escape");
        return true;
    }
    const POINT at = Centre(menu.items[(std::size_t)index]);
    Emit("move " + Point(at));
    Emit("click left " + Point(at));
    if (id == SC_MOVE || id == SC_SIZE) {
        static const char* const kArrows[] = {"left", "right", "up", "down"};
        for (int n = 1 + m_random.Below(4); n > 0; n--)
            Emit(std::string("key ") + kArrows[m_random.Below(4)]);
        Emit("key return");
    }
    return true;
}

bool SessionGenerator::CaptionButton()
{
    const std::optional<WindowInfo> window = Pick(m_random, TopLevel());
    if (!window)
        return false;
    const desktop::FrameLayout frame = desktop::FrameLayoutOf(window->hwnd);
    const bool minimise = m_random.Chance(40);
    const RECT box = minimise ? frame.minButton : frame.maxButton;
    if (IsRectEmpty(&box) || HitAt(window->hwnd, Centre(box)) != (minimise ? HTMINBUTTON : HTMAXBUTTON))
        return false;
    Emit("click left " + Point(Centre(box)));
    return true;
}

static std::optional<POINT> CaptionPoint(Random& random, const WindowInfo& window)
{
    const RECT caption = desktop::FrameLayoutOf(window.hwnd).caption;
    if (IsRectEmpty(&caption))
        return std::nullopt;
    for (int tries = 0; tries < 10; tries++) {
        const POINT pt{(SHORT)(caption.left + random.Below(caption.right - caption.left)), (SHORT)((caption.top + caption.bottom) / 2)};
        if (OnScreen(pt) && HitAt(window.hwnd, pt) == HTCAPTION)
            return pt;
    }
    return std::nullopt;
}

bool SessionGenerator::CaptionDoubleClick()
{
    const std::optional<WindowInfo> window = Pick(m_random, TopLevel());
    if (!window)
        return false;
    const std::optional<POINT> pt = CaptionPoint(m_random, *window);
    if (!pt)
        return false;
    Emit("dblclick left " + Point(*pt));
    return true;
}

bool SessionGenerator::MoveWindow()
{
    const std::optional<WindowInfo> window = Pick(m_random, TopLevel());
    if (!window)
        return false;
    const std::optional<POINT> from = CaptionPoint(m_random, *window);
    if (!from)
        return false;
    const POINT to{(SHORT)(from->x + m_random.Below(161) - 80), (SHORT)(from->y + m_random.Below(121) - 60)};
    if (!OnScreen(to))
        return false;
    Emit("drag left " + Point(*from) + " " + Point(to));
    return true;
}

bool SessionGenerator::SizeWindow()
{
    const std::optional<WindowInfo> window = Pick(m_random, TopLevel());
    if (!window)
        return false;
    if (!(window->style & WS_THICKFRAME) || (window->style & (WS_MAXIMIZE | WS_MINIMIZE)))
        return false;
    const RECT& r = window->rect;
    const POINT points[] = {{(SHORT)(r.right - 2), (SHORT)((r.top + r.bottom) / 2)}, {(SHORT)((r.left + r.right) / 2), (SHORT)(r.bottom - 2)},
                            {(SHORT)(r.right - 2), (SHORT)(r.bottom - 2)},          {(SHORT)(r.left + 1), (SHORT)((r.top + r.bottom) / 2)},
                            {(SHORT)((r.left + r.right) / 2), (SHORT)(r.top + 1)},  {(SHORT)(r.left + 1), (SHORT)(r.top + 1)}};
    const POINT from = points[m_random.Below(6)];
    const int hit = HitAt(window->hwnd, from);
    if (!OnScreen(from) || hit < HTSIZEFIRST || hit > HTSIZELAST)
        return false;
    const POINT to{(SHORT)(from.x + m_random.Below(81) - 40), (SHORT)(from.y + m_random.Below(61) - 30)};
    if (!OnScreen(to))
        return false;
    Emit("drag left " + Point(from) + " " + Point(to));
    return true;
}

bool SessionGenerator::Icon()
{
    for (const WindowInfo& window : TopLevel()) {
        if (!(window.style & WS_MINIMIZE))
            continue;
        const POINT at = Centre(window.rect);
        if (HitAt(window.hwnd, at) == HTNOWHERE)
            continue;
        switch (m_random.Below(3)) {
        case 0:
            Emit("dblclick left " + Point(at));
            break;
        case 1: {
            const POINT to{(SHORT)(at.x + m_random.Below(121) - 60), (SHORT)(at.y - m_random.Below(100))};
            if (!OnScreen(to))
                return false;
            Emit("drag left " + Point(at) + " " + Point(to));
            break;
        }
        default:
            Emit("click left " + Point(at));
            break;
        }
        return true;
    }
    return false;
}

bool SessionGenerator::Scroll()
{
    struct Bar {
        HWND window;
        int kind;
    };
    std::vector<Bar> bars;
    for (const WindowInfo& window : Reachable()) {
        for (int kind : {SB_VERT, SB_HORZ, SB_CTL}) {
            if (desktop::ScrollBarOf(window.hwnd, kind))
                bars.push_back({window.hwnd, kind});
        }
    }
    if (bars.empty())
        return false;
    const Bar bar = bars[(std::size_t)m_random.Below((int)bars.size())];
    const desktop::ScrollBarView view = *desktop::ScrollBarOf(bar.window, bar.kind);
    const RECT parts[] = {view.lineUp, view.lineDown, view.pageUp, view.pageDown, view.thumb};
    const int part = m_random.Below(5);
    if (IsRectEmpty(&parts[part]))
        return false;
    const POINT at = Centre(parts[part]);
    const int expected = bar.kind == SB_CTL ? HTCLIENT : bar.kind == SB_VERT ? HTVSCROLL : HTHSCROLL;
    if (HitAt(bar.window, at) != expected)
        return false;
    if (part == 4) {
        const int by = m_random.Below(121) - 60;
        const POINT to = view.vertical ? POINT{at.x, (SHORT)(at.y + by)} : POINT{(SHORT)(at.x + by), at.y};
        if (!OnScreen(to))
            return false;
        Emit("drag left " + Point(at) + " " + Point(to));
    } else if (m_random.Chance(15)) {
        Emit("move " + Point(at));
        Emit("press left");
        Emit("wait " + std::to_string(100 + m_random.Below(400)));
        Emit("release left");
    } else {
        Emit("click left " + Point(at));
    }
    return true;
}

bool SessionGenerator::Dialog()
{
    for (const WindowInfo& window : TopLevel()) {
        if (window.className != "#32770")
            continue;
        const int roll = m_random.Below(10);
        if (roll < 3) {
            Emit(roll == 0 ? "key return" : "key escape");
            return true;
        }
        std::vector<WindowInfo> buttons;
        for (const WindowInfo& child : window.children) {
            if (child.className == "Button" && (child.style & WS_VISIBLE) && !(child.style & WS_DISABLED))
                buttons.push_back(child);
        }
        if (buttons.empty() || roll < 5)
            return Click();
        const WindowInfo& button = buttons[(std::size_t)m_random.Below((int)buttons.size())];
        const POINT at = Centre(button.rect);
        if (HitAt(button.hwnd, at) != HTCLIENT)
            return false;
        Emit("click left " + Point(at));
        return true;
    }
    return false;
}

}  // namespace player_test
