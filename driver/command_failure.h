// How a driver command reports that it could not do its work.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace tolvex {

enum class ExitStatus { Ok = 0, Failed = 1, BadInput = 2 };

// Thrown by a command and caught by the session that runs it: BadInput for
// input that cannot be used (nothing was called), Failed for work that went
// wrong. column: where in the command's text the failure lies (1-based), 0
// when it is about the command as a whole.
class CommandFailure : public std::runtime_error {
public:
    CommandFailure(ExitStatus status, const std::string& message, std::size_t column = 0)
        : std::runtime_error(message)
        , m_status(status)
        , m_column(column)
    {
    }
    ExitStatus Status() const { return m_status; }
    std::size_t Column() const { return m_column; }

private:
    ExitStatus m_status;
    std::size_t m_column;
};

// Input that cannot be used, located at a column of the command's text.
class BadInputAt : public CommandFailure {
public:
    BadInputAt(std::size_t column, const std::string& message)
        : CommandFailure(ExitStatus::BadInput, message, column)
    {
    }
};

} // namespace tolvex
