// The serve command: the live desktop in a browser.
#include <ostream>

#include "driver/command_failure.h"
#include "driver/command_registry.h"
#include "driver/input_file.h"
#include "viewer/live_server.h"

namespace tolvex {

namespace {

void RunServe(CommandContext& context, Arguments& args)
{
    viewer::ServeOptions options;
    while (!args.AtEnd()) {
        if (args.TakeFlag("--port")) {
            const std::size_t column = args.Column();
            const std::string word = args.TakeWord("N");
            char* end = nullptr;
            const long port = std::strtol(word.c_str(), &end, 10);
            if (*end || port < 0 || port > 65535)
                throw BadInputAt(column, "bad port '" + word + "' (0 to 65535)");
            options.port = (int)port;
        } else if (args.TakeFlag("--host")) {
            options.host = args.TakeWord("ADDRESS");
        } else if (options.session.empty()) {
            options.session = args.TakeWord("SESSION");
        } else {
            args.ExpectEnd();
        }
    }
    // A session that cannot be read is bad input, as for run, before any server starts.
    if (!options.session.empty())
        OpenInputFile(options.session, "session file");
    std::string error;
    if (const ExitStatus status = viewer::Serve(options, context.Out(), error); status != ExitStatus::Ok)
        throw CommandFailure(status, error);
}

const CommandRegistration kServe { "serve", "[--port N] [--host ADDRESS] [SESSION]",
    "the live desktop in a browser: runs SESSION, then serves the page at the address it prints (127.0.0.1 "
    "unless --host says otherwise; every request needs the token in that address)",
    RunServe };

} // namespace

} // namespace tolvex
