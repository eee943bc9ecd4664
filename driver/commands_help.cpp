// help: the commands a session can use.
#include <ostream>

#include "command_registry.h"

namespace tolvex {

namespace {

void RunHelp(CommandContext& context, Arguments& args)
{
    args.ExpectEnd();
    for (const Command& command : CommandRegistry::Get().All())
        context.Out() << command.name << (command.usage.empty() ? "" : " ") << command.usage << "\n    "
                      << command.summary << '\n';
}

const CommandRegistration kHelp { "help", "", "lists the commands", RunHelp };

} // namespace

} // namespace tolvex
