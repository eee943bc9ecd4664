// The driver's commands. Each command family lives in a file of its own
// (commands_*.cpp) and registers its commands from a static initialiser:
//
//   namespace { const tolvex::CommandRegistration kSum { "sum", "[--hex] [VALUE]", "...", RunSum, "sum [1, 2.5]" }; }
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "arguments.h"
#include "loaded_modules.h"

namespace tolvex {

class SessionRunner;

// What a command works with while a session runs.
class CommandContext {
public:
    CommandContext(std::ostream& out, SessionRunner& runner)
        : m_out(out)
        , m_runner(runner)
    {
    }

    // Where results go, one line each, in the value notation.
    std::ostream& Out() { return m_out; }
    LoadedModules& Modules() { return m_modules; }
    // The session the command runs in, for commands that run other lines.
    SessionRunner& Runner() { return m_runner; }

private:
    std::ostream& m_out;
    SessionRunner& m_runner;
    LoadedModules m_modules;
};

struct Command {
    std::string name;
    std::string usage; // the arguments, e.g. "[--hex] [VALUE]"
    std::string summary;
    // Throws CommandFailure when it cannot do its work.
    std::function<void(CommandContext&, Arguments&)> run;
    std::string example;  // one line a user can try, e.g. "sum [1, 2.5]"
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
    CommandRegistration(std::string name, std::string usage, std::string summary,
        std::function<void(CommandContext&, Arguments&)> run, std::string example = {})
    {
        CommandRegistry::Get().Add(
            { std::move(name), std::move(usage), std::move(summary), std::move(run), std::move(example) });
    }
};

} // namespace tolvex
