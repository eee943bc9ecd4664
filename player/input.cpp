#include "input.h"

#include <cstdlib>

#include "recorded_statements.h"

namespace tolvex {
namespace {

// The window system's double-click rule.
constexpr DWORD kDoubleClickTime = 500;
constexpr int kDoubleClickDistance = 4;

std::size_t IndexOf(desktop::MouseButton button) { return (std::size_t)button; }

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
            if (!(GetWindowLong(record.hwnd, GWL_STYLE) & WS_CHILD)) {
                m_shadow.FlushAll();
                m_written.push_back({"closewindow", record.hwnd});
            }
            break;
        case WM_SYSCOMMAND:
            m_shadow.FlushAll();
            switch (record.wParam & 0xFFF0) {
            case SC_CLOSE: m_written.push_back({"closewindow", record.hwnd}); break;
            case SC_MINIMIZE: m_written.push_back({"minwindow", record.hwnd}); break;
            case SC_MAXIMIZE: m_written.push_back({"maxwindow", record.hwnd}); break;
            case SC_RESTORE: m_written.push_back({"restorewindow", record.hwnd}); break;
            default: break;
            }
            break;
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

void Input::Press(desktop::MouseButton button, bool secondOfDoubleClick)
{
    LastPress& last = m_lastPress[IndexOf(button)];
    const DWORD elapsed = desktop::ClockNow() - last.time;
    if (!secondOfDoubleClick && last.made && elapsed <= kDoubleClickTime &&
        std::abs(m_cursor.x - last.at.x) <= kDoubleClickDistance && std::abs(m_cursor.y - last.at.y) <= kDoubleClickDistance) {
        desktop::AdvanceClock(kDoubleClickTime + 1 - elapsed);
        desktop::RunUntilIdle();
    Ran();
    }
    desktop::MouseDown(button);
    last = {!secondOfDoubleClick, desktop::ClockNow(), m_cursor};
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

void Input::NextStatement()
{
    m_earlier = std::move(m_written);
    m_written.clear();
}

bool Input::Take(std::vector<Written>& from, const std::string& name, HWND hwnd)
{
    for (auto it = from.begin(); it != from.end(); ++it) {
        if (it->name == name && it->hwnd == hwnd) {
            from.erase(it);
            return true;
        }
    }
    return false;
}

bool Input::WrittenBefore(const std::string& name, HWND hwnd) { return Take(m_earlier, name, hwnd); }

void Input::WroteItself(const std::string& name, HWND hwnd) { Take(m_written, name, hwnd); }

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
        if (want)
            KeyDown(ModifierKey(bit));  // while down already: the keyboard's repeat
        else
            KeyUp(ModifierKey(bit));
    }
}

}  // namespace tolvex
