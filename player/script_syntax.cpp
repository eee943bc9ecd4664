#include "script_syntax.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "statement_kinds.h"

namespace tolvex {
namespace {

constexpr std::string_view kGuessClient = "GuessClient(";
// The recorder names at most 19 levels below the desktop.
constexpr size_t kMostItems = 19;
// Readings tried before a text counts as too ambiguous to read: quotes inside
// captions multiply the ways to read one.
constexpr size_t kMostReadings = 100000;
constexpr std::string_view kRecordedEnd = ";\r\n";

// How a statement must end: as the recorder ends it, or also as a person
// writing a script may.
enum class Ending { Recorded, Line };

bool HasUpperCase(const std::string& text)
{
    for (char c : text) {
        if (c >= 'A' && c <= 'Z')
            return true;
    }
    return false;
}

// Backtracking recursive descent: each rule hands the position after what it
// read to a continuation, and tries its next reading when that fails.
class Parser : public ArgumentReader {
public:
    using Next = std::function<bool(size_t)>;

    using ArgumentReader::ArgumentReader;

    bool ReadDesignator(size_t pos, Designator& out, const Next& next)
    {
        out = {};
        if (At(pos, kGuessClient)) {
            out.guessClient = true;
            pos += kGuessClient.size();
            if (!Expect(pos, "{", "\"{\" after GuessClient("))
                return false;
            return ReadItem(pos + 1, out.items, [&](size_t p) {
                return Expect(p, "})", "\"})\" closing GuessClient(") && next(p + 2);
            });
        }
        if (!Expect(pos, "{", "\"{\" starting a designator"))
            return false;
        if (At(pos + 1, "}") && next(pos + 2))
            return true;
        return ReadItems(pos + 1, out.items, next);
    }

    size_t NameEnd(size_t pos) const
    {
        size_t end = pos;
        while (end < m_text.size() && std::isalpha((unsigned char)m_text[end]))
            end++;
        return end;
    }

    bool ReadStatement(size_t pos, Ending ending, Statement& out, const Next& next)
    {
        m_readings = 0;  // the budget is per statement
        const size_t end = NameEnd(pos);
        const StatementKind* kind = FindStatementKind(m_text.substr(pos, end - pos));
        if (!kind)
            return Fail(pos, "a statement name");
        out.kind = kind;
        out.name = kind->name;
        const bool braced = kind->shape == Shape::Braced;
        if (!Expect(end, braced ? "{" : "(", braced ? "\"{\" after the name" : "\"(\" after the name"))
            return false;
        const auto afterWindow = [&, pos](size_t p, size_t windowStart) {
            std::optional<size_t> argumentsEnd = kind->read ? kind->read(*this, p, out.parsed) : p;
            if (!argumentsEnd)
                return false;
            if (!Expect(*argumentsEnd, braced ? "}" : ")", braced ? "\"}\" closing the statement" : "\")\" closing the statement"))
                return false;
            const size_t semicolon = *argumentsEnd + 1;
            size_t after = 0;
            if (At(semicolon, kRecordedEnd))
                after = semicolon + kRecordedEnd.size();
            else if (ending == Ending::Line && At(semicolon, ";\n"))
                after = semicolon + 2;
            else if (ending == Ending::Line && semicolon + 1 == m_text.size() && At(semicolon, ";"))
                after = semicolon + 1;
            else
                return Fail(semicolon, ending == Ending::Line ? "\";\" and a line end ending the statement"
                                                              : "\";\" and CR LF ending the statement");
            out.windowText = std::string(m_text.substr(windowStart, p - windowStart));
            out.arguments = std::string(m_text.substr(p, *argumentsEnd - p));
            out.text = std::string(m_text.substr(pos, semicolon + 1 - pos));
            return next(after);
        };
        if (kind->window == WindowArgument::None)
            return afterWindow(end + 1, end + 1);
        return ReadDesignator(end + 1, out.window, [&](size_t p) { return afterWindow(p, end + 1); });
    }

