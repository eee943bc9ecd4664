#include "recorder_shadow.h"

#include "recorded_statements.h"

namespace tolvex {
namespace {

// Typing is written once the list holds more entries than this.
constexpr std::size_t kTypingFlushAfter = 48;
constexpr int kAltUp = -18;

}  // namespace

void RecorderShadow::ModifierDown(int bit)
{
    if (!(m_down & bit)) {
        FlushFinishedMouse();
        m_down |= bit;
        m_changed |= bit;
    }
}

void RecorderShadow::ModifierUp(int bit)
{
    if (m_down & bit) {
        FlushFinishedMouse();
        if (!(m_down & bit))
            return;
        m_down &= ~bit;
        m_changed |= bit;
    }
}

void RecorderShadow::KeyDown(int key, HWND window)
{
    FlushMouse();
    if (!m_keys.empty() && m_window != window)
        FlushTyping();
    m_window = window;
    WriteChanges();
    Append(key);
}

void RecorderShadow::AltUp()
{
    if (m_keys.empty() || m_keys.back() != kAltUp)
        Append(kAltUp);
}

void RecorderShadow::ClientButton(HWND window, bool press)
{
    OtherButton(window);
    if (press) {
        FlushMouse();
        m_mousePending = true;
        m_window = window;
    }
    m_held = press;
}

void RecorderShadow::SecondPress(HWND window)
{
    OtherButton(window);
    if (!m_mousePending) {
        m_mousePending = true;
        m_window = window;
    }
    m_held = true;
}

void RecorderShadow::FlushFinishedMouse()
{
    if (m_mousePending && !m_held)
        FlushMouse();
}

void RecorderShadow::OtherButton(HWND window)
{
    FlushTyping();
    if (m_window != window)
        FlushMouse();
}

void RecorderShadow::FlushAll()
{
    FlushTyping();
    FlushMouse();
}

void RecorderShadow::FlushTyping()
{
    if (m_keys.empty())
        return;
    WriteChanges();
    m_keys.clear();
}

void RecorderShadow::FlushMouse()
{
    if (!m_mousePending)
        return;
    m_mousePending = false;
    m_changed = m_down;
    m_down = 0;
}

void RecorderShadow::WriteChanges()
{
    for (int bit : {kShiftBit, kControlBit}) {
        if (m_changed & bit) {
            const int key = bit == kShiftBit ? VK_SHIFT : VK_CONTROL;
            m_keys.push_back((m_down & bit) ? key : -key);
        }
    }
    m_changed = 0;
}

void RecorderShadow::Append(int entry)
{
    m_keys.push_back(entry);
    if (m_keys.size() > kTypingFlushAfter)
        FlushTyping();
}

}  // namespace tolvex
