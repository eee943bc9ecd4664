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

// Window management that the script tells less than the user did: each
// session's script holds the statement that shows the case, and plays
// back into itself.
TEST(RoundTrip, WindowCasesPlayBackIntoTheirOwnScripts)
{
    const struct {
        const char* what;
        const char* setup;
        const char* actions;
        const char* recorded;  // a part of the script the case writes
    } sessions[] = {
        {"of two tool windows with one designator, the one the statement could have been written for",
         // Raised: the one not on top; minimised: not an icon; restored:
         // not normal.
         "start KERDANE\nstart PANELS\n",
         "key alt\nkey v\nkey t\ndrag left 480 214 300 114\nclick left 100 10\nkey alt\nkey v\nkey t\n"
         "click left 250 114\nclick left 387 114\ntype \"a\"\nclick left 631 10\nclick left 549 214\n"
         "dblclick left 32 440\n",
         "BringWindowToTop({\"Tools\"});\r\nmaxwindow({\"Tools\"});\r\ntypetext{{\"Tools\"},\"a\"};\r\n"
         "restorewindow({\"Tools\"});\r\nSetWindowRect{{\"Tools\"},{{200,100},{400,250}}};\r\n"
         "BringWindowToTop({\"Tools\"});\r\nminwindow({\"Tools\"});\r\nrestorewindow({\"Tools\"});"},
        {"of two tool windows with one designator, the icon moved, not the window over it", "start KERDANE\nstart PANELS\n",
         "key alt\nkey v\nkey t\nclick left 100 10\nkey alt\nkey v\nkey t\nclick left 549 214\nclick left 480 210\n"
         "drag left 32 440 100 400\n",
         "BringWindowToTop({\"Tools\"});\r\nSetWindowRect{{\"Tools\"},{{84,384},{116,416}}};"},
        {"a tool window raised with its owner's icon (a click that writes nothing), then maximised",
         "start KERDANE\nstart PANELS\n",
         "key alt\nkey v\nkey t\nclick left 329 14\nclick left 240 10\nclick left 32 440\nmove 121 319\n"
         "click left 121 319\nclick left 567 214\n",
         "BringWindowToTop({\"Kerdane Windows Application\"});\r\nmaxwindow({\"Tools\"});"},
        {"a caption whose only uncovered parts are off the screen and right of the window over it",
         "start KERDANE\nstart PANELS\n", "drag left 420 10 347 31\nclick left 100 10\nclick left 362 32\n",
         "BringWindowToTop({\"Panels\"});\r\nBringWindowToTop({\"Kerdane Windows Application\"});\r\n"},
        {"Shift let go after a shift-click, before keys for a window a click on its system-menu box made active",
         "start KERDANE\nstart PANELS\n",
         "key alt\nkey v\nkey t\nkeydown shift\nclick left 72 60\nkeyup shift\nclick left 393 214\nkey escape\n"
         "click left 100 10\n",
         "typetext{{\"Tools\"},-16,27};"},
        {"an icon that was maximised opens maximised at its double-click, and its restore box restores it",
         "start KERDANE\n", "click left 467 14\nclick left 613 10\ndblclick left 32 440\nclick left 631 10\n",
         "restorewindow({\"Kerdane Windows Application\"});\r\nrestorewindow({\"Kerdane Windows Application\"});"
         "\r\nSetWindowRect"},
        {"of two tool windows, the one raised by its maximise box, not the icon above it",
         "start KERDANE\nstart PANELS\n",
         "key alt\nkey v\nkey t\nclick left 100 10\nkey alt\nkey v\nkey t\nclick left 549 214\nclick left 420 10\n"
         "click left 567 214\n",
         "BringWindowToTop({\"Tools\"});\r\nmaxwindow({\"Tools\"});"},
        {"of two tool windows one over the other, the one raised whose caption shows, after an icon came over it",
         // The icon clicked writes nothing; minimising the tool after
         // activates PANELS under the icon, which writes its raise.
         "start KERDANE\nstart PANELS\n",
         "click left 449 14\nkey alt\nkey v\nkey t\nclick left 100 10\nkey alt\nkey v\nkey t\nclick left 32 440\n"
         "dblclick left 443 214\nclick left 613 10\n",
         "BringWindowToTop({\"Tools\"});\r\nmaxwindow({\"Tools\"});\r\nminwindow({\"Tools\"});\r\n"
         "BringWindowToTop({\"Panels\"});"},
        {"of two tool windows that both show the click of a raise, the one that leaves the next raise's click to the other",
         // The lower tool raised by a click above the other, then the other
         // by a click where the first, raised, would lie over the second.
         "start KERDANE\nstart PANELS\n",
         "key alt\nkey v\nkey t\ndrag left 480 210 400 160\nclick left 100 10\nkey alt\nkey v\nkey t\n"
         "click left 420 10\nclick left 490 190\nclick left 560 320\n",
         "BringWindowToTop({\"Tools\"});\r\nlclick{{\"Tools\"},{186,16},0};\r\nBringWindowToTop({\"Tools\"});\r\n"
         "lclick{{\"Tools\"},{176,96},0};"},
        {"of two tool windows, the one maximised and closed that leaves the other to be raised after",
         // The icon clicked (writing nothing) and maximised from its menu,
         // closed from its system menu; the tool window left is raised.
         "start KERDANE\nstart PANELS\n",
         "key alt\nkey v\nkey t\nclick left 100 10\nkey alt\nkey v\nkey t\nclick left 549 214\nclick left 480 214\n"
         "click left 32 440\nmove 121 351\nclick left 121 351\nclick left 9 10\nmove 60 120\nclick left 60 120\n"
         "click left 420 10\nclick left 500 214\n",
         "maxwindow({\"Tools\"});\r\nclosewindow({\"Tools\"});\r\nclosewindow({\"Tools\"});\r\n"
         "BringWindowToTop({\"Panels\"});\r\nBringWindowToTop({\"Kerdane Windows Application\"});\r\n"
         "BringWindowToTop({\"Tools\"});"},
        {"of two tool windows, the one raised before another is sized, where the other lay",
         "start KERDANE\nstart PANELS\n",
         "key alt\nkey v\nkey t\ndrag left 480 210 400 160\nclick left 100 10\nkey alt\nkey v\nkey t\n"
         "click left 420 10\nclick left 490 190\ndrag left 578 300 560 300\n",
         "BringWindowToTop({\"Tools\"});\r\nlclick{{\"Tools\"},{186,16},0};\r\nBringWindowToTop({\"Tools\"});\r\n"
         "SetWindowRect{{\"Tools\"},{{380,200},{562,350}}};"},
        {"a tool window raised where only its owner's icon, clicked with nothing written, had brought it over the rest",
         // PANELS an icon, KERDANE between its two tool windows: the icon's
         // menu opened and closed brings both over KERDANE.
         "start KERDANE\nstart PANELS\n",
         "key alt\nkey v\nkey t\ndrag left 480 210 400 300\nclick left 100 10\nkey alt\nkey v\nkey t\n"
         "click left 329 14\nclick left 420 10\nclick left 530 210\nclick left 32 440\nwait 600\nclick left 32 440\n"
         "click left 350 330\n",
         "BringWindowToTop({\"Tools\"});\r\nBringWindowToTop({\"Tools\"});\r\nlclick{{\"Tools\"},{46,16},0};"},
        {"of two tool windows, the one on top raised after an icon came over it, as the restore after says",
         // KERDANE's icon clicked (writing nothing) over the tool on top,
         // whose caption is then double-clicked and its restore box clicked.
         "start KERDANE\nstart PANELS\n",
         "key alt\nkey v\nkey t\ndrag left 480 210 509 197\nclick left 100 10\nkey alt\nkey v\nkey t\n"
         "click left 500 192\nclick left 420 10\nclick left 449 14\nclick left 32 440\nwait 600\nclick left 32 440\n"
         "dblclick left 500 192\nclick left 631 10\n",
         "BringWindowToTop({\"Tools\"});\r\nmaxwindow({\"Tools\"});\r\nrestorewindow({\"Tools\"});\r\n"
         "SetWindowRect{{\"Tools\"},{{409,187},{609,337}}};"},
        {"a window minimised hands the activation to an icon a click that wrote nothing had brought over the rest",
         // The second tool's icon clicked over the first tool, then KERDANE
         // raised by its minimise box: the icon comes active, unwritten.
         "start KERDANE\nstart PANELS\n",
         "key alt\nkey v\nkey t\nclick left 100 10\nkey alt\nkey v\nkey t\nclick left 549 214\nclick left 480 214\n"
         "click left 32 440\nwait 600\nclick left 32 440\nclick left 449 14\nclick left 100 10\n",
         "BringWindowToTop({\"Kerdane Windows Application\"});\r\nminwindow({\"Kerdane Windows Application\"});\r\n"
         "BringWindowToTop({\"Panels\"});"},
        {"of two tool windows, the one minimised by its box, though the restore after is another's icon's",
         // Three tools, one an icon whose normal place is the other's: the
         // moved one minimised, that icon restored, then the moved one's.
         "start KERDANE\nstart PANELS\n",
         "key alt\nkey v\nkey t\ndrag left 480 210 524 185\nclick left 100 10\nkey alt\nkey v\nkey t\n"
         "click left 549 214\nclick left 100 10\nkey alt\nkey v\nkey t\nclick left 593 189\ndblclick left 32 440\n"
         "dblclick left 96 440\n",
         "BringWindowToTop({\"Tools\"});\r\nminwindow({\"Tools\"});\r\nrestorewindow({\"Tools\"});\r\n"
         "SetWindowRect{{\"Tools\"},{{380,200},{580,350}}};\r\nrestorewindow({\"Tools\"});\r\n"
         "SetWindowRect{{\"Tools\"},{{424,175},{624,325}}};"},
        {"of two tool windows that both show a click, the one that leaves the next raise, for a maximise, to the other",
         "start KERDANE\nstart PANELS\n",
         "key alt\nkey v\nkey t\ndrag left 480 210 454 237\nclick left 100 10\nkey alt\nkey v\nkey t\n"
         "click left 420 10\nclick left 546 363\ndblclick left 492 214\nclick left 631 10\n",
         "BringWindowToTop({\"Tools\"});\r\nlclick{{\"Tools\"},{188,112},0};\r\nBringWindowToTop({\"Tools\"});\r\n"
         "maxwindow({\"Tools\"});\r\nrestorewindow({\"Tools\"});\r\nSetWindowRect{{\"Tools\"},{{380,200},{580,350}}};"},
        {"of two tool icons, the one restored that opens maximised, where another restore follows",
         "start KERDANE\nstart PANELS\n",
         "key alt\nkey v\nkey t\nclick left 567 214\nclick left 613 10\nkey alt\nkey v\nkey t\nclick left 549 214\n"
         "dblclick left 32 440\nclick left 631 10\n",
         "minwindow({\"Tools\"});\r\nrestorewindow({\"Tools\"});\r\nrestorewindow({\"Tools\"});\r\n"
         "SetWindowRect{{\"Tools\"},{{380,200},{580,350}}};"},
        {"a maximise box off the screen is not pressed at the edge, where the minimise box lies",
         "start KERDANE\nstart PANELS\n",
         "key alt\nkey v\nkey t\ndrag left 480 210 580 210\nclick left 492 212\nmove 510 296\nclick left 510 296\n",
         "SetWindowRect{{\"Tools\"},{{480,200},{680,350}}};\r\nmaxwindow({\"Tools\"});"},
        {"an icon dragged by its edge partly off the screen", "start KERDANE\n",
         "click left 449 14\ndrag left 44 438 5 450\n",
         "SetWindowRect{{\"Kerdane Windows Application\"},{{-23,436},{9,468}}};"},
        {"an icon's system menu opened with the keys and its Restore clicked", "start KERDANE\nstart PANELS\n",
         "click left 329 14\nclick left 449 14\nkey alt\nkey return\nmove 121 286\nclick left 121 286\n",
         "typetext{{\"Panels\"},13};\r\nrestorewindow({\"Panels\"});"},
        {"a tool window on top through its owner's icon (a click that writes nothing) is sized without a raise",
         "start KERDANE\nstart PANELS\n",
         "key alt\nkey v\nkey t\nclick left 329 14\nclick left 32 440\ndrag left 578 348 552 370\n",
         "BringWindowToTop({\"Kerdane Windows Application\"});\r\nSetWindowRect{{\"Tools\"},{{380,200},{554,372}}};"},
        {"of two tool windows, the one raised that the SetWindowRect after it sizes",
         "start KERDANE\nstart PANELS\n",
         "key alt\nkey v\nkey t\ndrag left 480 210 400 260\nclick left 100 10\nkey alt\nkey v\nkey t\n"
         "click left 420 10\ndrag left 400 398 400 410\n",
         "BringWindowToTop({\"Tools\"});\r\nSetWindowRect{{\"Tools\"},{{300,250},{500,412}}};"},
        {"of two tool windows that both show the click's point, the one the restore after comes back to",
         "start KERDANE\nstart PANELS\n",
         "key alt\nkey v\nkey t\ndrag left 480 210 476 260\nclick left 100 10\nkey alt\nkey v\nkey t\n"
         "click left 449 14\nclick left 32 440\nkey escape\nclick left 396 352\ndblclick left 476 264\n"
         "click left 631 10\n",
         "BringWindowToTop({\"Tools\"});\r\nlclick{{\"Tools\"},{16,78},0};\r\nmaxwindow({\"Tools\"});\r\n"
         "restorewindow({\"Tools\"});\r\nSetWindowRect{{\"Tools\"},{{376,250},{576,400}}};"},
        {"of two tool windows that both show the click's point, the one a SetWindowRect after statements for "
         "other windows finds on top",
         "start KERDANE\nstart PANELS\n",
         "key alt\nkey v\nkey t\ndrag left 480 210 476 260\nclick left 100 10\nkey alt\nkey v\nkey t\n"
         "click left 449 14\nclick left 32 440\nkey escape\nclick left 396 352\nclick left 32 440\nkey escape\n"
         "click left 100 10\ndrag left 476 398 476 410\n",
         "BringWindowToTop({\"Tools\"});\r\nlclick{{\"Tools\"},{16,78},0};\r\n"
         "typetext{{\"Kerdane Windows Application\"},27};\r\nBringWindowToTop({\"Panels\"});\r\n"
         "SetWindowRect{{\"Tools\"},{{376,250},{576,412}}};"},
        {"of two tool windows that both show the click's point, the one a SetWindowRect after typing for their "
         "program that works no menu finds on top",
         "start KERDANE\nstart PANELS\n",
         "key alt\nkey v\nkey t\ndrag left 480 210 476 260\nclick left 100 10\nkey alt\nkey v\nkey t\n"
         "click left 449 14\nclick left 32 440\nkey escape\nclick left 396 352\nclick left 100 10\ntype \"ab\"\n"
         "drag left 476 398 476 410\n",
         "BringWindowToTop({\"Tools\"});\r\nlclick{{\"Tools\"},{16,78},0};\r\nBringWindowToTop({\"Panels\"});\r\n"
         "typetext{{\"Panels\"},\"ab\"};\r\nSetWindowRect{{\"Tools\"},{{376,250},{576,412}}};"},
        {"a left edge off the screen moved back by the top-left corner, dragged level", "start KERDANE\n",
         "drag left 240 10 228 10\ndrag left 2 1 14 1\n",
         "SetWindowRect{{\"Kerdane Windows Application\"},{{0,0},{468,360}}};"},
    };
    for (const auto& session : sessions) {
        SCOPED_TRACE(session.what);
        const RoundTrip trip = RecordAndPlay(session.setup, session.actions);
        ASSERT_EQ(trip.sessionError, "");
        EXPECT_NE(trip.first.find(session.recorded), std::string::npos) << trip.first;
        EXPECT_EQ(trip.second, trip.first) << trip.playReport;
    }
}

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
        {"a bar arrow whose middle a window covers is pressed beside it, where it shows",
         // Tools over PANELS' right side: its own bar wholly, most of its
         // vertical scroll-bar control.
         "key alt\nkey v\nkey t\ndrag left 480 214 430 164\nclick left 326 193\n",
         "typetext{{\"Panels\"},18,-18};\r\ntypetext{{\"Panels\"},\"v\"};\r\ntypetext{{\"Panels\"},\"t\"};\r\n"
         "SetWindowRect{{\"Tools\"},{{330,150},{530,300}}};\r\nvscrolllinedown({\"Panels\"});\r\n", true},
        {"a window with only the window it owns above it still comes to the top over an icon",
         // Tools (owned by PANELS) active, the KERDANE icon clicked (raised,
         // writing nothing), PANELS' caption clicked.
         "click left 449 14\nclick left 76 33\nclick left 89 67\nclick left 480 300\nclick left 32 440\n"
         "click left 180 14\n",
         "BringWindowToTop({\"Kerdane Windows Application\"});\r\nminwindow({\"Kerdane Windows Application\"});\r\n"
         "BringWindowToTop({\"Panels\"});\r\nSelectMenu{{\"Panels\"},301};\r\nlclick{{\"Tools\"},{96,76},0};\r\n"
         "BringWindowToTop({\"Panels\"});\r\n", true},
        {"Control pressed again for each of three clicks in two windows",
         "keydown control\nclick left 115 204\nkeyup control\nkeydown control\nclick left 109 57\nkeyup control\n"
         "keydown control\nclick right 100 59\nkeyup control\n",
         "lclick{{\"Panels\"},{111,162},control};\r\nlclick{{\"Panels\",\">edit\"},{94,4},control};\r\n"
         "rclick{{\"Panels\",\">edit\"},{85,6},control};\r\n", false},
        {"a click on a grayed item closes the menu the keys opened; typing with one of its letters follows",
         "click left 300 345\nkey alt\nkey e\nmove 100 51\nclick left 100 51\ntype \"xuz\"\nkey end\nkey alt\nkey escape\n",
         "BringWindowToTop({\"Kerdane Windows Application\"});\r\n"
         "lclick{{\"Kerdane Windows Application\",\"$my_sample_window\"},{296,303},0};\r\n"
         "typetext{{\"Kerdane Windows Application\",\"$my_sample_window\"},18,-18};\r\n"
         "typetext{{\"Kerdane Windows Application\",\"$my_sample_window\"},\"e\"};\r\n"
         "typetext{{\"Kerdane Windows Application\",\"$my_sample_window\"},\"xuz\",35,18,-18};\r\n"
         "typetext{{\"Kerdane Windows Application\",\"$my_sample_window\"},27};\r\n", false},
        {"a click on a grayed item closes the menu the keys opened; typing that ends with a command's letter follows",
         // The O would choose Open from the menu, and the click after is
         // for the view, not for the dialog that would have opened.
         "click left 300 345\nkey alt\nkey f\nmove 77 130\nclick left 77 130\ntype \"zo\"\nclick left 300 345\n",
         "BringWindowToTop({\"Kerdane Windows Application\"});\r\n"
         "lclick{{\"Kerdane Windows Application\",\"$my_sample_window\"},{296,303},0};\r\n"
         "typetext{{\"Kerdane Windows Application\",\"$my_sample_window\"},18,-18};\r\n"
         "typetext{{\"Kerdane Windows Application\",\"$my_sample_window\"},\"f\"};\r\n"
         "typetext{{\"Kerdane Windows Application\",\"$my_sample_window\"},\"zo\"};\r\n"
         "lclick{{\"Kerdane Windows Application\",\"$my_sample_window\"},{296,303},0};\r\n", false},
        {"a command the keys highlighted in a menu they left open, chosen with the mouse",
         // A click on a grayed item closed the menu and wrote nothing; the
         // user opened it again with the mouse.
         "click left 300 345\nkey alt\nkey f\nmove 77 131\nclick left 77 131\nclick left 28 33\nmove 77 51\n"
         "click left 77 51\n",
         "BringWindowToTop({\"Kerdane Windows Application\"});\r\n"
         "lclick{{\"Kerdane Windows Application\",\"$my_sample_window\"},{296,303},0};\r\n"
         "typetext{{\"Kerdane Windows Application\",\"$my_sample_window\"},18,-18};\r\n"
         "typetext{{\"Kerdane Windows Application\",\"$my_sample_window\"},\"f\"};\r\n"
         "SelectMenu{{\"Kerdane Windows Application\"},-7936};\r\n", false},
        {"a click on the command the keys highlighted chooses it; a click where the menu lay follows",
         "click left 300 345\nkey alt\nkey f\nmove 77 51\nclick left 77 51\n"
         "keydown control\nclick left 84 94\nkeyup control\ntype \"ab\"\n",
         "BringWindowToTop({\"Kerdane Windows Application\"});\r\n"
         "lclick{{\"Kerdane Windows Application\",\"$my_sample_window\"},{296,303},0};\r\n"
         "typetext{{\"Kerdane Windows Application\",\"$my_sample_window\"},18,-18};\r\n"
         "typetext{{\"Kerdane Windows Application\",\"$my_sample_window\"},\"f\"};\r\n"
         "lclick{{\"Kerdane Windows Application\",\"$my_sample_window\"},{80,52},control};\r\n"
         "typetext{{\"Kerdane Windows Application\",\"$my_sample_window\"},-17,\"ab\"};\r\n", false},
        {"a click on the command the keys highlighted opens the dialog the next statement needs",
         "click left 300 345\nkey alt\nkey h\nmove 181 51\nclick left 181 51\nclick left 456 112\n",
         "BringWindowToTop({\"Kerdane Windows Application\"});\r\n"
         "lclick{{\"Kerdane Windows Application\",\"$my_sample_window\"},{296,303},0};\r\n"
         "typetext{{\"Kerdane Windows Application\",\"$my_sample_window\"},18,-18};\r\n"
         "typetext{{\"Kerdane Windows Application\",\"$my_sample_window\"},\"h\"};\r\n"
         "lclick{{\"About Kerdane\",\"OK\"},{32,14},0};\r\n", false},
        {"a double-click whose first click the keys wrote apart is one press, not a click more",
         // File Open's OK twice at once, Return between closing the box the
         // first click opened: a second click more would open it again.
         "click left 300 345\nclick left 28 33\nmove 81 67\nclick left 81 67\ntype \"zhec\"\nclick left 286 164\n"
         "key return\nclick left 286 164\nkey return\nkey escape\n",
         "BringWindowToTop({\"Kerdane Windows Application\"});\r\n"
         "lclick{{\"Kerdane Windows Application\",\"$my_sample_window\"},{296,303},0};\r\n"
         "SelectMenu{{\"Kerdane Windows Application\"},-7935};\r\ntypetext{{\"File Open\",\">edit\"},\"zhec\"};\r\n"
         "lclick{{\"File Open\",\"OK\"},{46,14},0};\r\ntypetext{{\"Open\",\"OK\"},13};\r\n"
         "ldoubleclick{{\"File Open\",\"OK\"},{46,14},0};\r\ntypetext{{\"Open\",\"OK\"},13};\r\n"
         "typetext{{\"File Open\",\">edit\"},27};\r\n", false},
        {"a click, then a double-click at its point once the double-click time is out, is not one double-click",
         "click left 300 345\nwait 600\ndblclick left 300 345\n",
         "BringWindowToTop({\"Kerdane Windows Application\"});\r\n"
         "lclick{{\"Kerdane Windows Application\",\"$my_sample_window\"},{296,303},0};\r\n"
         "ldoubleclick{{\"Kerdane Windows Application\",\"$my_sample_window\"},{296,303},0};\r\n", false},
        {"a press of another button between ends a double-click",
         "click left 300 345\nclick left 300 345\nclick left 300 345\nclick middle 200 200\n"
         "click left 300 345\nclick left 300 345\nclick left 300 345\n",
         "BringWindowToTop({\"Kerdane Windows Application\"});\r\n"
         "ldoubleclick{{\"Kerdane Windows Application\",\"$my_sample_window\"},{296,303},0};\r\n"
         "lclick{{\"Kerdane Windows Application\",\"$my_sample_window\"},{296,303},0};\r\n"
         "mclick{{\"Kerdane Windows Application\",\"$my_sample_window\"},{196,158},0};\r\n"
         "ldoubleclick{{\"Kerdane Windows Application\",\"$my_sample_window\"},{296,303},0};\r\n"
         "lclick{{\"Kerdane Windows Application\",\"$my_sample_window\"},{296,303},0};\r\n", false},
        {"presses while the size loop the keys began holds the capture: over a child, then a double-click's first off the client",
         // PANELS' scroll-bar control lies under the middle click; the
         // loop's window takes it as a client message. The double-click's
         // first press, on the caption where the loop leaves the window,
         // ends the loop and writes nothing.
         "keydown alt\nkey space\nkeyup alt\nkey s\nclick middle 338 116\ndblclick left 387 14\n",
         "typetext{{\"Panels\"},18,\" \"};\r\ntypetext{{\"Panels\"},-18,\"s\"};\r\nmclick{{\"Panels\"},{334,74},0};\r\n"
         "SetWindowRect{{\"Panels\"},{{0,-136},{567,300}}};\r\nldoubleclick{{\"Panels\"},{383,108},0};\r\n", false},
        {"a double-click whose first press ends the size loop the keys began, over a child, is one double-click",
         // The loop's window took the first press (Apply lay under it), and
         // after the resize takes the second: the window system counts them
         // as one double-click there.
         "keydown alt\nkey space\nkeyup alt\nkey s\ndblclick left 264 60\n",
         "typetext{{\"Panels\"},18,\" \"};\r\ntypetext{{\"Panels\"},-18,\"s\"};\r\nlclick{{\"Panels\"},{260,18},0};\r\n"
         "SetWindowRect{{\"Panels\"},{{0,-90},{444,300}}};\r\nldoubleclick{{\"Panels\"},{260,108},0};\r\n", false},
        {"a click on an icon's title is written for the icon's text, at the point in the title",
         "click left 449 14\nclick left 40 464\n",
         "BringWindowToTop({\"Kerdane Windows Application\"});\r\nminwindow({\"Kerdane Windows Application\"});\r\n"
         "BringWindowToTop({\"Panels\"});\r\nlclick{{\"Kerdane Windows Application\"},{40,8},0};\r\n", false},
        {"a click on a tool window that its owner's icon, clicked (writing nothing), had brought over another",
         // No raise is written before the click: the tool window was on top.
         "key alt\nkey v\nkey t\nclick left 329 14\nclick left 300 345\nclick left 32 440\nwait 600\nclick left 32 440\n"
         "click left 530 300\n",
         "typetext{{\"Panels\"},18,-18};\r\ntypetext{{\"Panels\"},\"v\"};\r\ntypetext{{\"Panels\"},\"t\"};\r\n"
         "minwindow({\"Panels\"});\r\nBringWindowToTop({\"Kerdane Windows Application\"});\r\n"
         "lclick{{\"Kerdane Windows Application\",\"$my_sample_window\"},{296,303},0};\r\nlclick{{\"Tools\"},{146,76},0};\r\n",
         false},
        {"a size loop the keys began, ended by a double-click on the caption whose second press lands in the view",
         "click left 400 345\nkeydown alt\nkey space\nkeyup alt\nkey s\ndblclick left 112 14\n",
         "BringWindowToTop({\"Kerdane Windows Application\"});\r\n"
         "lclick{{\"Kerdane Windows Application\",\"$my_sample_window\"},{396,303},0};\r\n"
         "typetext{{\"Kerdane Windows Application\",\"$my_sample_window\"},18,\" \"};\r\n"
         "typetext{{\"Kerdane Windows Application\",\"$my_sample_window\"},-18,\"s\"};\r\n"
         "SetWindowRect{{\"Kerdane Windows Application\"},{{-128,-128},{480,360}}};\r\n"
         "lclick{{\"Kerdane Windows Application\",\"$my_sample_window\"},{236,100},0};\r\n", false},
        {"a click on a dialog's static text goes to the dialog, which the static passes it to",
         "click left 300 345\nkey alt\nkey h\nkey a\nclick left 200 110\nclick left 456 112\n",
         "BringWindowToTop({\"Kerdane Windows Application\"});\r\n"
         "lclick{{\"Kerdane Windows Application\",\"$my_sample_window\"},{296,303},0};\r\n"
         "typetext{{\"Kerdane Windows Application\",\"$my_sample_window\"},18,-18};\r\n"
         "typetext{{\"Kerdane Windows Application\",\"$my_sample_window\"},\"h\"};\r\n"
         "typetext{{\"Kerdane Windows Application\",\"$my_sample_window\"},\"a\"};\r\n"
         "lclick{{\"About Kerdane\"},{128,24},0};\r\nlclick{{\"About Kerdane\",\"OK\"},{32,14},0};\r\n", false},
        {"the Task List chosen from a system menu with the mouse writes nothing but the typing before it",
         "click left 300 345\ntype \"ab\"\nclick left 12 12\nmove 100 158\nclick left 100 158\nkey escape\n",
         "BringWindowToTop({\"Kerdane Windows Application\"});\r\n"
         "lclick{{\"Kerdane Windows Application\",\"$my_sample_window\"},{296,303},0};\r\n"
         "typetext{{\"Kerdane Windows Application\",\"$my_sample_window\"},\"ab\"};\r\n"
         "typetext{{\"Task List\",\">listbox\"},27};\r\n", false},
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

