// The exact round trip over random user sessions: KERDANE and PANELS on one
// desktop, a seeded user at work in them, the script played back on a fresh
// desktop. TOLVEX_ROUNDTRIP_SEED, _FIRST (session), _SESSIONS, _ACTIONS
// and _VERBOSE choose the run (scripts/roundtrip.sh); CI runs the default slice.
#include <algorithm>
#include <any>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

#include <gtest/gtest.h>

#include "player/recorded_statements.h"
#include "player/script_syntax.h"
#include "round_trip.h"
#include "session_generator.h"

#ifndef TOLVEX_ROUNDTRIP_DEFAULT_SESSIONS
#define TOLVEX_ROUNDTRIP_DEFAULT_SESSIONS 60
#endif

namespace player_test {
namespace {

std::uint64_t Setting(const char* name, std::uint64_t fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

const char* const kSetup = "start KERDANE\nstart PANELS\n";

// The statements the session had written before the line: it recorded
// again up to there, what waited written at the end (a gesture of a menu
// writes it when it shows or hides a popup).
std::vector<std::string> StatementsBefore(std::uint64_t sessionSeed, std::uint64_t actions, std::size_t line)
{
    DriverDesktop desktop;
    const std::string file = desktop.ScratchFile("before.txt");
    desktop.Run(std::string(kSetup) + "record\n");
    SessionGenerator user(sessionSeed, desktop, line);
    for (std::uint64_t i = 0; i < actions; i++)
        user.Act();
    desktop.Run("stop " + file + "\n");
    std::vector<std::string> statements;
    std::istringstream in(ReadWholeFile(file));
    for (std::string statement; std::getline(in, statement);)
        statements.push_back(statement);
    return statements;
}

// A window statement that a gesture wrote is one the player takes as
// played by it; any other would be written twice.
bool IsWindowStatement(const std::string& statement)
{
    for (const char* name : {"SetWindowRect", "BringWindowToTop", "minwindow", "maxwindow", "restorewindow", "closewindow"}) {
        if (statement.starts_with(name))
            return true;
    }
    return false;
}

// The key entries of a typing statement; none for another.
std::vector<int> KeysOf(const std::string& statement)
{
    const tolvex::ScriptReading reading = tolvex::ReadScript(statement + "\n");
    if (reading.statements.size() != 1 || reading.statements.front().name != "typetext")
        return {};
    return std::any_cast<const tolvex::TypingArguments&>(reading.statements.front().parsed).keys;
}

// A session line of the mouse, or a wait between such.
bool IsMouseLine(const std::string& line)
{
    for (const char* command : {"click ", "dblclick ", "drag ", "move ", "press ", "release ", "wait "}) {
        if (line.starts_with(command))
            return true;
    }
    return false;
}

// The session's mouse gestures of the menus and loops the keys worked that
// wrote nothing but window statements (the one that ends a menu may write a
// click or a menu choice, which the playback gives), each at its place in
// the script: before the statement it came before, or within the typing
// that waited to be written at it. withGesturesBefore: the mouse gestures
// right before each that wrote nothing but window statements either (an
// icon's menu opened and left, which raised the icon's windows) come with
// it, as they came before it.
GivenLines MouseGestures(std::uint64_t sessionSeed, std::uint64_t actions, const std::string& session,
                         const std::string& script, const UnwrittenGesture& unwritten, bool withGesturesBefore)
{
    std::vector<std::string> lines, statements;
    std::istringstream in(session), written(script);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    for (std::string statement; std::getline(written, statement);)
        statements.push_back(statement);
    std::map<std::size_t, std::vector<std::string>> recorded;  // the statements before each line, recorded once
    const auto statementsBefore = [&](std::size_t line) -> const std::vector<std::string>& {
        auto at = recorded.find(line);
        if (at == recorded.end())
            at = recorded.emplace(line, StatementsBefore(sessionSeed, actions, line)).first;
        return at->second;
    };
    GivenLines given;
    std::size_t givenUpTo = 0;  // the lines before it are given or left to the script
    for (std::size_t line : unwritten.mouseLines) {
        const std::vector<std::string> before = statementsBefore(line);
        const std::vector<std::string> after = statementsBefore(line + 1);
        if (!std::all_of(after.begin() + (std::ptrdiff_t)std::min(before.size(), after.size()), after.end(), IsWindowStatement))
            continue;
        GivenPlace place{before.size(), 0};
        // Typing that waited at the line was written when that recording
        // stopped, short of the statement it became.
        if (!before.empty() && before.size() <= statements.size() && before.back() != statements[before.size() - 1]) {
            const std::vector<int> waited = KeysOf(before.back()), whole = KeysOf(statements[before.size() - 1]);
            const auto common = std::mismatch(waited.begin(), waited.end(), whole.begin(), whole.end());
            if (!waited.empty() && common.second != whole.end())
                place = {before.size() - 1, (std::size_t)(common.second - whole.begin())};
        }
        // The mouse gestures right before it that wrote nothing but window
        // statements, from the place of the first of them.
        const auto wroteOnlyWindowStatements = [&](std::size_t gesture) {
            const std::vector<std::string>& from = statementsBefore(gesture);
            const std::vector<std::string>& to = statementsBefore(gesture + 1);
            return from.size() <= to.size() && std::equal(from.begin(), from.end(), to.begin()) &&
                   std::all_of(to.begin() + (std::ptrdiff_t)from.size(), to.end(), IsWindowStatement);
        };
        std::size_t first = line;
        while (withGesturesBefore && first > givenUpTo && IsMouseLine(lines[first - 1]) && wroteOnlyWindowStatements(first - 1))
            first--;
        if (first < line && statementsBefore(first).size() < before.size())
            place = {statementsBefore(first).size(), 0};
        for (std::size_t gesture = first; gesture <= line; gesture++)
            given[place] += lines[gesture] + "\n";
        givenUpTo = line + 1;
    }
    return given;
}

std::size_t DifferenceAt(const std::string& a, const std::string& b)
{
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        at++;
    return at;
}

std::string FirstDifference(const std::string& a, const std::string& b)
{
    const std::size_t at = DifferenceAt(a, b);
    const std::size_t line = a.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t start = line == std::string::npos ? 0 : line + 1;
    return "recorded: " + a.substr(start, a.find('\n', at) - start) + "\nplayed:   " + b.substr(start, b.find('\n', at) - start);
}

// Session N of seed S, recorded and played back; seen is shown the user
// once the session is done.
RoundTrip Generated(std::uint64_t seed, std::uint64_t session, std::uint64_t actions,
                    const std::function<void(const SessionGenerator&)>& seen)
{
    return RecordAndPlay(kSetup, [&](DriverDesktop& desktop) {
        SessionGenerator user(seed * 1000003 + session, desktop);
        for (std::uint64_t i = 0; i < actions; i++)
            user.Act();
        user.Finish();
        seen(user);
        return user.Lines();
    });
}

TEST(RoundTrip, GeneratedSessionsPlayBackIntoTheirOwnScripts)
{
    const std::uint64_t seed = Setting("TOLVEX_ROUNDTRIP_SEED", 1);
    const std::uint64_t first = Setting("TOLVEX_ROUNDTRIP_FIRST", 0);
    const std::uint64_t sessions = Setting("TOLVEX_ROUNDTRIP_SESSIONS", TOLVEX_ROUNDTRIP_DEFAULT_SESSIONS);
    const std::uint64_t actions = Setting("TOLVEX_ROUNDTRIP_ACTIONS", 40);
    const bool verbose = Setting("TOLVEX_ROUNDTRIP_VERBOSE", 0) != 0;
    std::uint64_t identical = 0, otherBar = 0, mouseMenu = 0, statements = 0;
    for (std::uint64_t session = first; session < first + sessions; session++) {
        const std::uint64_t sessionSeed = seed * 1000003 + session;
        std::optional<UnwrittenGesture> unwritten;
        const RoundTrip trip = Generated(seed, session, actions, [&](const SessionGenerator& user) {
            unwritten = user.FirstUnwritten();
            if (verbose)
                std::cout << "session " << session << ":\n" << user.Lines() << std::flush;
        });
        statements += (std::uint64_t)std::count(trip.first.begin(), trip.first.end(), '\n');
        if (trip.Identical()) {
            identical++;
            continue;
        }
        // The script cannot say which of a window's bars the user worked. A
        // playback that took another one before the scripts part is played
        // again on the user's bars: told apart when that one is identical.
        std::string onTheUsersBars;
        if (const std::optional<std::string> other = trip.OtherBarBeforeDifference()) {
            const Playback again = PlayBack(kSetup, trip.first, trip.firstBars);
            if (again.script == trip.first && !verbose) {
                otherBar++;
                std::cout << "session " << session << " differs after a scroll statement played on another bar: " << *other
                          << "\n";
                continue;
            }
            onTheUsersBars = "\non the user's bars (" + *other + "): " +
                             (again.script == trip.first ? "identical"
                                                         : "\n" + FirstDifference(trip.first, again.script) +
                                                               "\nplayer: " + again.report);
        }
        // Keys worked a menu or loop the mouse had opened, which the script
        // cannot say: played again with the mouse's part given to the player
        // where it came, the session is told apart when that is identical.
        std::string withTheMouse;
        bool toldApart = false;
        if (unwritten) {
            // The mouse's part alone, then with the mouse gestures right
            // before it that wrote no statement of their own: which of those
            // the player brings back by itself, the script cannot say.
            std::optional<GivenLines> tried;
            for (const bool withGesturesBefore : {false, true}) {
                const GivenLines given =
                    MouseGestures(sessionSeed, actions, trip.session, trip.first, *unwritten, withGesturesBefore);
                if (tried && given == *tried)
                    break;
                tried = given;
                const Playback again = PlayBack(kSetup, trip.first, trip.firstBars, given);
                if (again.script == trip.first && !verbose) {
                    toldApart = true;
                    break;
                }
                std::string givenLines;
                for (const auto& [place, lines] : given) {
                    givenLines += "before statement " + std::to_string(place.statement + 1) +
                                  (place.entry ? " entry " + std::to_string(place.entry) : "") + ": " + lines;
                }
                withTheMouse += "\nwith the mouse's part (" + unwritten->gesture + ")" +
                                (withGesturesBefore ? " and the gestures before it" : "") + ": " +
                                (again.script == trip.first ? "identical"
                                                            : "\n" + FirstDifference(trip.first, again.script) +
                                                                  "\nplayer: " + again.report + givenLines +
                                                                  (verbose ? "played so:\n" + again.script : ""));
            }
        }
        if (toldApart) {
            mouseMenu++;
            std::cout << "session " << session << " differs after line " << unwritten->line + 1 << ": "
                      << unwritten->gesture << "\n";
            continue;
        }
        ADD_FAILURE() << "seed " << seed << " session " << session << " (scripts/roundtrip.sh " << seed << " "
                      << session << ")\n"
                      << trip.sessionError << FirstDifference(trip.first, trip.second) << "\nplayer: " << trip.playReport
                      << onTheUsersBars << withTheMouse
                      << (verbose ? "\nrecorded:\n" + trip.first + "played:\n" + trip.second : "");
    }
    std::cout << "round trip: " << identical << " of " << sessions << " sessions identical (" << sessions * actions
              << " actions, " << statements << " statements); " << otherBar
              << " differ after a scroll statement played on another of the window's bars, " << mouseMenu
              << " after keys worked a menu or loop the mouse had opened\n";
}

// Sessions of other seeds that once played back into another script, kept
// as they showed a fault of the window system or the player (a change to the
// generator makes them other sessions: pick them again then).
TEST(RoundTrip, GeneratedSessionsOnceMendedStayIdentical)
{
    const struct {
        std::uint64_t seed, session;
        const char* fault;
        std::uint64_t actions = 40;
    } sessions[] = {
        {6, 122, "of two tool windows, the icon moved and not the window over it"},
        {11, 105, "a system menu the keys opened and a click on a grayed item closed, closed before Alt"},
        {11, 205, "a tool window raised through its owner's icon before its maximise box"},
        {14, 105, "a caption pressed off the screen, where the press lands on another window"},
        {14, 232, "of two tool windows, the one raised that showed the point of the click after"},
        {16, 188, "a border pressed off the screen, where the press lands in the client area"},
        {28, 239, "of two tool windows, the one restored that comes back where the SetWindowRect after says"},
        {28, 198, "a scroll-bar arrow whose middle a window covers, pressed beside it where it shows"},
        {30, 65, "an icon dragged while the menu the keys opened on it runs, which takes the press"},
        {39, 11, "a maximise box off the screen pressed at its middle, which the screen's edge made the minimise box"},
        {41, 16, "a menu command the keys highlighted, chosen with the mouse in the menu they left open"},
        {49, 39, "a click where the menu the keys opened lies: the menu loop's capture does not take it as the window's"},
        {85, 88, "typing after a click on a grayed item closed the menu, its last letter a command's mnemonic"},
        {38, 181, "a click, then a double-click at its point after a press elsewhere: the click was not the double-click's first"},
        {0, 49, "a tool window on top through its owner's icon (a click that writes nothing), sized without a raise"},
        {48, 45, "of two tool windows one size away, the one on top: the other's raise would be written before"},
        {26, 58, "of two tool windows one drag away, the one on top: the other's raise would be written before"},
        {30, 13, "of three tool windows, the one raised that the statements after, through more raises, could be written for",
         200},
        {23, 5, "a tool window minimised while maximised comes back maximised at its restore (the later statements' course)",
         200},
    };
    for (const auto& pinned : sessions) {
        SCOPED_TRACE(std::to_string(pinned.seed) + "/" + std::to_string(pinned.session) + ": " + pinned.fault);
        const RoundTrip trip = Generated(pinned.seed, pinned.session, pinned.actions, [](const SessionGenerator&) {});
        EXPECT_TRUE(trip.Identical()) << FirstDifference(trip.first, trip.second) << "\nplayer: " << trip.playReport;
    }
}

}  // namespace
}  // namespace player_test
