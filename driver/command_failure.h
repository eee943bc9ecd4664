// How a driver command reports that it could not do its work.
#pragma once

#include <stdexcept>
#include <string>

namespace tolvex {

enum class ExitStatus { Ok = 0, Failed = 1, BadInput = 2 };

// Thrown by a command and caught by the session that runs it: BadInput for
// input that cannot be used (nothing was called), Failed for work that went wrong.
class CommandFailure : public std::runtime_error {
public:
    CommandFailure(ExitStatus status, const std::string& message)
        : std::runtime_error(message)
        , m_status(status)
    {
    }
    ExitStatus Status() const { return m_status; }

private:
    ExitStatus m_status;
};

// A failure located at a column of the command's text.
class BadInputAt : public CommandFailure {
public:
    BadInputAt(std::size_t column, const std::string& message)
        : CommandFailure(ExitStatus::BadInput, message)
        , m_column(column)
    {
    }
    std::size_t Column() const { return m_column; }

private:
    std::size_t m_column;
};

} // namespace tolvex