// PANELS' vertical scroll-bar control, then its own vertical bar: the script
// names the window twice, the playback presses the window's own bar twice,
// unless the user's bars are given.
TEST(RoundTrip, AScrollStatementIsPlayedOnTheBarTheUserWorkedWhereItIsKnown)
{
    const RoundTrip trip = RecordAndPlay("start PANELS\n", "click left 330 193\nclick left 347 270\n");
    ASSERT_EQ(trip.sessionError, "");
    EXPECT_EQ(trip.first, "vscrolllinedown({\"Panels\"});\r\nvscrolllinedown({\"Panels\"});\r\n");
    EXPECT_EQ(trip.second, trip.first) << trip.playReport;
    ASSERT_EQ(trip.firstBars.size(), 2u);
    EXPECT_NE(trip.firstBars[0], trip.firstBars[1]);
    EXPECT_EQ(trip.secondBars, std::vector<HWND>(2, trip.firstBars[1]));
    const std::optional<std::string> other = trip.OtherBarBeforeDifference();
    ASSERT_TRUE(other);
    EXPECT_EQ(other->rfind("vscrolllinedown({\"Panels\"}); on the bar of", 0), 0u) << *other;
    const Playback again = PlayBack("start PANELS\n", trip.first, trip.firstBars);
    EXPECT_EQ(again.script, trip.first) << again.report;
    EXPECT_EQ(again.bars, trip.firstBars);
}

