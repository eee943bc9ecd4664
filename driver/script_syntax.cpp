#include "script_syntax.h"

#include <array>
#include <cctype>
#include <functional>

namespace tolvex {
namespace {

enum class Arguments { None, MenuId, Thumb, Rectangle, Typing, Point, TwoPoints };
enum class Shape { Parenthesised, Braced };

struct StatementForm {
    std::string_view name;
    Shape shape;
    Arguments arguments;
};

constexpr std::array kStatementForms = {
    StatementForm{"maxwindow", Shape::Parenthesised, Arguments::None},
    StatementForm{"restorewindow", Shape::Parenthesised, Arguments::None},
    StatementForm{"minwindow", Shape::Parenthesised, Arguments::None},
    StatementForm{"closewindow", Shape::Parenthesised, Arguments::None},
    StatementForm{"BringWindowToTop", Shape::Parenthesised, Arguments::None},
    StatementForm{"BringWindowToTopmost", Shape::Parenthesised, Arguments::None},
    StatementForm{"BringBackTopmost", Shape::Parenthesised, Arguments::None},
    StatementForm{"vscrolllineup", Shape::Parenthesised, Arguments::None},
    StatementForm{"vscrolllinedown", Shape::Parenthesised, Arguments::None},
    StatementForm{"vscrollpageup", Shape::Parenthesised, Arguments::None},
    StatementForm{"vscrollpagedown", Shape::Parenthesised, Arguments::None},
    StatementForm{"hscrolllineleft", Shape::Parenthesised, Arguments::None},
    StatementForm{"hscrolllineright", Shape::Parenthesised, Arguments::None},
    StatementForm{"hscrollpageleft", Shape::Parenthesised, Arguments::None},
    StatementForm{"hscrollpageright", Shape::Parenthesised, Arguments::None},
    StatementForm{"vscrollthumb", Shape::Braced, Arguments::Thumb},
    StatementForm{"hscrollthumb", Shape::Braced, Arguments::Thumb},
    StatementForm{"SelectMenu", Shape::Braced, Arguments::MenuId},
    StatementForm{"SetWindowRect", Shape::Braced, Arguments::Rectangle},
    StatementForm{"typetext", Shape::Braced, Arguments::Typing},
    StatementForm{"lclick", Shape::Braced, Arguments::Point},
    StatementForm{"rclick", Shape::Braced, Arguments::Point},
    StatementForm{"mclick", Shape::Braced, Arguments::Point},
    StatementForm{"ldoubleclick", Shape::Braced, Arguments::Point},
    StatementForm{"rdoubleclick", Shape::Braced, Arguments::Point},
    StatementForm{"mdoubleclick", Shape::Braced, Arguments::Point},
    StatementForm{"ldrag", Shape::Braced, Arguments::TwoPoints},
    StatementForm{"rdrag", Shape::Braced, Arguments::TwoPoints},
    StatementForm{"mdrag", Shape::Braced, Arguments::TwoPoints},
};

constexpr std::array<std::string_view, 4> kModifierSuffixes = {",shift+control", ",shift", ",control", ",0"};
constexpr std::string_view kGuessClient = "GuessClient(";
// The recorder names at most 19 levels below the desktop.
constexpr size_t kMostItems = 19;
// Readings tried before a text counts as too ambiguous to read: quotes inside
// captions multiply the ways to read one.
constexpr size_t kMostReadings = 100000;
constexpr std::string_view kStatementEnd = ";\r\n";

const StatementForm* FindForm(std::string_view name)
{
    for (const auto& form : kStatementForms) {
        if (form.name == name)
            return &form;
    }
    return nullptr;
}

bool IsTypedCharacter(char c)
{
    return c == ' ' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
}

// Key entries that a quoted run holds are never written as numbers.
bool IsTypedKeyCode(int code)
{
    return code == ' ' || (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z');
}

// Backtracking recursive descent: each rule hands the position after what it
// read to a continuation, and tries its next reading when that fails.
class Parser {
public:
    using Next = std::function<bool(size_t)>;

    explicit Parser(std::string_view text) : m_text(text) {}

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

    bool ReadStatement(size_t pos, Statement& out, const Next& next)
    {
        m_readings = 0;  // the budget is per statement
        size_t end = pos;
        while (end < m_text.size() && std::isalpha((unsigned char)m_text[end]))
            end++;
        const StatementForm* form = FindForm(m_text.substr(pos, end - pos));
        if (!form)
            return Fail(pos, "a statement name");
        out.name = std::string(m_text.substr(pos, end - pos));
        const bool braced = form->shape == Shape::Braced;
        if (!Expect(end, braced ? "{" : "(", braced ? "\"{\" after the name" : "\"(\" after the name"))
            return false;
        return ReadDesignator(end + 1, out.window, [&](size_t p) {
            std::optional<size_t> argumentsEnd = ReadArguments(p, form->arguments);
            if (!argumentsEnd)
                return false;
            if (!Expect(*argumentsEnd, braced ? "}" : ")", braced ? "\"}\" closing the statement" : "\")\" closing the statement") ||
                !Expect(*argumentsEnd + 1, kStatementEnd, "\";\" and CR LF ending the statement"))
                return false;
            out.arguments = std::string(m_text.substr(p, *argumentsEnd - p));
            return next(*argumentsEnd + 1 + kStatementEnd.size());
        });
    }

    // A statement may end where the text ends or where the next one begins.
    bool StartsStatement(size_t pos) const
    {
        if (pos == m_text.size())
            return true;
        size_t end = pos;
        while (end < m_text.size() && std::isalpha((unsigned char)m_text[end]))
            end++;
        const StatementForm* form = FindForm(m_text.substr(pos, end - pos));
        return form && At(end, form->shape == Shape::Braced ? "{" : "(");
    }

    SyntaxError Error() const
    {
        if (m_readings > kMostReadings)
            return {m_furthest, "too many ways to read the quotes in it"};
        return {m_furthest, "expected " + m_expected};
    }

private:
    bool At(size_t pos, std::string_view what) const { return m_text.substr(std::min(pos, m_text.size())).starts_with(what); }

    bool Fail(size_t pos, std::string_view expected)
    {
        if (pos >= m_furthest) {
            m_furthest = pos;
            m_expected = std::string(expected);
        }
        return false;
    }

    bool Expect(size_t pos, std::string_view what, std::string_view expected)
    {
        return At(pos, what) || Fail(pos, expected);
    }

    // A signed 16-bit decimal as "%d" writes it: no leading zeros, no "-0".
    std::optional<size_t> ReadNumber(size_t pos, int* value = nullptr)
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

    std::optional<size_t> ReadPoint(size_t pos, int* x = nullptr, int* y = nullptr)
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

    std::optional<size_t> ReadModifierSuffix(size_t pos)
    {
        for (std::string_view suffix : kModifierSuffixes) {
            if (At(pos, suffix))
                return pos + suffix.size();
        }
        Fail(pos, "a modifier suffix (,0 ,shift ,control ,shift+control)");
        return std::nullopt;
    }

    std::optional<size_t> ReadKeyEntries(size_t pos)
    {
        bool lastQuoted = false;
        size_t entries = 0;
        while (At(pos, ",")) {
            if (At(pos + 1, "\"")) {
                size_t p = pos + 2;
                while (p < m_text.size() && IsTypedCharacter(m_text[p]))
                    p++;
                if (p == pos + 2 || lastQuoted || !Expect(p, "\"", "a closing quote after typed characters")) {
                    Fail(pos, "one quoted run of lower-case letters, digits and blanks between numbers");
                    return std::nullopt;
                }
                pos = p + 1;
                lastQuoted = true;
            } else {
                int code = 0;
                auto after = ReadNumber(pos + 1, &code);
                if (!after)
                    return std::nullopt;
                if (IsTypedKeyCode(code)) {
                    Fail(pos + 1, "a key code outside the quoted runs");
                    return std::nullopt;
                }
                pos = *after;
                lastQuoted = false;
            }
            entries++;
        }
        if (!entries) {
            Fail(pos, "at least one key entry");
            return std::nullopt;
        }
        return pos;
    }

    std::optional<size_t> ReadArguments(size_t pos, Arguments arguments)
    {
        switch (arguments) {
        case Arguments::None:
            return pos;
        case Arguments::MenuId:
            if (!Expect(pos, ",", "\",\" before the command id"))
                return std::nullopt;
            return ReadNumber(pos + 1);
        case Arguments::Thumb: {
            if (!Expect(pos, ",", "\",\" before the thumb position"))
                return std::nullopt;
            int value = 0;
            auto after = ReadNumber(pos + 1, &value);
            if (!after)
                return std::nullopt;
            if (At(*after, "%"))
                return *after + 1;
            if (value == 0 || value == 1)
                return after;
            Fail(*after, "\"%\" after a thumb percentage");
            return std::nullopt;
        }
        case Arguments::Rectangle: {
            if (!Expect(pos, ",{", "\",{\" before the rectangle"))
                return std::nullopt;
            auto afterTopLeft = ReadPoint(pos + 2);
            if (!afterTopLeft || !Expect(*afterTopLeft, ",", "\",\" between the corners"))
                return std::nullopt;
            auto afterBottomRight = ReadPoint(*afterTopLeft + 1);
            if (!afterBottomRight || !Expect(*afterBottomRight, "}", "\"}\" closing the rectangle"))
                return std::nullopt;
            return *afterBottomRight + 1;
        }
        case Arguments::Typing:
            return ReadKeyEntries(pos);
        case Arguments::Point:
        case Arguments::TwoPoints: {
            if (!Expect(pos, ",", "\",\" before the point"))
                return std::nullopt;
            auto after = ReadPoint(pos + 1);
            if (after && arguments == Arguments::TwoPoints) {
                if (!Expect(*after, ",", "\",\" before the end point"))
                    return std::nullopt;
                after = ReadPoint(*after + 1);
            }
            if (!after)
                return std::nullopt;
            return ReadModifierSuffix(*after);
        }
        }
        return std::nullopt;
    }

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

    static bool HasUpperCase(const std::string& text)
    {
        for (char c : text) {
            if (c >= 'A' && c <= 'Z')
                return true;
        }
        return false;
    }

    std::string_view m_text;
    size_t m_readings = 0;
    size_t m_furthest = 0;
    std::string m_expected = "a statement";
};

void Report(const Parser& parser, SyntaxError* error)
{
    if (error)
        *error = parser.Error();
}

}  // namespace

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
    if (parser.ReadStatement(0, statement, [&](size_t end) { return end == text.size(); }))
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
        if (!parser.ReadStatement(pos, statement, [&](size_t after) {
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

}  // namespace tolvex
