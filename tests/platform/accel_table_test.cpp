#include <gtest/gtest.h>

#include <vector>

#include "user/accel_table.h"
#include "windows.h"

using win16::AccelEntry;
using win16::AccelTable;
using win16::KeyModifiers;

namespace {

// Part of an application's table: Ctrl+N, Alt+Backspace, Shift+Delete, F6,
// Shift+F6, and the character entries Ctrl+Z (code 26) and Alt+x.
AccelTable SampleTable()
{
    return AccelTable({{FVIRTKEY | FCONTROL, 'N', 57600},
                       {FVIRTKEY | FALT, VK_BACK, 57643},
                       {FVIRTKEY | FSHIFT, VK_DELETE, 57635},
                       {FVIRTKEY, VK_F6, 57680},
                       {FVIRTKEY | FSHIFT, VK_F6, 57681},
                       {0, 26, 300},
                       {FALT, 'x', 301}});
}

constexpr KeyModifiers kNone{};
constexpr KeyModifiers kShift{true, false, false};
constexpr KeyModifiers kControl{false, true, false};
constexpr KeyModifiers kAlt{false, false, true};
constexpr KeyModifiers kControlShift{true, true, false};

}  // namespace

TEST(AccelTable, MatchesByMessageKeyAndExactModifiers)
{
    struct Case {
        UINT message;
        WPARAM key;
        KeyModifiers modifiers;
        int command;  // -1: no match
    };
    const std::vector<Case> cases = {
        {WM_KEYDOWN, 'N', kControl, 57600},
        {WM_KEYDOWN, 'N', kControlShift, -1},  // modifiers must match exactly
        {WM_KEYDOWN, 'N', kNone, -1},
        {WM_KEYUP, 'N', kControl, -1},         // only presses
        {WM_SYSKEYDOWN, VK_BACK, kAlt, 57643},
        {WM_KEYDOWN, VK_BACK, kNone, -1},
        {WM_KEYDOWN, VK_DELETE, kShift, 57635},
        {WM_KEYDOWN, VK_F6, kNone, 57680},
        {WM_KEYDOWN, VK_F6, kShift, 57681},
        {WM_CHAR, 'N', kControl, -1},          // a virtual-key entry ignores characters
        {WM_CHAR, 26, kControl, 300},          // a character entry ignores shift and control
        {WM_KEYDOWN, 26, kNone, -1},
        {WM_SYSCHAR, 'x', kAlt, 301},
        {WM_CHAR, 'x', kNone, -1},             // but not Alt
    };
    const AccelTable table = SampleTable();
    for (const Case& c : cases) {
        auto match = table.Match(c.message, c.key, c.modifiers);
        EXPECT_EQ(match ? (int)match->command : -1, c.command) << "message " << c.message << " key " << c.key;
    }
}

TEST(AccelTable, FirstEntryInTableOrderWins)
{
    const AccelTable table({{FVIRTKEY, VK_F1, 1}, {FVIRTKEY, VK_F1, 2}});
    EXPECT_EQ(table.Match(WM_KEYDOWN, VK_F1, kNone)->command, 1);
}

TEST(AccelTable, ReadsTheResourceCompilersEntriesUpToTheLastMark)
{
    // flags, key, command, padding; 0x80 marks the last entry.
    const std::vector<BYTE> resource = {0x09, 0, 'N', 0, 0x00, 0xE1, 0, 0,   // Ctrl+N 57600
                                        0x91, 0, 0x08, 0, 0x2B, 0xE1, 0, 0,  // Alt+Backspace 57643, last
                                        0x01, 0, 0x75, 0, 0x50, 0xE1, 0, 0}; // after the end: not read
    auto entries = win16::ReadAccelResource(resource.data(), resource.size());
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 2u);
    EXPECT_EQ((*entries)[0].flags, FVIRTKEY | FCONTROL);
    EXPECT_EQ((*entries)[0].key, 'N');
    EXPECT_EQ((*entries)[0].command, 57600);
    EXPECT_EQ((*entries)[1].flags, FVIRTKEY | FALT);
    EXPECT_EQ((*entries)[1].key, VK_BACK);
    EXPECT_EQ((*entries)[1].command, 57643);

    // Without the mark, or cut inside an entry, the table is not taken.
    EXPECT_FALSE(win16::ReadAccelResource(resource.data() + 16, 8).has_value());
    EXPECT_FALSE(win16::ReadAccelResource(resource.data(), 12).has_value());
}
