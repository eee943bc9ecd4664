// play as a user of the driver meets it: scripts that do not read, windows
// that are not there or are there twice, what is sent instead of a gesture,
// and stop FILE's exact bytes.
#include <fstream>

#include <gtest/gtest.h>

#include <windows.h>

#include "modules/panels.h"
#include "round_trip.h"

namespace player_test {
namespace {

std::string Script(DriverDesktop& desktop, const std::string& text)
{
    const std::string path = desktop.ScratchFile("script.txt");
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(Play, AScriptThatDoesNotReadReportsEveryErrorAndPlaysNothing)
{
    DriverDesktop desktop;
    const std::string path = Script(desktop,
                                    "maxwindow({\"Kerdane Windows Application\"});\n"
                                    "lclick{{\"Kerdane Windows Application\"},{1,x},0};\n"
                                    "// a comment\n"
                                    "maxwindw({\"Kerdane Windows Application\"});\n");
    EXPECT_FALSE(desktop.Run("start KERDANE\nplay " + path + "\n"));
    EXPECT_EQ(desktop.Status(), 2);
    EXPECT_TRUE(Contains(desktop.Err(), path + ":2:43: expected a signed 16-bit number")) << desktop.Err();
    EXPECT_TRUE(Contains(desktop.Err(), path + ":4:1: expected a statement name")) << desktop.Err();
    desktop.Run("windows\n");
    EXPECT_FALSE(Contains(desktop.Out(), "(-4,-4)")) << "nothing was played: " << desktop.Out();
}

TEST(Play, AWindowThatDoesNotComeFailsItsStatementWithTheNearestAndTheRestPlays)
{
    DriverDesktop desktop;
    const std::string path = Script(desktop,
                                    "lclick{{\"Kerdane Windows Application\",\"$other\"},{5,5},0};\n"
                                    "maxwindow({\"Kerdane Windows Application\"});\n");
    EXPECT_FALSE(desktop.Run("start KERDANE\nplay --timeout 200 " + path + "\n"));
    EXPECT_EQ(desktop.Status(), 1);
    EXPECT_TRUE(Contains(desktop.Err(), path + ":1: lclick{{\"Kerdane Windows Application\",\"$other\"},{5,5},0};: failed: "
                                               "no window fits {\"Kerdane Windows Application\",\"$other\"} after 200 ms; "
                                               "nearest: {\"Kerdane Windows Application\",\"$my_sample_window\"}"))
        << desktop.Err();
    EXPECT_TRUE(Contains(desktop.Err(), "1 of 2 statements")) << desktop.Err();
    desktop.Run("windows\n");
    EXPECT_TRUE(Contains(desktop.Out(), "(-4,-4)-(644,484)")) << "the second statement played: " << desktop.Out();
}

TEST(Play, SeveralWindowsFitTheHighestIsTakenAndSaid)
{
    DriverDesktop desktop;
    const std::string path = Script(desktop, "maxwindow({\"Kerdane Windows Application\"});\n");
    EXPECT_TRUE(desktop.Run("start KERDANE\nstart KERDANE\nplay " + path + "\n")) << desktop.Err();
    EXPECT_TRUE(Contains(desktop.Err(), ":1: maxwindow({\"Kerdane Windows Application\"});: 2 windows fit "
                                        "{\"Kerdane Windows Application\"}; took the highest in z-order"))
        << desktop.Err();
}

TEST(Play, WhatNoGestureGivesIsSentAndSaid)
{
    DriverDesktop desktop;
    const std::string path = Script(desktop, "vscrollthumb{{\"Panels\"},1};\nhscrollthumb{{\"Panels\"},0};\n");
    const std::string recorded = desktop.ScratchFile("recorded.txt");
    EXPECT_TRUE(desktop.Run("start PANELS\nrecord\nplay " + path + "\nstop " + recorded + "\n")) << desktop.Err();
    EXPECT_TRUE(Contains(desktop.Err(), ":1: vscrollthumb{{\"Panels\"},1};: sent WM_VSCROLL SB_BOTTOM")) << desktop.Err();
    EXPECT_TRUE(Contains(desktop.Err(), ":2: hscrollthumb{{\"Panels\"},0};: sent WM_HSCROLL SB_TOP")) << desktop.Err();
    EXPECT_EQ(ReadWholeFile(recorded), "vscrollthumb{{\"Panels\"},1};\r\nhscrollthumb{{\"Panels\"},0};\r\n");
}

// A scroll-bar control with the focus: its keys write the scroll statement
// that follows them, which is then not performed again, and its ends are
// reached with Home and End rather than sent.
TEST(Play, AScrollBarControlWithTheFocusTakesTheKeys)
{
    DriverDesktop desktop;
    ASSERT_TRUE(desktop.Run("start PANELS\n")) << desktop.Err();
    const HWND panels = FindWindow("Panels", "Panels");
    const HWND vbar = GetDlgItem(panels, IDC_VBAR);
    ASSERT_NE(vbar, 0);
    SetFocus(vbar);
    const std::string path = Script(desktop,
                                    "typetext{{\"Panels\",\">scrollbar\"},40};\n"
                                    "vscrolllinedown({\"Panels\"});\n"
                                    "vscrollthumb{{\"Panels\"},1};\n");
    const std::string recorded = desktop.ScratchFile("recorded.txt");
    EXPECT_TRUE(desktop.Run("record\nplay " + path + "\nstop " + recorded + "\n")) << desktop.Err();
    EXPECT_EQ(desktop.Err(), "");
    EXPECT_EQ(ReadWholeFile(recorded),
              "typetext{{\"Panels\",\">scrollbar\"},40};\r\nvscrolllinedown({\"Panels\"});\r\n"
              "typetext{{\"Panels\",\">scrollbar\"},35};\r\nvscrollthumb{{\"Panels\"},1};\r\n");
    int min = 0, max = 0;
    GetScrollRange(vbar, SB_CTL, &min, &max);
    EXPECT_EQ(GetScrollPos(vbar, SB_CTL), max);
    EXPECT_EQ(GetScrollPos(panels, SB_VERT), 0) << "the window's own bar is not worked";
}

TEST(Play, StopFileWritesTheScriptsExactBytes)
{
    DriverDesktop desktop;
    const std::string recorded = desktop.ScratchFile("recorded.txt");
    EXPECT_TRUE(desktop.Run("start KERDANE\nrecord\nclick left 200 200\ntype \"a%\"\nstop " + recorded + "\n"))
        << desktop.Err();
    EXPECT_EQ(desktop.Out(), "");
    EXPECT_EQ(ReadWholeFile(recorded),
              "lclick{{\"Kerdane Windows Application\",\"$my_sample_window\"},{196,158},0};\r\n"
              "typetext{{\"Kerdane Windows Application\",\"$my_sample_window\"},\"a\",16,\"5\",-16};\r\n");
    EXPECT_FALSE(desktop.Run("record\nstop " + desktop.ScratchFile("no/such/folder/x.txt") + "\n"));
    EXPECT_TRUE(Contains(desktop.Err(), "cannot write the script")) << desktop.Err();
}

}  // namespace
}  // namespace player_test
