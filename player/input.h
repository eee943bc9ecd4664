// The player's hands: physical mouse and keyboard input through the
// desktop, the desktop running until idle after each event, and the
// recorder's view of the keys kept alongside (RecorderShadow).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <windows.h>

#include "desktop.h"
#include "recorder_shadow.h"

namespace tolvex {

class Input {
public:
    Input() = default;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    RecorderShadow& Shadow() { return m_shadow; }

    void MoveTo(POINT screen);
    // A press that is not the second of a double-click waits out the
    // double-click time when it would make one with the press before.
    void Press(desktop::MouseButton button, bool secondOfDoubleClick = false);
    // Whether a press at the cursor now would be the second of a
    // double-click with the press before, in the same window.
    bool PressMakesDoubleClick(desktop::MouseButton button) const;
    void Release(desktop::MouseButton button);
    // The window whose move or size loop (or whose own capture) takes every
    // press, as a client message, wherever the cursor is; 0 for none.
    HWND LoopCapture() const;
    void Click(desktop::MouseButton button, POINT screen);
    // Mouse input given past these hands (a test's): the cursor now at, and
    // the press it ended with, a double-click's second or not.
    void MouseGivenElsewhere(POINT at, std::optional<desktop::MouseButton> pressed, bool secondOfDoubleClick);
    // Before a press given past these hands at the point that is no
    // double-click's second: the double-click time waited out where the
    // window system would count one with the press before.
    void BeforePressGivenElsewhere(POINT at, desktop::MouseButton button);

    // The shadow follows: Shift and Control as modifiers, Alt's release as
    // its own entry, every other key-down as a key of the focus window.
    void KeyDown(UINT vkey);
    void KeyUp(UINT vkey);
    void Key(UINT vkey);
    static bool IsDown(UINT vkey);

    // Presses and releases Shift and Control until the recorder holds
    // exactly the bits given down (the changes it lists on the way are the
    // shadow's to tell).
    void HoldModifiers(int bits);
    // Releases Shift and Control where the recorder holds them up already
    // (a mouse statement written took them): a user lets go of them, and
    // the programs should not see them held.
    void LetGoOfModifiers();

    // Window statements the recorder writes from what the window system
    // sends (system commands, WM_CLOSE, WM_WINDOWPOSCHANGED), as it would
    // write them at that moment: the gestures of one statement may write
    // the next ones too, as a menu choice that closes a window writes its
    // closewindow, or a window that opens raises itself.
    void NextStatement();
    // Whether the statements before wrote this statement (taken once).
    bool WrittenBefore(const std::string& statement);
    // The statement playing wrote this one itself.
    void WroteItself(const std::string& statement);
    // The statement playing wrote this one through the input hook, which
    // the player does not see (a caption double-click's).
    void AlsoWrote(const std::string& statement) { m_written.push_back({statement}); }

    // The enabled command item of an open popup menu that the keys
    // highlighted, not the mouse: where a click chooses it without a
    // highlight of the mouse, which the recorder would write.
    std::optional<POINT> CommandTheKeysHighlighted() const;
    // Whether an item of the open popup menu is highlighted (by the keys or
    // the mouse): a popup the mouse opened has none until one comes onto it.
    bool HighlightsAnItemOf(HMENU menu) const { return menu && m_highlight.menu == menu; }

private:
    void WaitOutDoubleClick(desktop::MouseButton button);
    // The desktop ran: what the window system sent since, as the recorder's
    // hook sees it, writes what waits there (window, close, system-command
    // and scroll notifications).
    void Ran();

    // The window a press at the cursor goes to, the one the window system
    // counts a double-click in: the loop's that holds the capture, else the
    // one under the cursor.
    HWND PressedWindow() const;

    // The press a press of the same button may make a double-click with:
    // one of another button in between ends it.
    struct LastPress {
        bool made = false;
        desktop::MouseButton button{};
        DWORD time = 0;
        POINT at{};
        HWND window = 0;  // the press went to
    };
    LastPress m_lastPress;
    POINT m_cursor{-1, -1};
    struct Written {
        std::string statement;
        int age = 0;  // statements played since
    };
    static bool Take(std::vector<Written>& from, const std::string& statement);
    static LRESULT CALLBACK WatchSent(int code, WPARAM wParam, LPARAM lParam);
    void Sent(const CWPSTRUCT& message);

    struct Watch {
        explicit Watch(Input* input);
        ~Watch();
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;
    };

    // The menu item highlighted last (WM_MENUSELECT), until the menu closes.
    struct Highlight {
        HMENU menu = 0;
        UINT id = 0;
        UINT flags = 0;
    };
    Highlight m_highlight;

    RecorderShadow m_shadow;
    desktop::MessageSpy m_spy;
    std::vector<Written> m_written;  // by the statement playing
    std::vector<Written> m_earlier;  // by the few before, not their own
    Watch m_watch{this};
};

// The virtual key and the recorder's modifier bit of Shift and Control.
UINT ModifierKey(int bit);

}  // namespace tolvex