// Clicks on a system-menu box, each menu closed with Escape, the second
// long after the first: the script holds only the typing. Given to the
// player before each statement, the clicks are no double-click either,
// which would close the window.
TEST(RoundTrip, MouseLinesGivenBeforeStatementsMakeNoDoubleClickTheUsersDidNot)
{
    const std::string setup = "start KERDANE\nstart PANELS\n";
    const RoundTrip trip =
        RecordAndPlay(setup, "click left 300 345\nclick left 12 12\nkey escape\nwait 600\nclick left 12 12\nkey escape\n");
    ASSERT_EQ(trip.sessionError, "");
    const std::string escape = "typetext{{\"Kerdane Windows Application\",\"$my_sample_window\"},27};\r\n";
    ASSERT_EQ(trip.first.substr(trip.first.size() - 2 * escape.size()), escape + escape);
    const Playback again = PlayBack(setup, trip.first, {}, {{{2, 0}, "click left 12 12\n"}, {{3, 0}, "click left 12 12\n"}});
    EXPECT_EQ(again.script, trip.first) << again.report;
}

// Alt in File Open, a letter the menu takes, a click on the window the
// dialog disables that ends the menu and writes nothing, Return, Escape: the
// keys after Alt are one statement. Given between the letter and Return,
// the click lets Return reach the dialog with its name still empty; given
// before the statement, the letter goes to the name and Return opens a
// message box, which Escape closes instead.
TEST(RoundTrip, MouseLinesGivenWithinTypingComeBetweenItsKeys)
{
    const std::string setup = "start KERDANE\nstart PANELS\n";
    const RoundTrip trip = RecordAndPlay(
        setup, "click left 300 345\nclick left 28 33\nmove 81 67\nclick left 81 67\nkey alt\nkey x\nclick left 20 300\n"
               "key return\nkey escape\n");
    ASSERT_EQ(trip.sessionError, "");
    EXPECT_NE(trip.first.find("typetext{{\"File Open\",\">edit\"},\"x\",13,27};\r\n"), std::string::npos) << trip.first;
    const Playback within = PlayBack(setup, trip.first, {}, {{{4, 1}, "click left 20 300\n"}});
    EXPECT_EQ(within.script, trip.first) << within.report;
    const Playback before = PlayBack(setup, trip.first, {}, {{{4, 0}, "click left 20 300\n"}});
    EXPECT_NE(before.script, trip.first);
}