    // A recorded statement may end where the text ends or where the next one begins.
    bool StartsStatement(size_t pos) const
    {
        if (pos == m_text.size())
            return true;
        const size_t end = NameEnd(pos);
        const StatementKind* kind = FindStatementKind(m_text.substr(pos, end - pos));
        return kind && At(end, kind->shape == Shape::Braced ? "{" : "(");
    }

    // A statement read line by line ends where a line does.
    bool EndsLine(size_t pos) const { return pos == m_text.size() || m_text[pos - 1] == '\n'; }

    void Reset() { m_furthest = 0, m_expected = "a statement"; }
    size_t Readings() const { return m_readings; }

private:
    bool ReadItems(size_t pos, std::vector<DesignatorItem>& items, const Next& next)
    {
        if (items.size() == kMostItems)
            return Fail(pos, "at most 19 items");
        return ReadItem(pos, items, [&](size_t p) {
            if (At(p, ",") && ReadItems(p + 1, items, next))
                return true;
            if (Expect(p, "}", "\",\" or \"}\" after an item") && next(p + 1))
                return true;
            return false;
        });
    }

    // Reads one item onto items; takes it off again when nothing after it fits.
    bool ReadItem(size_t pos, std::vector<DesignatorItem>& items, const Next& next)
    {
        auto tryItem = [&](DesignatorItem item, size_t after) {
            if (++m_readings > kMostReadings)
                return false;
            items.push_back(std::move(item));
            if (next(after))
                return true;
            items.pop_back();
            return false;
        };

        if (At(pos, "{")) {
            DesignatorItem item;
            item.kind = DesignatorItem::Kind::Position;
            auto after = ReadPoint(pos, &item.x, &item.y);
            return after && tryItem(item, *after);
        }
        if (!Expect(pos, "\"", "an item: a quoted name, caption or class, or a position"))
            return false;
        const size_t start = pos + 1;

        if (At(start, "$")) {
            for (size_t close = start + 1; close < m_text.size(); close++) {
                if (m_text[close] != '"')
                    continue;
                DesignatorItem item{DesignatorItem::Kind::Named, std::string(m_text.substr(start + 1, close - start - 1))};
                if (!HasUpperCase(item.text) && tryItem(item, close + 1))
                    return true;
            }
        }
        if (At(start, ">")) {
            size_t name = start;
            while (At(name, ">"))
                name++;
            for (size_t close = name + 1; close < m_text.size(); close++) {
                if (m_text[close] != '"')
                    continue;
                DesignatorItem item{DesignatorItem::Kind::Class, std::string(m_text.substr(name, close - name))};
                item.rank = (int)(name - start);
                if (!HasUpperCase(item.text) && tryItem(item, close + 1))
                    return true;
            }
        }
        for (size_t close = start; close < m_text.size(); close++) {
            if (m_text[close] == '&')
                break;  // captions are written without their "&"
            if (m_text[close] != '"')
                continue;
            DesignatorItem item{DesignatorItem::Kind::Caption, std::string(m_text.substr(start, close - start))};
            if (tryItem(item, close + 1))
                return true;
        }
        return Fail(start, "a closing quote");
    }
};

void Report(const Parser& parser, SyntaxError* error)
{
    if (error)
        *error = parser.Error();
}

}  // namespace

bool ArgumentReader::At(size_t pos, std::string_view what) const
{
    return m_text.substr(std::min(pos, m_text.size())).starts_with(what);
}

bool ArgumentReader::Fail(size_t pos, std::string_view expected)
{
    if (pos >= m_furthest) {
        m_furthest = pos;
        m_expected = std::string(expected);
    }
    return false;
}

bool ArgumentReader::Expect(size_t pos, std::string_view what, std::string_view expected)
{
    return At(pos, what) || Fail(pos, expected);
}

std::optional<size_t> ArgumentReader::ReadNumber(size_t pos, int* value)
{
    size_t p = pos;
    bool negative = At(p, "-");
    if (negative)
        p++;
    size_t digits = p;
    long number = 0;
    while (p < m_text.size() && std::isdigit((unsigned char)m_text[p]) && p - digits < 6)
        number = number * 10 + (m_text[p++] - '0');
    bool leadingZero = p - digits > 1 && m_text[digits] == '0';
    if (p == digits || leadingZero || (negative && number == 0) || (negative ? -number < -32768 : number > 32767)) {
        Fail(pos, "a signed 16-bit number");
        return std::nullopt;
    }
    if (value)
        *value = negative ? (int)-number : (int)number;
    return p;
}

std::optional<size_t> ArgumentReader::ReadPoint(size_t pos, int* x, int* y)
{
    if (!Expect(pos, "{", "\"{\" starting a point"))
        return std::nullopt;
    auto afterX = ReadNumber(pos + 1, x);
    if (!afterX || !Expect(*afterX, ",", "\",\" inside a point"))
        return std::nullopt;
    auto afterY = ReadNumber(*afterX + 1, y);
    if (!afterY || !Expect(*afterY, "}", "\"}\" closing a point"))
        return std::nullopt;
    return *afterY + 1;
}

SyntaxError ArgumentReader::Error() const
{
    if (m_readings > kMostReadings)
        return {m_furthest, "too many ways to read the quotes in it"};
    return {m_furthest, "expected " + m_expected};
}

std::optional<Designator> ParseDesignator(std::string_view text, SyntaxError* error)
{
    Parser parser(text);
    Designator designator;
    if (parser.ReadDesignator(0, designator, [&](size_t end) { return end == text.size(); }))
        return designator;
    Report(parser, error);
    return std::nullopt;
}

std::optional<Statement> ParseStatement(std::string_view text, SyntaxError* error)
{
    Parser parser(text);
    Statement statement;
    if (parser.ReadStatement(0, Ending::Recorded, statement, [&](size_t end) { return end == text.size(); }))
        return statement;
    Report(parser, error);
    return std::nullopt;
}

std::optional<std::vector<Statement>> ParseScript(std::string_view text, SyntaxError* error)
{
    Parser parser(text);
    std::vector<Statement> statements;
    size_t pos = 0;
    while (pos < text.size()) {
        Statement statement;
        size_t end = 0;
        if (!parser.ReadStatement(pos, Ending::Recorded, statement, [&](size_t after) {
                end = after;
                return parser.StartsStatement(after);
            })) {
            Report(parser, error);
            return std::nullopt;
        }
        statements.push_back(std::move(statement));
        pos = end;
    }
    return statements;
}

ScriptReading ReadScript(std::string_view text)
{
    ScriptReading reading;
    size_t pos = 0;
    size_t line = 1;
    const auto linesIn = [](std::string_view part) { return (size_t)std::count(part.begin(), part.end(), '\n'); };
    // A statement reads within its line; only when it does not, across line
    // breaks (a caption may hold one).
    const auto read = [](std::string_view part, Statement& statement, size_t& end, SyntaxError& error) {
        Parser parser(part);
        if (parser.ReadStatement(0, Ending::Line, statement, [&](size_t after) {
                end = after;
                return parser.EndsLine(after);
            }))
            return true;
        error = parser.Error();
        return false;
    };
    while (pos < text.size()) {
        size_t start = pos;
        while (start < text.size() && (text[start] == ' ' || text[start] == '\t'))
            start++;
        const size_t newline = text.find('\n', pos);
        const size_t next = newline == std::string_view::npos ? text.size() : newline + 1;
        const std::string_view rest = text.substr(start, next - start);
        if (rest.empty() || rest == "\n" || rest == "\r\n" || rest.starts_with("//")) {
            line++;
            pos = next;
            continue;
        }
        Statement statement;
        size_t end = 0;
        SyntaxError error, unused;
        if (read(rest, statement, end, error) || read(text.substr(start), statement, end, unused)) {
            statement.line = line;
            reading.statements.push_back(std::move(statement));
            line += linesIn(text.substr(pos, start + end - pos));
            pos = start + end;
            continue;
        }
        reading.errors.push_back({line, start - pos + std::min(error.offset, rest.size()) + 1, error.message});
        line++;
        pos = next;
    }
    return reading;
}

}  // namespace tolvex
