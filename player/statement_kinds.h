// The statement table: every statement a script may hold, with how it is
// written, how its arguments read and how it is performed. The recorder's
// statements are in it from the start; the driver adds its own (act,
// checkact, ...) with AddStatementKind, for example from a static
// initialiser:
//
//   namespace { const tolvex::StatementRegistration kWait{{"wait", tolvex::Shape::Parenthesised,
//       tolvex::WindowArgument::None, ReadWaitArguments, PerformWait}}; }
#pragma once

#include <any>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "script_syntax.h"

namespace tolvex {

class PlayContext;

enum class Shape { Parenthesised, Braced };  // name(...) or name{...}
enum class WindowArgument { First, None };   // whether a designator comes first

// A statement that could not be played; the player reports what and goes on.
class StatementFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct StatementKind {
    std::string name;  // exact case
    Shape shape = Shape::Parenthesised;
    WindowArgument window = WindowArgument::First;
    // Reads the arguments at pos (after the designator, or after the opening
    // bracket when there is none) up to the closing bracket, which it leaves;
    // what it makes of them goes into parsed.
    std::function<std::optional<size_t>(ArgumentReader&, size_t pos, std::any& parsed)> read;
    // Performs the statement; throws StatementFailed when it cannot.
    std::function<void(PlayContext&, const Statement&)> perform;
};

// nullptr when no statement has that name.
const StatementKind* FindStatementKind(std::string_view name);
// Adds a statement kind; one of the same name is replaced.
void AddStatementKind(StatementKind kind);

struct StatementRegistration {
    explicit StatementRegistration(StatementKind kind) { AddStatementKind(std::move(kind)); }
};

}  // namespace tolvex