// A document saved as "ab" puts "&1 AB" in the File menu; that menu opened
// with the mouse, Shift+1 gives '!', which chooses nothing, and A then
// chooses Save As. Given the click on File, the player keeps the menu open
// for the typing, as Shift+1 does not work it.
TEST(RoundTrip, ADigitWithShiftDoesNotChooseTheMenuItemTheDigitNames)
{
    const std::string setup = "start KERDANE\nstart PANELS\n";
    const RoundTrip trip = RecordAndPlay(setup, "click left 300 345\nclick left 28 33\nmove 81 99\nclick left 81 99\n"
                                                "type \"ab\"\nkey return\nclick left 28 33\ntype \"!a\"\nkey escape\n");
    ASSERT_EQ(trip.sessionError, "");
    EXPECT_NE(trip.first.find("typetext{{\"Kerdane Windows Application\",\"$my_sample_window\"},16,\"1\",-16,\"a\"};\r\n"
                              "typetext{{\"File Save As\",\">edit\"},27};\r\n"),
              std::string::npos)
        << trip.first;
    const Playback again = PlayBack(setup, trip.first, {}, {{{4, 0}, "click left 28 33\n"}});
    EXPECT_EQ(again.script, trip.first) << again.report;
}

// File opened with the mouse highlights none of its items: Return there
// chooses nothing and Left opens Help, so the two keys are one statement.
// Given the click on File, the player keeps the menu open for them.
TEST(RoundTrip, ReturnInAMenuWithNothingHighlightedDoesNotWorkIt)
{
    const std::string setup = "start KERDANE\nstart PANELS\n";
    const RoundTrip trip =
        RecordAndPlay(setup, "click left 300 345\nclick left 28 33\nkey return\nkey left\nkey return\nkey escape\n");
    ASSERT_EQ(trip.sessionError, "");
    const std::string typing = "typetext{{\"Kerdane Windows Application\",\"$my_sample_window\"},";
    EXPECT_NE(trip.first.find(typing + "13,37};\r\n" + typing + "13};\r\ntypetext{{\"About Kerdane\",\"OK\"},27};\r\n"),
              std::string::npos)
        << trip.first;
    const Playback again = PlayBack(setup, trip.first, {}, {{{2, 0}, "click left 28 33\n"}});
    EXPECT_EQ(again.script, trip.first) << again.report;
}

