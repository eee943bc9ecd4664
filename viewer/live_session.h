// The desktop's side of the live view: session commands run for the page,
// the recording as it grows, and what the page shows of the desktop. Used on
// the desktop's task only.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "driver/session_runner.h"
#include "win16/types.h"

namespace tolvex::viewer {

struct CommandResult {
    ExitStatus status = ExitStatus::Ok;
    std::string out;
    std::string err;
};

class LiveSession {
public:
    explicit LiveSession(std::filesystem::path scratch);

    // One session command line, as a session file would give it. Input
    // commands first move the virtual clock on by the time that passed since
    // the last input, so the desktop's double-click rules see the user's pace.
    CommandResult Run(const std::string& line);
    // A session file, line by line.
    CommandResult RunFile(const std::string& path);

    CommandResult Record();
    CommandResult Stop();
    // Plays path, or the last recording when path is empty.
    CommandResult Play(const std::string& path);

    bool Recording() const { return m_recordBlock != 0; }
    // The script being recorded so far, or the last one recorded.
    std::string Script() const;
    // Changes whenever the screen does.
    std::uint64_t ScreenVersion() const;

private:
    CommandResult RunLine(const std::string& line);

    std::ostringstream m_out, m_err;
    SessionRunner m_runner;
    std::filesystem::path m_scratch;
    HGLOBAL m_recordBlock = 0;  // the recorder's script while it records
    std::string m_lastScript;
    std::optional<std::chrono::steady_clock::time_point> m_lastInput;
};

} // namespace tolvex::viewer
