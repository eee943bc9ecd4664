// The script's syntax: window designators and statements, as the recorder
// writes them and the player reads them. Which statements there are, and how
// each reads its arguments, is the statement table's (statement_kinds.h).
#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvex {

struct StatementKind;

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
    const StatementKind* kind = nullptr;
    std::string name;
    std::string text;         // the whole statement as written, without its line end
    std::string windowText;   // the designator as written; empty for a statement without a window
    Designator window;
    std::string arguments;    // everything after the designator, before the closing bracket
    std::any parsed;          // what the kind's argument reader made of the arguments
    std::size_t line = 0;     // 1-based, in the script read (ReadScript)
};

struct SyntaxError {
    size_t offset = 0;  // into the text that was parsed
    std::string message;
};

// Captions and names are written without escaping, so a quote, a comma or a
// brace inside one can make a text read in more than one way; each parse
// takes the first reading that makes the whole text well-formed.
std::optional<Designator> ParseDesignator(std::string_view text, SyntaxError* error = nullptr);
// How many characters the shortest designator at the start of text takes;
// nullopt when no start of it reads as one, with the error that
// ParseDesignator gives for the whole text.
std::optional<size_t> ShortestDesignator(std::string_view text, SyntaxError* error = nullptr);
// One statement exactly as the recorder writes it, ";" and CR LF included.
std::optional<Statement> ParseStatement(std::string_view text, SyntaxError* error = nullptr);
// A whole recorded script: statements one after the other, each ended by CR LF.
std::optional<std::vector<Statement>> ParseScript(std::string_view text, SyntaxError* error = nullptr);

// A script as a person may also write it: statements ended by CR LF or LF,
// blank lines and "//" comment lines between them.
struct ScriptError {
    std::size_t line = 0;    // 1-based
    std::size_t column = 0;  // 1-based
    std::string message;
};
struct ScriptReading {
    std::vector<Statement> statements;
    std::vector<ScriptError> errors;  // every statement that does not read; each goes on at the next line
};
ScriptReading ReadScript(std::string_view text);

// What an argument reader (a StatementKind's) works with: the text, and the
// pieces of the recorder's syntax. Each read takes the position to read at
// and gives the position after what it read, or nullopt after noting what
// it expected there (the furthest such note becomes the error).
class ArgumentReader {
public:
    explicit ArgumentReader(std::string_view text) : m_text(text) {}

    std::string_view Text() const { return m_text; }
    bool At(size_t pos, std::string_view what) const;
    // Notes that expected was wanted at pos; always false.
    bool Fail(size_t pos, std::string_view expected);
    bool Expect(size_t pos, std::string_view what, std::string_view expected);
    // A signed 16-bit decimal as "%d" writes it: no leading zeros, no "-0".
    std::optional<size_t> ReadNumber(size_t pos, int* value = nullptr);
    // "{" x "," y "}"
    std::optional<size_t> ReadPoint(size_t pos, int* x = nullptr, int* y = nullptr);

    SyntaxError Error() const;

protected:
    std::string_view m_text;
    size_t m_readings = 0;
    size_t m_noteCount = 0;  // how many times Fail noted something
    size_t m_furthest = 0;
    std::string m_expected = "a statement";
};

}  // namespace tolvex
