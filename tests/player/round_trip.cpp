#include "round_trip.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <system_error>

#include "desktop.h"
#include "driver/session_runner.h"

namespace player_test {

namespace {

constexpr const char* kWindowsDirectoryVariable = "WIN16_WINDOWS_DIR";

std::filesystem::path MakeScratch()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvex-play-XXXXXX").string();
    const std::filesystem::path scratch = mkdtemp(pattern.data()) ? pattern : std::filesystem::temp_directory_path().string();
    std::error_code ignored;
    std::filesystem::create_directories(scratch / "windows", ignored);
    return scratch;
}

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool SetVariable(const char* name, const std::string& value)
{
    return (value.empty() ? unsetenv(name) : setenv(name, value.c_str(), 1)) == 0;
}

}  // namespace

// A fresh desktop starts with no profile files: its programs write theirs
// to a Windows directory of its own, set before it boots, so the desktop
// that recorded a session hands no recent-file list to the one that plays it.
struct DriverDesktop::Parts {
    std::filesystem::path scratch = MakeScratch();
    std::string outerWindowsDirectory = Variable(kWindowsDirectoryVariable);
    bool ownWindowsDirectory = SetVariable(kWindowsDirectoryVariable, (scratch / "windows").string());
    desktop::Session session{desktop::BootOptions{WIN16_TEST_MODULE_DIR, "TOLVEX"}};
    std::ostringstream out, err;
    tolvex::SessionRunner runner{out, err};
    tolvex::ExitStatus status = tolvex::ExitStatus::Ok;
};

DriverDesktop::DriverDesktop() : m_parts(new Parts) {}

DriverDesktop::~DriverDesktop()
{
    const std::filesystem::path scratch = m_parts->scratch;
    const std::string outer = m_parts->outerWindowsDirectory;
    // The programs write their profiles as the desktop shuts down.
    delete m_parts;
    SetVariable(kWindowsDirectoryVariable, outer);
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
}

bool DriverDesktop::Run(const std::string& lines)
{
    std::istringstream in(lines);
    m_parts->out.str("");
    m_parts->err.str("");
    m_parts->status = m_parts->runner.RunSession(in, "session");
    return m_parts->status == tolvex::ExitStatus::Ok;
}

int DriverDesktop::Status() const { return (int)m_parts->status; }
std::string DriverDesktop::Out() const { return m_parts->out.str(); }
std::string DriverDesktop::Err() const { return m_parts->err.str(); }

std::string DriverDesktop::ScratchFile(const std::string& name) const { return (m_parts->scratch / name).string(); }

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

RoundTrip RecordAndPlay(const std::string& setup, const std::string& actions)
{
    return RecordAndPlay(setup, [&](DriverDesktop& desktop) {
        if (!desktop.Run(actions))
            return std::string();
        return actions;
    });
}

RoundTrip RecordAndPlay(const std::string& setup, const std::function<std::string(DriverDesktop&)>& user)
{
    RoundTrip trip;
    {
        DriverDesktop desktop;
        const std::string firstFile = desktop.ScratchFile("first.txt");
        if (!desktop.Run(setup + "record\n"))
            trip.sessionError = desktop.Err();
        trip.session = user(desktop);
        if (trip.session.empty() && trip.sessionError.empty())
            trip.sessionError = desktop.Err() + "(the session failed)";
        if (!desktop.Run("stop " + firstFile + "\n"))
            trip.sessionError += desktop.Err();
        trip.first = ReadWholeFile(firstFile);
    }
    if (!trip.sessionError.empty())
        return trip;
    DriverDesktop player;
    const std::string script = player.ScratchFile("first.txt");
    std::ofstream(script, std::ios::binary) << trip.first;
    const std::string second = player.ScratchFile("second.txt");
    // A script that fails to play still ends its recording.
    player.Run(setup + "record\nplay " + script + "\n");
    trip.playReport = player.Err();
    player.Run("stop " + second + "\n");
    trip.second = ReadWholeFile(second);
    return trip;
}

}  // namespace player_test
