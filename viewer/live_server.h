// tolvex serve: the desktop live in a browser. A local web server hands the
// page, the screen as a picture and the window tree to the browser, and takes
// its mouse and keyboard as the desktop's physical input, its Record, Stop
// and Play buttons and the session commands typed into its command box.
#pragma once

#include <iosfwd>
#include <string>

#include "driver/command_failure.h"

namespace tolvex::viewer {

struct ServeOptions {
    std::string host = "127.0.0.1";
    int port = 0;         // 0: any free port
    std::string session;  // a session file run first; empty for none
};

// Serves until the page asks it to quit or the process is interrupted;
// writes the address to open (with the token) to out first. Returns Failed,
// with the reason in error, when the server cannot start, and the session's
// own status (bad input as for run) when the session fails.
ExitStatus Serve(const ServeOptions& options, std::ostream& out, std::string& error);

} // namespace tolvex::viewer
