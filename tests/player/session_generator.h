// Random user sessions, seeded and deterministic: each action is chosen
// from what the desktop shows at that moment (windows, menus, scroll bars,
// captions, borders, icons, dialogs), written as driver session lines and
// run at once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

class SessionGenerator {
public:
    SessionGenerator(std::uint64_t seed, DriverDesktop& desktop) : m_random(seed), m_desktop(desktop) {}

    // One action of a user; false when the one chosen found nothing to act on.
    bool Act();
    // The user finishing: menus and dialog boxes closed with Escape.
    void Finish();
    const std::string& Lines() const { return m_lines; }
    // Keys (other than Escape) that went to a menu, or a move or size loop,
    // that a mouse gesture opened: for each such menu or loop, how many
    // lines ran before its first keys, and how many up to the line that
    // left it.
    struct KeysInAMouseMenu {
        std::size_t before = 0;
        std::size_t through = 0;
    };
    const std::vector<KeysInAMouseMenu>& KeysInMouseMenus() const { return m_keysInMouseMenus; }

private:
    void Emit(const std::string& line);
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
    std::string m_lines;
    std::size_t m_lineCount = 0;
    bool m_mouseMenu = false;  // a menu or loop a mouse gesture opened runs
    std::vector<KeysInAMouseMenu> m_keysInMouseMenus;
    bool m_keysEpisodeOpen = false;  // the last of them is still open
};

}  // namespace player_test
