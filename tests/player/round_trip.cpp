#include "round_trip.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include <stdlib.h>

#include "desktop.h"
#include "driver/session_runner.h"

namespace player_test {

namespace {

// A scratch folder of its own, made the process's current folder and the
// desktop's Windows folder (profiles) while it lives: every desktop starts
// from the same empty disk, and what a program saves stays with it.
struct Scratch {
    std::filesystem::path path;
    std::filesystem::path previous = std::filesystem::current_path();
    // The test's own Windows folder, given back afterwards.
    std::string previousWindows = [] {
        const char* folder = getenv("WIN16_WINDOWS_DIR");
        return std::string(folder ? folder : "");
    }();

    Scratch()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tolvex-play-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : std::filesystem::temp_directory_path().string();
        std::filesystem::create_directories(path / "windows");
        setenv("WIN16_WINDOWS_DIR", (path / "windows").c_str(), 1);
        std::filesystem::current_path(path);
    }
    ~Scratch()
    {
        std::error_code ignored;
        std::filesystem::current_path(previous, ignored);
        if (previousWindows.empty())
            unsetenv("WIN16_WINDOWS_DIR");
        else
            setenv("WIN16_WINDOWS_DIR", previousWindows.c_str(), 1);
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

struct DriverDesktop::Parts {
    Scratch scratch;
    desktop::Session session{desktop::BootOptions{WIN16_TEST_MODULE_DIR, "TOLVEX"}};
    std::ostringstream out, err;
    tolvex::SessionRunner runner{out, err};
    tolvex::ExitStatus status = tolvex::ExitStatus::Ok;
};

DriverDesktop::DriverDesktop() : m_parts(new Parts) {}

DriverDesktop::~DriverDesktop() { delete m_parts; }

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

std::string DriverDesktop::ScratchFile(const std::string& name) const { return (m_parts->scratch.path / name).string(); }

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
