// A session run in a fresh runner, as a test sees it: the exit status and
// what went to standard output and to standard error.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "driver/session_runner.h"

namespace tolvex::testing {

struct Outcome {
    ExitStatus status;
    std::string out;
    std::string err;
};

// The lines of a session named name, up to the first that fails.
inline Outcome RunSessionText(const std::string& text, const std::string& name)
{
    std::ostringstream out, err;
    std::istringstream in(text);
    SessionRunner runner(out, err);
    const ExitStatus status = runner.RunSession(in, name);
    return { status, out.str(), err.str() };
}

// One command line; name is where error messages say it stands.
inline Outcome RunSessionLine(std::string_view line, const std::string& name)
{
    std::ostringstream out, err;
    SessionRunner runner(out, err);
    const ExitStatus status = runner.RunLine(line, name);
    return { status, out.str(), err.str() };
}

// A command given as the program's arguments.
inline Outcome RunCommandArguments(const std::string& command, std::string_view arguments)
{
    std::ostringstream out, err;
    SessionRunner runner(out, err);
    const ExitStatus status = runner.RunArguments(command, arguments);
    return { status, out.str(), err.str() };
}

}  // namespace tolvex::testing
