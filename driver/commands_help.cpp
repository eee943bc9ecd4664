// help [COMMAND]: the commands a session can use, or one of them in full.
#include <ostream>

#include "command_failure.h"
#include "command_registry.h"
#include "excerpt.h"

namespace tolvex {

namespace {

constexpr const char* kOverview =
    "usage: tolvex COMMAND [ARGUMENTS...]   runs one command on a fresh desktop\n"
    "       tolvex run FILE|-               runs a session file, one command a line\n"
    "       tolvex help [COMMAND]           (also --help, -h); tolvex --version\n"
    "Results go to standard output, errors to standard error with their line and column;\n"
    "exit status 0, 1 when a command failed, 2 for input that cannot be used.\n"
    "\n"
    "Commands:\n";

void PrintUsage(std::ostream& out, const Command& command)
{
    out << command.name << (command.usage.empty() ? "" : " ") << command.usage << '\n';
}

void RunHelp(CommandContext& context, Arguments& args)
{
    std::ostream& out = context.Out();
    if (!args.AtEnd()) {
        const std::string name = args.TakeWord("a command");
        args.ExpectEnd();
        const Command* command = CommandRegistry::Get().Find(name);
        if (!command)
            throw BadInputAt(args.LastColumn(), "no command " + Excerpt(name) + " (tolvex help lists them)");
        PrintUsage(out, *command);
        out << "    " << command->summary << '\n';
        if (!command->example.empty())
            out << "example:\n    " << command->example << '\n';
        return;
    }
    out << kOverview;
    for (const Command& command : CommandRegistry::Get().All()) {
        PrintUsage(out, command);
        out << "    " << command.summary << '\n';
    }
}

const CommandRegistration kHelp { "help", "[COMMAND]", "lists the commands, or shows one with an example", RunHelp,
    "help act" };

} // namespace

} // namespace tolvex
