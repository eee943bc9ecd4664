#include "input.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "recorded_statements.h"
#include "recorder/thumb_percentage.h"
#include "statement_performers.h"
#include "window_finder.h"

namespace tolvex {
namespace {

// The window system's double-click rule.
constexpr DWORD kDoubleClickTime = 500;
constexpr int kDoubleClickDistance = 4;

}  // namespace

void Input::Ran()
{
    for (const desktop::SpyRecord& record : m_spy.Records()) {
        if (record.event != desktop::SpyEvent::Sent)
            continue;
        char className[16] = "";
        switch (record.message) {
        case WM_WINDOWPOSCHANGED:
            GetClassName(record.hwnd, className, sizeof className);
            if (lstrcmp(className, "#32772") != 0)
                m_shadow.FlushAll();
            break;
        case WM_CLOSE:
            if (!(GetWindowLong(record.hwnd, GWL_STYLE) & WS_CHILD))
                m_shadow.FlushAll();
            break;
        case WM_SYSCOMMAND:
        case WM_HSCROLL:
        case WM_VSCROLL:
            m_shadow.FlushAll();
            break;
        default:
            break;
        }
    }
    m_spy.Clear();
}

UINT ModifierKey(int bit) { return bit == kShiftBit ? VK_SHIFT : VK_CONTROL; }

void Input::MoveTo(POINT screen)
{
    m_cursor = screen;
    desktop::MouseMove(screen.x, screen.y);
    desktop::RunUntilIdle();
    Ran();
}

HWND Input::LoopCapture() const
{
    // A menu loop holds the capture too, but a press it does not take
    // (outside the menu) ends it and goes to the window under the cursor.
    return m_highlight.menu ? 0 : GetCapture();
}

HWND Input::PressedWindow() const
{
    const HWND capture = LoopCapture();
    return capture ? capture : WindowFromPoint(m_cursor);
}

bool Input::PressMakesDoubleClick(desktop::MouseButton button) const
{
    const LastPress& last = m_lastPress;
    return last.made && last.button == button && desktop::ClockNow() - last.time <= kDoubleClickTime &&
           last.window == PressedWindow() && std::abs(m_cursor.x - last.at.x) <= kDoubleClickDistance &&
           std::abs(m_cursor.y - last.at.y) <= kDoubleClickDistance;
}

void Input::WaitOutDoubleClick(desktop::MouseButton button)
{
    if (!PressMakesDoubleClick(button))
        return;
    desktop::AdvanceClock(kDoubleClickTime + 1 - (desktop::ClockNow() - m_lastPress.time));
    desktop::RunUntilIdle();
    Ran();
}

void Input::Press(desktop::MouseButton button, bool secondOfDoubleClick)
{
    if (!secondOfDoubleClick)
        WaitOutDoubleClick(button);
    desktop::MouseDown(button);
    m_lastPress = {!secondOfDoubleClick, button, desktop::ClockNow(), m_cursor, PressedWindow()};
    desktop::RunUntilIdle();
    Ran();
}

void Input::Release(desktop::MouseButton button)
{
    desktop::MouseUp(button);
    desktop::RunUntilIdle();
    Ran();
}

void Input::Click(desktop::MouseButton button, POINT screen)
{
    MoveTo(screen);
    Press(button);
    Release(button);
}

void Input::MouseGivenElsewhere(POINT at, std::optional<desktop::MouseButton> pressed, bool secondOfDoubleClick)
{
    m_cursor = at;
    if (pressed)
        m_lastPress = {!secondOfDoubleClick, *pressed, desktop::ClockNow(), at, WindowFromPoint(at)};
    Ran();
}

void Input::BeforePressGivenElsewhere(POINT at, desktop::MouseButton button)
{
    m_cursor = at;
    WaitOutDoubleClick(button);
}

void Input::KeyDown(UINT vkey)
{
    if (vkey == VK_SHIFT || vkey == VK_CONTROL) {
        m_shadow.ModifierDown(vkey == VK_SHIFT ? kShiftBit : kControlBit);
    } else {
        const HWND focus = GetFocus();
        m_shadow.KeyDown((int)vkey, focus ? focus : GetActiveWindow());
    }
    desktop::KeyDown(vkey);
    desktop::RunUntilIdle();
    Ran();
}

void Input::KeyUp(UINT vkey)
{
    if (vkey == VK_SHIFT || vkey == VK_CONTROL)
        m_shadow.ModifierUp(vkey == VK_SHIFT ? kShiftBit : kControlBit);
    else if (vkey == VK_MENU)
        m_shadow.AltUp();
    desktop::KeyUp(vkey);
    desktop::RunUntilIdle();
    Ran();
}

void Input::Key(UINT vkey)
{
    KeyDown(vkey);
    KeyUp(vkey);
}

bool Input::IsDown(UINT vkey) { return GetAsyncKeyState((int)vkey) < 0; }

// What the gestures of the last few statements wrote and no statement took:
// a gesture's statements come right after its own.
constexpr int kWrittenKeptFor = 3;

void Input::NextStatement()
{
    for (Written& written : m_earlier)
        written.age++;
    std::erase_if(m_earlier, [](const Written& written) { return written.age >= kWrittenKeptFor; });
    m_earlier.insert(m_earlier.end(), m_written.begin(), m_written.end());
    m_written.clear();
}

bool Input::Take(std::vector<Written>& from, const std::string& statement)
{
    const auto it = std::find_if(from.begin(), from.end(), [&](const Written& written) { return written.statement == statement; });
    if (it == from.end())
        return false;
    from.erase(it);
    return true;
}

bool Input::WrittenBefore(const std::string& statement) { return Take(m_earlier, statement); }

void Input::WroteItself(const std::string& statement) { Take(m_written, statement); }

namespace {

Input* g_watching = nullptr;
HHOOK g_watchHook = 0;

bool HasStyle(HWND hwnd, DWORD bits) { return (GetWindowLong(hwnd, GWL_STYLE) & bits) == bits; }

}  // namespace

Input::Watch::Watch(Input* input)
{
    g_watching = input;
    g_watchHook = SetWindowsHookEx(WH_CALLWNDPROC, WatchSent, 0, 0);
}

Input::Watch::~Watch()
{
    UnhookWindowsHookEx(g_watchHook);
    g_watching = nullptr;
}

LRESULT CALLBACK Input::WatchSent(int code, WPARAM wParam, LPARAM lParam)
{
    CallNextHookEx(g_watchHook, code, wParam, lParam);
    if (g_watching && lParam)
        g_watching->Sent(*(const CWPSTRUCT*)lParam);
    return 0;
}

namespace {

// The recorder's statement for a scroll notification, none for the codes it
// writes nothing for.
std::optional<std::string> ScrollStatementOf(const CWPSTRUCT& message)
{
    static const char* const names[2][SB_BOTTOM + 1] = {
        {"hscrolllineleft", "hscrolllineright", "hscrollpageleft", "hscrollpageright", "hscrollthumb", nullptr,
         "hscrollthumb", "hscrollthumb"},
        {"vscrolllineup", "vscrolllinedown", "vscrollpageup", "vscrollpagedown", "vscrollthumb", nullptr, "vscrollthumb",
         "vscrollthumb"}};
    const bool vertical = message.message == WM_VSCROLL;
    const WPARAM code = message.wParam;
    if (code > SB_BOTTOM || !names[vertical][code])
        return std::nullopt;
    const std::string designator = DesignatorOf(message.hwnd);
    const std::string name = names[vertical][code];
    if (code == SB_TOP || code == SB_BOTTOM)
        return name + "{" + designator + (code == SB_TOP ? ",0};" : ",1};");
    if (code != SB_THUMBPOSITION)
        return name + "(" + designator + ");";
    const HWND control = (HWND)HIWORD(message.lParam);
    int min = 0, max = 0;
    GetScrollRange(control ? control : message.hwnd, control ? SB_CTL : vertical ? SB_VERT : SB_HORZ, &min, &max);
    return name + "{" + designator + "," + std::to_string(ThumbPercentage((SHORT)LOWORD(message.lParam), min, max)) + "%};";
}

}  // namespace

// What the recorder writes for the message, by the same rules, with the
// designator the window has now.
void Input::Sent(const CWPSTRUCT& message)
{
    const HWND hwnd = message.hwnd;
    const auto write = [&](const std::string& name) { m_written.push_back({name + "(" + DesignatorOf(hwnd) + ");"}); };
    switch (message.message) {
    case WM_CLOSE:
        if (!HasStyle(hwnd, WS_CHILD))
            write("closewindow");
        break;
    case WM_SYSCOMMAND:
        switch (message.wParam & 0xFFF0) {
        case SC_CLOSE: write("closewindow"); break;
        case SC_MINIMIZE: write("minwindow"); break;
        case SC_MAXIMIZE: write(IsZoomed(hwnd) ? "restorewindow" : "maxwindow"); break;
        case SC_RESTORE: write("restorewindow"); break;
        default: break;
        }
        break;
    case WM_MENUSELECT: {
        const UINT flags = LOWORD((DWORD)message.lParam);
        const HMENU menu = (HMENU)HIWORD((DWORD)message.lParam);
        m_highlight = flags == 0xFFFF && !menu ? Highlight{} : Highlight{menu, (UINT)message.wParam, flags};
        break;
    }
    case WM_WINDOWPOSCHANGED: {
        const WINDOWPOS& pos = *(const WINDOWPOS*)message.lParam;
        char className[16] = "";
        GetClassName(hwnd, className, sizeof className);
        if (lstrcmp(className, "#32772") == 0)
            break;
        if (IsIconic(hwnd) && (pos.flags & (SWP_NOSIZE | SWP_NOZORDER)) != (SWP_NOSIZE | SWP_NOZORDER))
            break;
        if (!(pos.flags & SWP_NOZORDER)) {
            if (pos.hwndInsertAfter == HWND_TOP)
                write("BringWindowToTop");
            else if (pos.hwndInsertAfter == HWND_TOPMOST)
                write("BringWindowToTopmost");
            else if (pos.hwndInsertAfter == HWND_NOTOPMOST)
                write("BringBackTopmost");
        }
        const bool moved = !(pos.flags & SWP_NOMOVE) && !IsZoomed(hwnd) && HasStyle(hwnd, WS_CAPTION);
        const bool sized = !(pos.flags & SWP_NOSIZE) && !IsZoomed(hwnd) && HasStyle(hwnd, WS_THICKFRAME);
        if (moved || sized) {
            m_written.push_back({"SetWindowRect{" + DesignatorOf(hwnd) + ",{{" + std::to_string(pos.x) + "," +
                                 std::to_string(pos.y) + "},{" + std::to_string((SHORT)(pos.x + pos.cx)) + "," +
                                 std::to_string((SHORT)(pos.y + pos.cy)) + "}}};"});
        }
        break;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (std::optional<std::string> scroll = ScrollStatementOf(message))
            m_written.push_back({*scroll});
        break;
    default:
        break;
    }
}

std::optional<POINT> Input::CommandTheKeysHighlighted() const
{
    if (!m_highlight.menu || (m_highlight.flags & (MF_MOUSESELECT | MF_POPUP | MF_GRAYED | MF_DISABLED)))
        return std::nullopt;
    for (const desktop::OpenPopupMenu& open : desktop::OpenPopupMenus()) {
        if (open.menu != m_highlight.menu)
            continue;
        for (std::size_t i = 0; i < open.items.size(); i++) {
            if (GetMenuItemID(open.menu, (int)i) == m_highlight.id)
                return Centre(open.items[i]);
        }
    }
    return std::nullopt;
}

void Input::LetGoOfModifiers()
{
    for (int bit : {kShiftBit, kControlBit}) {
        if (IsDown(ModifierKey(bit)) && !(m_shadow.Down() & bit))
            KeyUp(ModifierKey(bit));
    }
}

void Input::HoldModifiers(int bits)
{
    for (int bit : {kShiftBit, kControlBit}) {
        const bool want = bits & bit;
        if (want == ((m_shadow.Down() & bit) != 0))
            continue;
        // Held down still (the recorder took it with the mouse statement
        // before): let go and press again, as a repeat identical to the one
        // before would pass the recorder by.
        if (want && IsDown(ModifierKey(bit)))
            KeyUp(ModifierKey(bit));
        if (want)
            KeyDown(ModifierKey(bit));
        else
            KeyUp(ModifierKey(bit));
    }
}

}  // namespace tolvex
