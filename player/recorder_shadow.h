// What a recording would make of the input the player gives: Shift and
// Control as the recorder last saw them, the changes it has not listed yet,
// and whether typing or a mouse statement waits to be written. The player
// plans its modifier presses on it, so that a played script records the
// same modifier entries and suffixes again.
#pragma once

#include <vector>

#include <windows.h>

namespace tolvex {

class RecorderShadow {
public:
    // Key entries of the typing listed so far (modifier entries included).
    const std::vector<int>& Typing() const { return m_keys; }
    int Down() const { return m_down; }          // modifier bits the recorder holds down
    int Changed() const { return m_changed; }    // modifier bits changed and not listed yet
    bool MousePending() const { return m_mousePending; }
    HWND MouseWindow() const { return m_window; }

    void ModifierDown(int bit);
    void ModifierUp(int bit);
    // A key-down of any key but Shift and Control, for window.
    void KeyDown(int key, HWND window);
    void AltUp();
    // A button message in the client area of window: a press starts a
    // mouse statement, a release finishes it.
    void ClientButton(HWND window, bool press);
    // The second press of a double-click goes on with the click before it,
    // or starts a mouse statement of its own where none is pending.
    void SecondPress(HWND window);
    // A button message the recorder takes but records nothing for (outside
    // the client area, or while a menu is tracked).
    void OtherButton(HWND window);
    // Window, close and scroll notifications: both pending statements are written.
    void FlushAll();

private:
    // A modifier changed after a finished click or drag writes it first.
    void FlushFinishedMouse();
    void FlushTyping();
    void FlushMouse();
    void WriteChanges();
    void Append(int entry);

    std::vector<int> m_keys;
    int m_down = 0;
    int m_changed = 0;
    bool m_mousePending = false;
    bool m_held = false;  // the pending mouse statement's button is still down
    HWND m_window = 0;
};

}  // namespace tolvex