// PANELS narrowed from the left: its vertical scroll-bar control shows only
// its left edge beside the window's own bar, and is pressed there.
TEST(RoundTrip, AScrollBarControlThatShowsOnlyAnEdgeIsPressedThere)
{
    const RoundTrip trip = RecordAndPlay("start PANELS\ndrag left 1 150 14 150\n", "click left 338 120\n");
    ASSERT_EQ(trip.sessionError, "");
    EXPECT_EQ(trip.first, "vscrollpagedown({\"Panels\"});\r\n");
    ASSERT_EQ(trip.firstBars.size(), 1u);
    const Playback again = PlayBack("start PANELS\ndrag left 1 150 14 150\n", trip.first, trip.firstBars);
    EXPECT_EQ(again.script, trip.first) << again.report;
    EXPECT_EQ(again.bars, trip.firstBars) << again.report;
}

// Two tool windows, the one active an icon whose title lies where the
// statement's point is in the other's client area: the statement is the
// other's, as a title takes no capture (a drag out of it records as a
// click) and no double-clicks (its class has no CS_DBLCLKS).
TEST(RoundTrip, NoDragOrDoubleClickIsPlayedOnAnIconTitleThatCouldNotWriteIt)
{
    const std::string setup = "start KERDANE\nstart PANELS\nkey alt\nkey v\nkey t\nclick left 100 10\nkey alt\nkey v\nkey t\n"
                              "click left 549 214\nclick left 32 440\nwait 600\nclick left 32 440\n";
    for (const std::string statement :
         {"ldrag{{\"Tools\"},{13,4},{111,95},0};\r\n", "ldoubleclick{{\"Tools\"},{13,4},0};\r\n"}) {
        const Playback played = PlayBack(setup, statement);
        EXPECT_EQ(played.script, "BringWindowToTop({\"Tools\"});\r\n" + statement) << played.report;
    }
}

