// The recorded script's syntax: window designators and statements, as the
// recorder writes them and the driver reads them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvex {

struct DesignatorItem {
    enum class Kind { Named, Caption, Position, Class };
    Kind kind = Kind::Caption;
    std::string text;  // script name, caption or lower-case class name
    int x = 0;         // centre of a position item
    int y = 0;
    int rank = 0;      // rank of a class item among its siblings of that class
};

struct Designator {
    bool guessClient = false;  // the client area of a multiple-document frame
    std::vector<DesignatorItem> items;
};

struct Statement {
    std::string name;
    Designator window;
    std::string arguments;  // everything after the designator, before the closing bracket
};

struct SyntaxError {
    size_t offset = 0;  // into the text that was parsed
    std::string message;
};

// Captions and names are written without escaping, so a quote, a comma or a
// brace inside one can make a text read in more than one way; each parse
// takes the first reading that makes the whole text well-formed.
std::optional<Designator> ParseDesignator(std::string_view text, SyntaxError* error = nullptr);
// One statement, its terminating ";" and CR LF included.
std::optional<Statement> ParseStatement(std::string_view text, SyntaxError* error = nullptr);
// A whole script: statements one after the other.
std::optional<std::vector<Statement>> ParseScript(std::string_view text, SyntaxError* error = nullptr);

}  // namespace tolvex
