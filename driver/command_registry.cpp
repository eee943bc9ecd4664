#include "command_registry.h"

#include <algorithm>

namespace tolvex {

CommandRegistry& CommandRegistry::Get()
{
    static CommandRegistry registry;
    return registry;
}

void CommandRegistry::Add(Command command)
{
    auto at = std::lower_bound(m_commands.begin(), m_commands.end(), command.name,
        [](const Command& c, const std::string& name) { return c.name < name; });
    m_commands.insert(at, std::move(command));
}

const Command* CommandRegistry::Find(const std::string& name) const
{
    auto it = std::find_if(m_commands.begin(), m_commands.end(), [&](const Command& c) { return c.name == name; });
    return it == m_commands.end() ? nullptr : &*it;
}

} // namespace tolvex
