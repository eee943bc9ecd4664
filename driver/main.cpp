// tolvex, the test driver: boots a desktop session, then runs one command
// (tolvex sum VALUE, ...), a session file being one (tolvex run FILE).
#include <iostream>
#include <string>
#include <string_view>

#include "desktop.h"
#include "screen_picture.h"
#include "session_runner.h"

namespace {

int Usage()
{
    std::cerr << "usage: tolvex COMMAND [ARGUMENTS...]   (tolvex help lists the commands)\n";
    return static_cast<int>(tolvex::ExitStatus::BadInput);
}

} // namespace

int main(int argc, char** argv)
{
    // --png PICTURE first: the screen as a picture once the command is done.
    std::string picture;
    if (argc >= 2 && std::string(argv[1]) == "--png") {
        if (argc < 4) {
            std::cerr << "tolvex: --png takes a FILE, then a command: tolvex --png FILE COMMAND [ARGUMENTS...]\n";
            return static_cast<int>(tolvex::ExitStatus::BadInput);
        }
        picture = argv[2];
        argc -= 2;
        argv += 2;
    }
    if (argc < 2)
        return Usage();
    std::string command = argv[1];
    if (command == "--version") {
        if (argc > 2)
            return Usage();
        std::cout << "tolvex " << TOLVEX_VERSION << '\n';
        return 0;
    }
    if (command == "--help" || command == "-h")
        command = "help";

    desktop::BootOptions options;
    options.hostName = "TOLVEX";
    desktop::Session session(options);
    tolvex::SessionRunner runner(std::cout, std::cerr);
    std::string arguments;
    for (int i = 2; i < argc; ++i)
        arguments += (i > 2 ? " " : "") + std::string(argv[i]);
    tolvex::ExitStatus status = runner.RunArguments(command, arguments);
    runner.Finish();
    // The picture shows how the command left the screen, failed or not.
    if (std::string error; !picture.empty() && !tolvex::WriteScreenPicture(picture, error)) {
        std::cerr << "tolvex: " << error << '\n';
        if (status == tolvex::ExitStatus::Ok)
            status = tolvex::ExitStatus::Failed;
    }
    return static_cast<int>(status);
}
