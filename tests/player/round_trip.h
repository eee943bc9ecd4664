// The exact round trip: a session of physical input recorded on a fresh
// desktop, its script played on another fresh desktop with recording on,
// and the two scripts compared byte for byte.
#pragma once

#include <compare>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "win16/types.h"

namespace player_test {

class DriverDesktop;

struct RoundTrip {
    std::string session;       // the user's actions, as session lines
    std::string first;         // the script the user's session recorded
    std::string second;        // the script its playback recorded
    std::string sessionError;  // what the driver said when the session failed
    std::string playReport;    // the player's report (failures, messages sent)
    // The bar behind each scroll statement, in the order written (a
    // scroll-bar control, or the window for its own bar): in the user's
    // session and in the playback.
    std::vector<HWND> firstBars, secondBars;

    bool Identical() const { return sessionError.empty() && first == second; }
    // A scroll statement names the window, not the bar: the scroll statement
    // the playback performed on another bar than the user's, when that came
    // before the scripts' first difference (or is that difference).
    std::optional<std::string> OtherBarBeforeDifference() const;
};

// setup: session lines run before the recording starts, on both desktops
// (start MODULE, ...); user: acts on the recording desktop and gives the
// session lines it ran.
RoundTrip RecordAndPlay(const std::string& setup, const std::function<std::string(DriverDesktop&)>& user);
// actions: session lines run while recording.
RoundTrip RecordAndPlay(const std::string& setup, const std::string& actions);

// Session lines to run in a playback by their place: the statement's in
// the script (from 0), and the entry of its typing they come before (0: the
// statement itself).
struct GivenPlace {
    std::size_t statement = 0;
    std::size_t entry = 0;
    auto operator<=>(const GivenPlace&) const = default;
};
using GivenLines = std::map<GivenPlace, std::string>;

// script played on a fresh desktop with recording on, each scroll
// statement on the bar scrollBars gives it where it can be, and the
// session lines of linesBefore run at their places.
struct Playback {
    std::string script;        // what the playback recorded
    std::string report;        // the player's report
    std::vector<HWND> bars;    // the bar behind each scroll statement
};
Playback PlayBack(const std::string& setup, const std::string& script, const std::vector<HWND>& scrollBars = {},
                  const GivenLines& linesBefore = {});

// A fresh desktop that runs session lines through the driver, with a
// scratch folder for the script files.
class DriverDesktop {
public:
    DriverDesktop();
    ~DriverDesktop();
    // The lines up to the first that fails; false when one did. Status()
    // is the session's exit status, Out() and Err() what it wrote.
    bool Run(const std::string& lines);
    int Status() const;
    std::string Out() const;
    std::string Err() const;
    std::string ScratchFile(const std::string& name) const;

private:
    struct Parts;
    Parts* m_parts;
};

std::string ReadWholeFile(const std::string& path);

}  // namespace player_test
