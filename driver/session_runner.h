// Runs driver commands: the lines of a session file, or one command given on
// the command line. Results go to out, errors to err.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "command_failure.h"
#include "command_registry.h"

namespace tolvex {

class SessionRunner {
public:
    SessionRunner(std::ostream& out, std::ostream& err)
        : m_context(out, *this)
        , m_err(err)
    {
    }

    // One command line; where names it in error messages (e.g. "file:3").
    ExitStatus RunLine(std::string_view line, const std::string& name);
    // Every line of a session in turn, up to the first that fails; a
    // session that stops says at which line and how many were not run.
    ExitStatus RunSession(std::istream& in, const std::string& name);
    // A command given as a program's arguments; columns in errors count in
    // the arguments after the command's name, joined by blanks.
    ExitStatus RunArguments(const std::string& command, std::string_view arguments);

    // The end of the program's session: a recording still running is
    // stopped and shown on the errors, so that it is not lost unseen.
    void Finish();

    // Where error messages go, for commands that report more than one.
    std::ostream& Errors() { return m_err; }
    // How many session files run inside one another just now.
    int SessionDepth() const { return m_depth; }

private:
    // What an error message names: a session line ("file:3", columns in the
    // line) or a command of the program's arguments.
    struct Where {
        std::string name;
        bool inLine;
        std::size_t commandColumn;  // where the command's name starts
    };
    ExitStatus Run(const Command& command, std::string_view arguments, std::size_t firstColumn, const Where& where);
    ExitStatus Report(const Where& where, std::size_t column, ExitStatus status, const std::string& message);

    CommandContext m_context;
    std::ostream& m_err;
    int m_depth = 0;
};

// A session line without its comment (from a '#' outside quotes on).
std::string_view WithoutComment(std::string_view line);
// The word that names a line's command: from its first character that is
// not a blank to the next blank (space, tab or CR); empty for a blank line.
std::string_view CommandWord(std::string_view line);

// Thrown by a command whose own errors are reported already (a session it
// ran): the status alone goes on.
class AlreadyReported : public CommandFailure {
public:
    explicit AlreadyReported(ExitStatus status)
        : CommandFailure(status, "")
    {
    }
};

} // namespace tolvex