// The system menu's Move, chosen with the mouse in the menu its box opened
// and the keys opened again, writes nothing; the click that ends the move
// is the moving window's own client message, though it lands on its
// scroll-bar control. Given the mouse's part, the playback presses there too.
TEST(RoundTrip, AClickThatEndsAMoveIsTheMovingWindowsWhereverItLands)
{
    const std::string setup = "start KERDANE\nstart PANELS\n";
    const RoundTrip trip =
        RecordAndPlay(setup, "click left 13 14\nkey escape\nkey return\nmove 109 48\nclick left 109 48\nclick left 333 156\n");
    ASSERT_EQ(trip.sessionError, "");
    ASSERT_EQ(trip.first, "typetext{{\"Panels\"},27};\r\ntypetext{{\"Panels\"},13};\r\nlclick{{\"Panels\"},{329,114},0};\r\n"
                          "SetWindowRect{{\"Panels\"},{{153,146},{513,446}}};\r\n");
    const Playback again = PlayBack(
        setup, trip.first, {},
        GivenLines{{GivenPlace{0, 0}, "click left 13 14\n"}, {GivenPlace{2, 0}, "move 109 48\nclick left 109 48\n"}});
    EXPECT_EQ(again.script, trip.first) << again.report;
}

// Two tool windows under KERDANE, the higher one where the click's point
// lies beyond the screen's right edge (a press there lands on the edge):
// the click, and the raise for it, are the other one's.
TEST(RoundTrip, AClickIsNotPlayedOnAWindowWhereItsPointIsOffTheScreen)
{
    const std::string setup = "start KERDANE\nstart PANELS\nkey alt\nkey v\nkey t\nclick left 100 10\nkey alt\nkey v\nkey t\n"
                              "drag left 480 210 552 224\ndrag left 480 210 481 131\nclick left 600 300\nclick left 300 345\n";
    const std::string raise = "BringWindowToTop({\"Tools\"});\r\n", click = "lclick{{\"Tools\"},{186,52},0};\r\n";
    for (const std::string& script : {click, raise + click}) {
        const Playback played = PlayBack(setup, script);
        EXPECT_EQ(played.script, raise + click) << played.report;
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
