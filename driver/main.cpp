// tolvex, the test driver: boots a desktop session, then runs a session file
// (tolvex run FILE, - for standard input) or one command (tolvex sum VALUE, ...).
#include <fstream>
#include <iostream>
#include <string>

#include "desktop.h"
#include "screen_picture.h"
#include "session_runner.h"

namespace {

int Usage()
{
    std::cerr << "usage: tolvex run FILE|-\n       tolvex COMMAND [ARGUMENTS...]   (tolvex help lists the commands)\n";
    return static_cast<int>(tolvex::ExitStatus::BadInput);
}

} // namespace

int main(int argc, char** argv)
{
    std::string picture;
    if (argc >= 3 && std::string(argv[1]) == "--png") {
        picture = argv[2];
        argc -= 2;
        argv += 2;
    }
    if (argc < 2)
        return Usage();
    std::string command = argv[1];
    std::ifstream file;
    if (command == "run") {
        if (argc != 3)
            return Usage();
        std::string name = argv[2];
        if (name != "-") {
            file.open(name);
            if (!file) {
                std::cerr << "tolvex: cannot open session file " << name << '\n';
                return static_cast<int>(tolvex::ExitStatus::BadInput);
            }
        }
    }

    desktop::BootOptions options;
    options.hostName = "TOLVEX";
    desktop::Session session(options);
    tolvex::SessionRunner runner(std::cout, std::cerr);
    tolvex::ExitStatus status;
    if (command == "run") {
        std::string name = argv[2];
        status = name == "-" ? runner.RunSession(std::cin, "-") : runner.RunSession(file, name);
    } else {
        std::string arguments;
        for (int i = 2; i < argc; ++i)
            arguments += (i > 2 ? " " : "") + std::string(argv[i]);
        status = runner.RunArguments(command, arguments);
    }
    // The picture shows how the commands left the screen, failed or not.
    if (std::string error; !picture.empty() && !tolvex::WriteScreenPicture(picture, error)) {
        std::cerr << "tolvex: " << error << '\n';
        if (status == tolvex::ExitStatus::Ok)
            status = tolvex::ExitStatus::Failed;
    }
    return static_cast<int>(status);
}
