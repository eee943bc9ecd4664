// The exact round trip over the example sessions and over hand-made
// sessions that reach every statement kind: the script a playback records
// is the script that was played.
#include <filesystem>
#include <optional>
#include <sstream>

#include <gtest/gtest.h>

#include "round_trip.h"

namespace player_test {
namespace {

// An example session splits at its "record" line: what comes before sets
// the desktop up (on both desktops), what follows up to "stop" is the user.
struct ExampleSession {
    std::string setup;
    std::string actions;
};

std::optional<ExampleSession> Split(const std::string& text)
{
    ExampleSession session;
    std::istringstream lines(text);
    bool recording = false;
    for (std::string line; std::getline(lines, line);) {
        const std::string command = line.substr(0, line.find_first_of(" #"));
        if (command == "play")
            return std::nullopt;  // a playback, not a user at work
        if (command == "record") {
            recording = true;
        } else if (command == "stop") {
            return recording ? std::optional(session) : std::nullopt;
        } else if (command == "windows" || command == "hasdone" || command == "screen") {
            continue;  // they only show things
        } else {
            (recording ? session.actions : session.setup) += line + "\n";
        }
    }
    return std::nullopt;
}

TEST(RoundTrip, EveryExampleSessionPlaysBackIntoItsOwnScript)
{
    int recorded = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TOLVEX_SOURCE_DIR "/examples")) {
        if (entry.path().extension() != ".tolvex")
            continue;
        const std::optional<ExampleSession> session = Split(ReadWholeFile(entry.path().string()));
        if (!session)
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        recorded++;
        const RoundTrip trip = RecordAndPlay(session->setup, session->actions);
        EXPECT_EQ(trip.sessionError, "");
        EXPECT_FALSE(trip.first.empty());
        EXPECT_EQ(trip.second, trip.first) << trip.playReport;
    }
    EXPECT_GT(recorded, 0);
}

// Two PANELS tool windows have one designator; what a statement did tells
// which it was: the one raised was not on top, the one minimised not an
// icon, the one restored not normal.
TEST(RoundTrip, OfTwoWindowsNamedAlikeTheOneTheStatementFitsIsTaken)
{
    const RoundTrip trip = RecordAndPlay("start KERDANE\nstart PANELS\n",
                                         "key alt\nkey v\nkey t\n"              // a tool window
                                         "drag left 480 214 300 114\n"          // moved aside
                                         "click left 100 10\n"                  // PANELS again
                                         "key alt\nkey v\nkey t\n"              // the second, on top
                                         "click left 250 114\n"                 // the first raised
                                         "click left 387 114\ntype \"a\"\n"     // maximised
                                         "click left 631 10\n"                  // restored
                                         "click left 549 214\n"                 // the second minimised
                                         "dblclick left 32 440\n");             // and opened again
    ASSERT_EQ(trip.sessionError, "");
    EXPECT_NE(trip.first.find("BringWindowToTop({\"Tools\"});\r\nmaxwindow({\"Tools\"});"), std::string::npos) << trip.first;
    EXPECT_NE(trip.first.find("minwindow({\"Tools\"});\r\nrestorewindow({\"Tools\"});"), std::string::npos) << trip.first;
    EXPECT_EQ(trip.second, trip.first) << trip.playReport;
}

// Shift let go after a shift-click, then keys for a window that a click on
// its system-menu box made active (which wrote nothing): the playback makes
// it active first, and the Shift released before the keys is released there too.
TEST(RoundTrip, AModifierLetGoBeforeTheKeysOfAWindowMadeActiveIsLetGo)
{
    const RoundTrip trip = RecordAndPlay("start KERDANE\nstart PANELS\n",
                                         "key alt\nkey v\nkey t\n"
                                         "keydown shift\nclick left 72 60\nkeyup shift\n"
                                         "click left 393 214\nkey escape\nclick left 100 10\n");
    ASSERT_EQ(trip.sessionError, "");
    EXPECT_NE(trip.first.find("typetext{{\"Tools\"},-16,27};"), std::string::npos) << trip.first;
    EXPECT_EQ(trip.second, trip.first) << trip.playReport;
}

// Two restorewindow in a row: an icon that was maximised opens maximised at
// its double-click, and its restore box restores it.
TEST(RoundTrip, AnIconOpenedMaximisedAndThenRestoredPlaysBackAsTwoRestores)
{
    const RoundTrip trip = RecordAndPlay("start KERDANE\n", "click left 467 14\nclick left 613 10\n"
                                                            "dblclick left 32 440\nclick left 631 10\n");
    ASSERT_EQ(trip.sessionError, "");
    EXPECT_NE(trip.first.find("restorewindow({\"Kerdane Windows Application\"});\r\n"
                              "restorewindow({\"Kerdane Windows Application\"});\r\nSetWindowRect"),
              std::string::npos)
        << trip.first;
    EXPECT_EQ(trip.second, trip.first) << trip.playReport;
}

// An icon dragged by its edge partly off the screen: the playback presses
// where the same move keeps the cursor on the screen.
TEST(RoundTrip, AnIconDraggedPartlyOffTheScreenIsDraggedSoAgain)
{
    const RoundTrip trip = RecordAndPlay("start KERDANE\n", "click left 449 14\ndrag left 44 438 5 450\n");
    ASSERT_EQ(trip.sessionError, "");
    EXPECT_NE(trip.first.find("SetWindowRect{{\"Kerdane Windows Application\"},{{-23,436},{9,468}}};"), std::string::npos)
        << trip.first;
    EXPECT_EQ(trip.second, trip.first) << trip.playReport;
}

