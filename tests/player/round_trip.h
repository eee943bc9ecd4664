// The exact round trip: a session of physical input recorded on a fresh
// desktop, its script played on another fresh desktop with recording on,
// and the two scripts compared byte for byte.
#pragma once

#include <functional>
#include <string>

namespace player_test {

class DriverDesktop;

struct RoundTrip {
    std::string session;       // the user's actions, as session lines
    std::string first;         // the script the user's session recorded
    std::string second;        // the script its playback recorded
    std::string sessionError;  // what the driver said when the session failed
    std::string playReport;    // the player's report (failures, messages sent)

    bool Identical() const { return sessionError.empty() && first == second; }
};

// setup: session lines run before the recording starts, on both desktops
// (start MODULE, ...); user: acts on the recording desktop and gives the
// session lines it ran.
RoundTrip RecordAndPlay(const std::string& setup, const std::function<std::string(DriverDesktop&)>& user);
// actions: session lines run while recording.
RoundTrip RecordAndPlay(const std::string& setup, const std::string& actions);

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
