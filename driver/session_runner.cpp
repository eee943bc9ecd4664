#include "session_runner.h"

#include <istream>
#include <ostream>

namespace tolvex {

std::string_view WithoutComment(std::string_view line)
{
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted && c == '\\')
            ++i;
        else if (c == '"')
            quoted = !quoted;
        else if (c == '#' && !quoted)
            return line.substr(0, i);
    }
    return line;
}

ExitStatus SessionRunner::Report(const Where& where, std::size_t column, ExitStatus status, const std::string& message)
{
    m_err << "tolvex: " << where.name;
    if (column)
        m_err << (where.inLine ? ":" : ": column ") << column;
    m_err << ": " << message << '\n';
    return status;
}

ExitStatus SessionRunner::Run(
    const Command& command, std::string_view arguments, std::size_t firstColumn, const Where& where)
{
    Arguments args(arguments, firstColumn);
    try {
        command.run(m_context, args);
    } catch (const BadInputAt& failure) {
        return Report(where, failure.Column(), failure.Status(), failure.what());
    } catch (const CommandFailure& failure) {
        return Report(where, 0, failure.Status(), failure.what());
    }
    return ExitStatus::Ok;
}

ExitStatus SessionRunner::RunLine(std::string_view line, const std::string& name)
{
    const Where where { name, true };
    line = WithoutComment(line);
    std::size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string_view::npos)
        return ExitStatus::Ok;
    std::size_t end = line.find_first_of(" \t\r", start);
    if (end == std::string_view::npos)
        end = line.size();
    std::string commandName(line.substr(start, end - start));
    const Command* command = CommandRegistry::Get().Find(commandName);
    if (!command)
        return Report(where, start + 1, ExitStatus::BadInput, "unknown command '" + commandName + "'");
    std::string_view arguments = line.substr(end);
    while (!arguments.empty() && (arguments.back() == '\r' || arguments.back() == ' ' || arguments.back() == '\t'))
        arguments.remove_suffix(1);
    return Run(*command, arguments, end + 1, where);
}

ExitStatus SessionRunner::RunSession(std::istream& in, const std::string& name)
{
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        ExitStatus status = RunLine(line, name + ":" + std::to_string(number));
        if (status != ExitStatus::Ok)
            return status;
    }
    return ExitStatus::Ok;
}

ExitStatus SessionRunner::RunArguments(const std::string& command, std::string_view arguments)
{
    const Command* found = CommandRegistry::Get().Find(command);
    if (!found)
        return Report({ command, false }, 0, ExitStatus::BadInput, "unknown command (tolvex help lists them)");
    return Run(*found, arguments, 1, { command, false });
}

} // namespace tolvex