// An icon's system menu opened with the keys and its Restore clicked: the
// playback's keys open the menu again, and Restore is chosen from it.
TEST(RoundTrip, ARestoreChosenFromASystemMenuTheKeysOpenedIsChosenFromIt)
{
    const RoundTrip trip = RecordAndPlay("start KERDANE\nstart PANELS\n", "click left 329 14\nclick left 449 14\n"
                                                                          "key alt\nkey return\n"
                                                                          "move 121 286\nclick left 121 286\n");
    ASSERT_EQ(trip.sessionError, "");
    EXPECT_NE(trip.first.find("typetext{{\"Panels\"},13};\r\nrestorewindow({\"Panels\"});"), std::string::npos) << trip.first;
    EXPECT_EQ(trip.second, trip.first) << trip.playReport;
}

// A left edge off the screen is moved back by the top-left corner, dragged
// level: the playback finds that press too.
TEST(RoundTrip, AnEdgeOffTheScreenIsSizedByItsCorner)
{
    const RoundTrip trip = RecordAndPlay("start KERDANE\n", "drag left 240 10 228 10\ndrag left 2 1 14 1\n");
    ASSERT_EQ(trip.sessionError, "");
    EXPECT_NE(trip.first.find("SetWindowRect{{\"Kerdane Windows Application\"},{{0,0},{468,360}}};"), std::string::npos)
        << trip.first;
    EXPECT_EQ(trip.second, trip.first) << trip.playReport;
}

}  // namespace
}  // namespace player_test

namespace player_test {
namespace {

// Sessions a user could give that once played back into another script:
// the user's script, to show the session does what it says, then the round trip.
TEST(RoundTrip, HandMadeSessionsPlayBackIntoTheirOwnScripts)
{
    const struct {
        const char* what;
        const char* actions;
        const char* script;
        bool usersBars;  // played on the bars the user worked
    } sessions[] = {
        {"a bar part off the screen is not pressed at the screen's edge, where another part lies",
         // PANELS partly off the screen: its own horizontal bar's page area
         // lies beyond the left edge, so the page goes to its control.
         "click left 449 14\ndrag left 180 14 116 5\nclick left 241 211\nclick left 29 211\n",
         "BringWindowToTop({\"Kerdane Windows Application\"});\r\nminwindow({\"Kerdane Windows Application\"});\r\n"
         "BringWindowToTop({\"Panels\"});\r\nSetWindowRect{{\"Panels\"},{{-64,-9},{296,291}}};\r\n"
         "hscrolllineright({\"Panels\"});\r\nhscrollpageleft({\"Panels\"});\r\n", false},
        {"a bar part whose middle is off the screen is pressed where it shows",
         // PANELS' own vertical bar's page area runs below the screen.
         "click left 449 14\ndrag left 200 14 200 325\nclick left 347 440\n",
         "BringWindowToTop({\"Kerdane Windows Application\"});\r\nminwindow({\"Kerdane Windows Application\"});\r\n"
         "BringWindowToTop({\"Panels\"});\r\nSetWindowRect{{\"Panels\"},{{0,311},{360,611}}};\r\n"
         "vscrollpagedown({\"Panels\"});\r\n", true},
        {"a window with only the window it owns above it still comes to the top over an icon",
         // Tools (owned by PANELS) active, the KERDANE icon clicked (raised,
         // writing nothing), PANELS' caption clicked.
         "click left 449 14\nclick left 76 33\nclick left 89 67\nclick left 480 300\nclick left 32 440\n"
         "click left 180 14\n",
         "BringWindowToTop({\"Kerdane Windows Application\"});\r\nminwindow({\"Kerdane Windows Application\"});\r\n"
         "BringWindowToTop({\"Panels\"});\r\nSelectMenu{{\"Panels\"},301};\r\nlclick{{\"Tools\"},{96,76},0};\r\n"
         "BringWindowToTop({\"Panels\"});\r\n", true},
    };
    for (const auto& session : sessions) {
        SCOPED_TRACE(session.what);
        const RoundTrip trip = RecordAndPlay("start KERDANE\nstart PANELS\n", session.actions);
        EXPECT_EQ(trip.sessionError, "");
        EXPECT_EQ(trip.first, session.script);
        EXPECT_EQ(trip.second, trip.first) << trip.playReport;
        if (session.usersBars) {
            EXPECT_EQ(trip.secondBars, trip.firstBars);
        }
    }
}

TEST(RoundTrip, TheSavedRecordingPlaysBackIntoItself)
{
    const std::string saved = TOLVEX_SOURCE_DIR "/examples/kerdane.script";
    DriverDesktop desktop;
    const std::string played = desktop.ScratchFile("played.script");
    EXPECT_TRUE(desktop.Run("start KERDANE\nrecord\nplay " + saved + "\nstop " + played + "\n")) << desktop.Err();
    EXPECT_EQ(desktop.Err(), "");
    EXPECT_EQ(ReadWholeFile(played), ReadWholeFile(saved));
}

}  // namespace
}  // namespace player_test
