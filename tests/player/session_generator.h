// Random user sessions, seeded and deterministic: each action is chosen
// from what the desktop shows at that moment (windows, menus, scroll bars,
// captions, borders, icons, dialogs), written as driver session lines and
// run at once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "desktop.h"
#include "round_trip.h"

namespace player_test {

class Random {
public:
    explicit Random(std::uint64_t seed);
    std::uint64_t Next();
    int Below(int n);  // 0 to n - 1; 0 when n < 1
    bool Chance(int percent) { return Below(100) < percent; }

private:
    std::uint64_t m_state;
};

// Keys that worked a menu, or a move or size loop, the mouse had opened or
// moved in, or the mouse ending one the keys alone had worked: the mouse's
// part wrote nothing, so no playback of the script can give it. The line of
// the first such key or ending (from 0), what it was, and the lines of the
// mouse gestures in every such menu or loop.
struct UnwrittenGesture {
    std::size_t line = 0;
    std::string gesture;
    std::vector<std::size_t> mouseLines;
};

class SessionGenerator {
public:
    // lineLimit: the lines from that one on are chosen but not run (the
    // session as it was up to there).
    SessionGenerator(std::uint64_t seed, DriverDesktop& desktop, std::size_t lineLimit = SIZE_MAX)
        : m_random(seed), m_desktop(desktop), m_lineLimit(lineLimit)
    {
    }

    // One action of a user; false when the one chosen found nothing to act on.
    bool Act();
    // The user finishing: menus and dialog boxes closed with Escape.
    void Finish();
    const std::string& Lines() const { return m_lines; }
    // The first such gesture of the session, when there was one.
    const std::optional<UnwrittenGesture>& FirstUnwritten() const { return m_unwritten; }

private:
    void Emit(const std::string& line);
    // What the line did to the menus and loops, from the messages it sent
    // and what runs after it.
    void WatchMenusAndLoops(bool mouseLine, const std::string& line);
    bool Click();
    bool DoubleClick();
    bool Drag();
    bool Type();
    bool MenuByMouse();
    bool MenuByKeyboard();
    bool SystemMenu();
    bool CaptionButton();
    bool CaptionDoubleClick();
    bool MoveWindow();
    bool SizeWindow();
    bool Icon();
    bool Scroll();
    bool Dialog();
    bool ChooseFromOpenMenu(int depth);

    Random m_random;
    DriverDesktop& m_desktop;
    std::size_t m_lineLimit;
    std::size_t m_lineCount = 0;
    std::string m_lines;
    desktop::MessageSpy m_spy;
    bool m_menuOrLoop = false;               // a menu or a move or size loop runs
    bool m_mouseWorked = false;              // the mouse opened it or worked in it
    bool m_keysOpened = false;               // the keys opened it
    std::vector<std::size_t> m_mouseLines;   // the lines of the mouse's gestures in it
    bool m_keysWorked = false;               // keys worked it after the mouse did
    bool m_givenOpened = false;              // the gesture that ended one the keys worked opened it
    std::optional<UnwrittenGesture> m_unwritten;
};

}  // namespace player_test
