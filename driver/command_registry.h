// The driver's commands. Each command family lives in a file of its own
// (commands_*.cpp) and registers its commands from a static initialiser:
//
//   namespace { const tolvex::CommandRegistration kSum { "sum", "[--hex] [VALUE]", "...", RunSum }; }
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "arguments.h"
#include "loaded_modules.h"

namespace tolvex {

// What a command works with while a session runs.
class CommandContext {
public:
    explicit CommandContext(std::ostream& out)
        : m_out(out)
    {
    }

    // Where results go, one line each, in the value notation.
    std::ostream& Out() { return m_out; }
    LoadedModules& Modules() { return m_modules; }

private:
    std::ostream& m_out;
    LoadedModules m_modules;
};

struct Command {
    std::string name;
    std::string usage; // the arguments, e.g. "[--hex] [VALUE]"
    std::string summary;
    // Throws CommandFailure when it cannot do its work.
    std::function<void(CommandContext&, Arguments&)> run;
};

class CommandRegistry {
public:
    static CommandRegistry& Get();
    void Add(Command command);
    // nullptr when there is no such command.
    const Command* Find(const std::string& name) const;
    // In name order.
    const std::vector<Command>& All() const { return m_commands; }

private:
    std::vector<Command> m_commands;
};

struct CommandRegistration {
    CommandRegistration(
        std::string name, std::string usage, std::string summary, std::function<void(CommandContext&, Arguments&)> run)
    {
        CommandRegistry::Get().Add({ std::move(name), std::move(usage), std::move(summary), std::move(run) });
    }
};

} // namespace tolvex
