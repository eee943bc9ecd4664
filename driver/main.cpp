// tolvex, the test driver: boots a desktop session, then runs one command
// (tolvex sum VALUE, ...), a session file being one (tolvex run FILE).
#include <iostream>
#include <string>
#include <string_view>

#include "desktop.h"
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
    if (argc < 2)
        return Usage();
    std::string command = argv[1];
    if (command == "--version") {
        std::cout << "tolvex " << TOLVEX_VERSION << '\n';
        return argc == 2 ? 0 : Usage();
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
    return static_cast<int>(runner.RunArguments(command, arguments));
}
