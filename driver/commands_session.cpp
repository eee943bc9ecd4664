// run FILE|-: the lines of a session file, in the session that runs it
// (tolvex run FILE starts with a fresh desktop; inside a session a file of
// shared steps runs on the same desktop).
#include <iostream>

#include "command_failure.h"
#include "command_registry.h"
#include "input_file.h"
#include "session_runner.h"

namespace tolvex {

namespace {

// Session files that run one another stop here rather than run for ever.
constexpr int kDeepestSessions = 8;

void RunRun(CommandContext& context, Arguments& args)
{
    const std::string name = args.TakeRest();
    if (name.empty())
        throw BadInputAt(args.LastColumn(), "expected a session file (- for standard input)");
    SessionRunner& runner = context.Runner();
    if (runner.SessionDepth() >= kDeepestSessions)
        throw CommandFailure(ExitStatus::BadInput,
            "session files run one another more than " + std::to_string(kDeepestSessions) + " deep");
    ExitStatus status;
    if (name == "-") {
        status = runner.RunSession(std::cin, "-");
    } else {
        std::ifstream file = OpenInputFile(name, "session file");
        status = runner.RunSession(file, name);
    }
    if (status != ExitStatus::Ok)
        throw AlreadyReported(status);
}

const CommandRegistration kRun { "run", "FILE|-",
    "runs the commands of a session file, one a line (# starts a comment; - reads standard input)", RunRun,
    "run examples/acts.tolvex" };

}  // namespace

}  // namespace tolvex
