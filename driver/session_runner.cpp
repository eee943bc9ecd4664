#include "session_runner.h"

#include <istream>
#include <ostream>

#include "commands_record.h"
#include "excerpt.h"

namespace tolvex {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Whether a session line holds a command (not only blanks and a comment).
bool HoldsCommand(std::string_view line)
{
    for (const char c : WithoutComment(line))
        if (!IsBlank(c))
            return true;
    return false;
}

}  // namespace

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
    if (message.empty())
        return status;
    // A failure about the command as a whole points at the command.
    if (!column && where.inLine)
        column = where.commandColumn;
    m_err << "tolvex: ";
    if (!where.name.empty())
        m_err << Printable(where.name);
    if (column)
        m_err << (where.inLine ? ":" : ": column ") << column;
    m_err << (where.name.empty() && !column ? "" : ": ") << Printable(message) << '\n';
    return status;
}

ExitStatus SessionRunner::Run(
    const Command& command, std::string_view arguments, std::size_t firstColumn, const Where& where)
{
    Arguments args(arguments, firstColumn);
    try {
        command.run(m_context, args);
    } catch (const CommandFailure& failure) {
        return Report(where, failure.Column(), failure.Status(), failure.what());
    }
    return ExitStatus::Ok;
}

ExitStatus SessionRunner::RunLine(std::string_view line, const std::string& name)
{
    line = WithoutComment(line);
    const std::string_view commandName = CommandWord(line);
    if (commandName.empty())
        return ExitStatus::Ok;
    const std::size_t start = (std::size_t)(commandName.data() - line.data());
    const std::size_t end = start + commandName.size();
    const Where where { name, true, start + 1 };
    const Command* command = CommandRegistry::Get().Find(std::string(commandName));
    if (!command)
        return Report(where, start + 1, ExitStatus::BadInput,
            "unknown command " + Excerpt(commandName) + " (tolvex help lists them)");
    std::string_view arguments = line.substr(end);
    while (!arguments.empty() && IsBlank(arguments.back()))
        arguments.remove_suffix(1);
    return Run(*command, arguments, end + 1, where);
}

ExitStatus SessionRunner::RunSession(std::istream& in, const std::string& name)
{
    ++m_depth;
    std::string line;
    int number = 1;
    ExitStatus status = ExitStatus::Ok;
    for (; std::getline(in, line); ++number) {
        // A file saved by an editor that marks UTF-8 starts with the mark.
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0)
            line.erase(0, 3);
        status = RunLine(line, name + ":" + std::to_string(number));
        if (status != ExitStatus::Ok)
            break;
    }
    --m_depth;
    if (status == ExitStatus::Ok)
        return status;
    int notRun = 0;
    while (std::getline(in, line))
        notRun += HoldsCommand(line);
    if (notRun > 0)
        m_err << "tolvex: " << Printable(name) << ": the session stopped at line " << number << "; " << notRun
              << (notRun == 1 ? " line after it was" : " lines after it were") << " not run\n";
    return status;
}

std::string_view CommandWord(std::string_view line)
{
    const std::size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string_view::npos)
        return {};
    const std::size_t end = line.find_first_of(" \t\r", start);
    return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

void SessionRunner::Finish() { StopForgottenRecording(m_context, m_err); }

ExitStatus SessionRunner::RunArguments(const std::string& command, std::string_view arguments)
{
    const Command* found = CommandRegistry::Get().Find(command);
    const Where where { command, false, 0 };
    if (!found)
        return Report({ "", false, 0 }, 0, ExitStatus::BadInput,
            "unknown command " + Excerpt(command) + " (tolvex help lists them)");
    return Run(*found, arguments, 1, where);
}

} // namespace tolvex
