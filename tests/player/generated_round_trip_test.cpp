// The exact round trip over random user sessions: KERDANE and PANELS on one
// desktop, a seeded user at work in them, the script played back on a fresh
// desktop. TOLVEX_ROUNDTRIP_SEED, _FIRST (session), _SESSIONS, _ACTIONS
// and _VERBOSE choose the run (scripts/roundtrip.sh); CI runs the default slice.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>

#include <gtest/gtest.h>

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
        std::vector<SessionGenerator::KeysInAMouseMenu> keysInMouseMenus;
        const RoundTrip trip = RecordAndPlay(kSetup, [&](DriverDesktop& desktop) {
            SessionGenerator user(sessionSeed, desktop);
            for (std::uint64_t i = 0; i < actions; i++)
                user.Act();
            user.Finish();
            keysInMouseMenus = user.KeysInMouseMenus();
            if (verbose)
                std::cout << "session " << session << ":\n" << user.Lines() << std::flush;
            return user.Lines();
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
        // Keys that worked a menu or a move or size loop that a click
        // opened are written as typing, and the click writes nothing: the
        // playback types them into the window. Told apart when the scripts
        // agree up to such keys (up to the last statement of what the lines
        // before them record, as that one may be flushed early there) and
        // part by the statement after the one their menu or loop ended with.
        const auto recordedBy = [&](std::size_t count) {
            std::size_t end = 0;
            for (std::size_t i = 0; i < count && end != std::string::npos; i++)
                end = trip.session.find('\n', end) + 1;
            return RecordAndPlay(kSetup, trip.session.substr(0, end)).first;
        };
        const std::size_t parted = DifferenceAt(trip.first, trip.second);
        const auto partsByThem = [&](const SessionGenerator::KeysInAMouseMenu& keys) {
            const std::string before = recordedBy(keys.before);
            const std::size_t agreed = before.empty() ? 0 : before.rfind('\n', before.size() - 2) + 1;
            return parted >= agreed && trip.first.compare(0, agreed, before, 0, agreed) == 0 &&
                   parted < recordedBy(keys.through + 1).size();
        };
        if (!verbose && std::any_of(keysInMouseMenus.begin(), keysInMouseMenus.end(), partsByThem)) {
            mouseMenu++;
            std::cout << "session " << session << " differs after keys worked a menu a click opened\n";
            continue;
        }
        ADD_FAILURE() << "seed " << seed << " session " << session << " (scripts/roundtrip.sh " << seed << " "
                      << session << ")\n"
                      << trip.sessionError << FirstDifference(trip.first, trip.second) << "\nplayer: " << trip.playReport
                      << onTheUsersBars
                      << (verbose ? "\nrecorded:\n" + trip.first + "played:\n" + trip.second : "");
    }
    std::cout << "round trip: " << identical << " of " << sessions << " sessions identical (" << sessions * actions
              << " actions, " << statements << " statements); " << otherBar
              << " differ after a scroll statement played on another of the window's bars, " << mouseMenu
              << " after keys worked a menu a click opened\n";
}

}  // namespace
}  // namespace player_test
