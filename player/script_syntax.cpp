#include "script_syntax.h"

#include <algorithm>
#include <cctype>
#include <forward_list>
#include <functional>
#include <unordered_map>
#include <utility>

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

constexpr std::string_view kExpectedItem = "an item: a quoted name, caption or class, or a position";
constexpr std::string_view kExpectedClosingQuote = "a closing quote";
constexpr std::string_view kExpectedAfterItem = "\",\" or \"}\" after an item";
constexpr std::string_view kExpectedMostItems = "at most 19 items";
constexpr std::string_view kExpectedGuessBrace = "\"{\" after GuessClient(";
constexpr std::string_view kExpectedGuessClose = "\"})\" closing GuessClient(";
constexpr std::string_view kExpectedDesignator = "\"{\" starting a designator";

bool IsUpperCase(char c) { return c >= 'A' && c <= 'Z'; }

// What ends the run of places where a quoted item's closing quote may be:
// names and classes hold no upper case, captions no "&" (they are written
// without it).
enum class Stop { UpperCase, Ampersand };

bool Stops(Stop stop, char c) { return stop == Stop::UpperCase ? IsUpperCase(c) : c == '&'; }

// One way to read a quoted item: its closing quote is one of the quotes
// from closes on, before the first character that stops it.
struct QuotedReading {
    DesignatorItem::Kind kind;
    size_t textStart;
    size_t closes;
    Stop stop;
    int rank;

    // The item without its text, which Text gives once the reading fits.
    DesignatorItem Item() const
    {
        DesignatorItem item{kind, {}};
        item.rank = rank;
        return item;
    }
    std::string_view Text(std::string_view text, size_t close) const { return text.substr(textStart, close - textStart); }
};

// The readings of an item whose text starts at start, in the order they are
// tried: a script name ("$"), a class (">" once per rank), a caption.
struct QuotedReadings {
    QuotedReading readings[3];
    size_t count = 0;

    const QuotedReading* begin() const { return readings; }
    const QuotedReading* end() const { return readings + count; }
};

QuotedReadings ReadingsOfQuoted(std::string_view text, size_t start)
{
    using Kind = DesignatorItem::Kind;
    QuotedReadings out;
    if (start < text.size() && text[start] == '$')
        out.readings[out.count++] = {Kind::Named, start + 1, start + 1, Stop::UpperCase, 0};
    if (start < text.size() && text[start] == '>') {
        size_t name = start;
        while (name < text.size() && text[name] == '>')
            name++;
        if (name < text.size() && !IsUpperCase(text[name]))
            out.readings[out.count++] = {Kind::Class, name, name + 1, Stop::UpperCase, (int)(name - start)};
    }
    out.readings[out.count++] = {Kind::Caption, start, start, Stop::Ampersand, 0};
    return out;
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
            if (!Expect(pos, "{", kExpectedGuessBrace))
                return false;
            return ReadItem(pos + 1, out.items, [&](size_t p) {
                return Expect(p, "})", kExpectedGuessClose) && next(p + 2);
            });
        }
        if (!Expect(pos, "{", kExpectedDesignator))
            return false;
        // What follows the designator reads the same wherever the items
        // before it ended: each place is tried once.
        const Next after = [&](size_t p) { return Once(m_failedAfter, p, [&] { return next(p); }); };
        if (At(pos + 1, "}") && after(pos + 2))
            return true;
        return ReadItems(pos + 1, out.items, after);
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
        m_failedItems.clear();
        m_failedAfter.clear();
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
            m_readToEnd = true;  // an argument reader may look anywhere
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
    // Whether a reading went on to the end of the text: a quoted item's
    // closing quote looked for up to there, or the arguments read (their
    // reader may look anywhere). A text that goes on further can read
    // otherwise only then.
    bool ReadToEnd() const { return m_readToEnd; }
    size_t Readings() const { return m_readings; }

private:
    // What a reading that failed noted, to be noted again in its place.
    struct Failure {
        size_t furthest = 0;
        std::optional<std::string> expected;  // nothing when it noted nothing
    };
    using Failures = std::unordered_map<size_t, Failure>;

    // Runs read, whose outcome and notes depend only on key within one
    // statement, at most once: once it has failed it fails again at once,
    // noting what it noted the first time, so the furthest error is the
    // one that trying it again would give.
    template <typename Read>
    bool Once(Failures& failures, size_t key, const Read& read)
    {
        if (const auto known = failures.find(key); known != failures.end()) {
            if (known->second.expected)
                Fail(known->second.furthest, *known->second.expected);
            return false;
        }
        const size_t outerFurthest = std::exchange(m_furthest, 0);
        std::string outerExpected = std::exchange(m_expected, std::string());
        const size_t outerNotes = std::exchange(m_noteCount, 0);
        const bool found = read();
        Failure own{m_furthest, m_noteCount ? std::optional<std::string>(m_expected) : std::nullopt};
        if (!found)
            failures.emplace(key, own);
        m_noteCount += outerNotes;
        if (!own.expected || own.furthest < outerFurthest) {
            m_furthest = outerFurthest;
            m_expected = std::move(outerExpected);
        }
        return found;
    }

    // The items from pos on read the same way after any items before them
    // (a script's quotes could otherwise make the same ones be read again
    // for every way to read those before).
    bool ReadItems(size_t pos, std::vector<DesignatorItem>& items, const Next& next)
    {
        return Once(m_failedItems, pos * (kMostItems + 1) + items.size(), [&] {
            if (items.size() == kMostItems)
                return Fail(pos, kExpectedMostItems);
            return ReadItem(pos, items, [&](size_t p) {
                if (At(p, ",") && ReadItems(p + 1, items, next))
                    return true;
                if (Expect(p, "}", kExpectedAfterItem) && next(p + 1))
                    return true;
                return false;
            });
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
        if (!Expect(pos, "\"", kExpectedItem))
            return false;
        const size_t start = pos + 1;
        // The item's text is taken only once a reading fits: most do not.
        const size_t index = items.size();
        for (const QuotedReading& reading : ReadingsOfQuoted(m_text, start)) {
            size_t close = reading.closes;
            for (; close < m_text.size() && !Stops(reading.stop, m_text[close]); close++) {
                if (m_text[close] == '"' && tryItem(reading.Item(), close + 1)) {
                    items[index].text = reading.Text(m_text, close);
                    return true;
                }
            }
            m_readToEnd = m_readToEnd || close == m_text.size();
        }
        return Fail(start, kExpectedClosingQuote);
    }

    bool m_readToEnd = false;
    Failures m_failedItems;  // by place and the number of items before it
    Failures m_failedAfter;  // by where the designator ends
};

// What a reading that failed noted last at the furthest place it reached,
// as ArgumentReader::Fail keeps it; nothing when it noted nothing.
struct Noted {
    size_t pos = 0;
    std::string_view expected;  // empty: nothing noted

    // What is kept when later is noted after this.
    Noted Then(const Noted& later) const
    {
        return later.expected.empty() || (!expected.empty() && later.pos < pos) ? *this : later;
    }
};

// How designators read from one place on: the nearest end (just after the
// closing bracket) that the reading accepts, and what the readings that do
// not get there noted.
struct Reach {
    size_t end = std::string_view::npos;
    Noted noted;

    bool Found() const { return end != std::string_view::npos; }
    Reach Then(const Reach& later) const { return {std::min(end, later.end), noted.Then(later.noted)}; }
};

// Reads a designator without trying any reading twice: the readings that the
// backtracking parser would try are worked out from the last place to the
// first, one item level at a time, so that each place is looked at once per
// level. It finds the same reading as Parser::ReadDesignator and, when there
// is none, notes the same error.
class DesignatorTable : ArgumentReader {
public:
    // anyEnd: a designator may end anywhere (the shortest is wanted), not
    // only where the text does.
    DesignatorTable(std::string_view text, bool anyEnd)
        : ArgumentReader(text)
        , m_anyEnd(anyEnd)
        , m_n(text.size())
    {
        m_top = Read();
    }

    const Reach& Result() const { return m_top; }

    SyntaxError Error() const
    {
        if (m_top.noted.expected.empty())
            return {0, "expected a statement"};
        return {m_top.noted.pos, "expected " + std::string(m_top.noted.expected)};
    }

    // The reading found, as Parser::ReadDesignator takes it first.
    Designator Reading()
    {
        Designator out;
        if (At(0, kGuessClient)) {
            out.guessClient = true;
            TakeItem(kGuessClient.size() + 1, out.items, [&](size_t a) { return GuessEnds(a); });
            return out;
        }
        if (At(1, "}") && Accepts(2))
            return out;
        size_t pos = 1;
        for (size_t level = 0;; level++) {
            const size_t after = TakeItem(pos, out.items, [&](size_t a) { return ItemEnds(level, a); });
            if (!At(after, ","))
                return out;
            pos = after + 1;
        }
    }

private:
    using Outcomes = std::vector<Reach>;

    bool Accepts(size_t end) const { return m_anyEnd || end == m_n; }

    Reach Read()
    {
        if (At(0, kGuessClient)) {
            const size_t pos = kGuessClient.size();
            if (!At(pos, "{"))
                return {std::string_view::npos, {pos, kExpectedGuessBrace}};
            Outcomes after(m_n + 1);
            for (size_t a = 0; a <= m_n; a++)
                after[a] = GuessEnd(a);
            Fold(after);
            return ItemAt(pos + 1, after);
        }
        if (!At(0, "{"))
            return {std::string_view::npos, {0, kExpectedDesignator}};
        if (At(1, "}") && Accepts(2))
            return {2, {}};
        // An item after the first follows a comma right after an item's
        // closing quote or brace, so there are no more levels than such
        // commas and one.
        size_t separators = 0;
        for (size_t i = 1; i < m_n; i++)
            separators += m_text[i] == ',' && EndsItem(i);
        const size_t levels = std::min(kMostItems, separators + 1);
        m_levels = levels;
        m_itemFits.assign(levels * (m_n + 2), false);
        Outcomes next(m_n + 2);
        if (levels == kMostItems) {
            for (size_t p = 0; p < next.size(); p++)
                next[p] = {std::string_view::npos, {p, kExpectedMostItems}};
        }
        Outcomes items(m_n + 2), after(m_n + 1);
        for (size_t level = levels; level-- > 0;) {
            // Only what an item's end can lead to, and only items that can
            // start there, are worked out.
            for (size_t a = 1; a <= m_n; a++) {
                if (EndsItem(a))
                    after[a] = ItemEnd(next, a);
            }
            Fold(after);
            for (size_t p = 1; p <= m_n; p++) {
                if (p == 1 || (m_text[p - 1] == ',' && EndsItem(p - 1))) {
                    items[p] = ItemAt(p, after);
                    m_itemFits[level * (m_n + 2) + p] = items[p].Found();
                }
            }
            std::swap(items, next);
        }
        return next[1];
    }

    // Whether an item may end at a: after a quote or a brace.
    bool EndsItem(size_t a) const { return m_text[a - 1] == '"' || m_text[a - 1] == '}'; }

    // What follows an item that ends at a: another one at the next level, or
    // the closing brace.
    Reach ItemEnd(const Outcomes& nextLevel, size_t a) const
    {
        const char c = a < m_n ? m_text[a] : '\0';
        if (c == ',') {
            Reach more = nextLevel[a + 1];
            more.noted = more.noted.Then({a, kExpectedAfterItem});
            return more;
        }
        if (c == '}')
            return Accepts(a + 1) ? Reach{a + 1, {}} : Reach{};
        return {std::string_view::npos, {a, kExpectedAfterItem}};
    }
    bool ItemEnds(size_t level, size_t a) const
    {
        if (At(a, ","))
            return level + 1 < m_levels && m_itemFits[(level + 1) * (m_n + 2) + a + 1];
        return At(a, "}") && Accepts(a + 1);
    }

    Reach GuessEnd(size_t a) const
    {
        if (!At(a, "})"))
            return {std::string_view::npos, {a, kExpectedGuessClose}};
        return Accepts(a + 2) ? Reach{a + 2, {}} : Reach{};
    }
    bool GuessEnds(size_t a) const { return At(a, "})") && Accepts(a + 2); }

    // For every place i and each kind of stop: what the closing quotes from
    // i on lead to, up to the first character that stops the item.
    void Fold(const Outcomes& after)
    {
        for (Outcomes& fold : m_folds)
            fold.assign(m_n + 2, Reach{});
        Outcomes& names = m_folds[(int)Stop::UpperCase];
        Outcomes& captions = m_folds[(int)Stop::Ampersand];
        for (size_t i = m_n; i-- > 0;) {
            const char c = m_text[i];
            if (c == '"') {
                names[i] = after[i + 1].Then(names[i + 1]);
                captions[i] = after[i + 1].Then(captions[i + 1]);
                continue;
            }
            if (!IsUpperCase(c))
                names[i] = names[i + 1];
            if (c != '&')
                captions[i] = captions[i + 1];
        }
    }

    // An item at p, followed by whatever after says (folded by Fold).
    Reach ItemAt(size_t p, const Outcomes& after)
    {
        if (At(p, "{")) {
            m_furthest = 0;
            m_expected.clear();
            if (const std::optional<size_t> end = ReadPoint(p))
                return after[*end];
            m_pointNotes.push_front(m_expected);
            return {std::string_view::npos, {m_furthest, m_pointNotes.front()}};
        }
        if (!At(p, "\""))
            return {std::string_view::npos, {p, kExpectedItem}};
        Reach reach;
        for (const QuotedReading& reading : ReadingsOfQuoted(m_text, p + 1))
            reach = reach.Then(m_folds[(int)reading.stop][reading.closes]);
        reach.noted = reach.noted.Then({p + 1, kExpectedClosingQuote});
        return reach;
    }

    // Appends the first reading of the item at pos after which ends(a)
    // holds; gives where it ends.
    template <typename Ends>
    size_t TakeItem(size_t pos, std::vector<DesignatorItem>& items, const Ends& ends)
    {
        if (At(pos, "{")) {
            DesignatorItem item;
            item.kind = DesignatorItem::Kind::Position;
            const size_t end = *ReadPoint(pos, &item.x, &item.y);
            items.push_back(std::move(item));
            return end;
        }
        for (const QuotedReading& reading : ReadingsOfQuoted(m_text, pos + 1)) {
            for (size_t close = reading.closes; close < m_n && !Stops(reading.stop, m_text[close]); close++) {
                if (m_text[close] == '"' && ends(close + 1)) {
                    items.push_back(reading.Item());
                    items.back().text = reading.Text(m_text, close);
                    return close + 1;
                }
            }
        }
        std::abort();  // Read found a reading here
    }

    bool m_anyEnd;
    size_t m_n;
    size_t m_levels = 0;
    std::vector<bool> m_itemFits;  // per level, per place: m_n + 2 places a level
    Outcomes m_folds[2];                         // by Stop
    std::forward_list<std::string> m_pointNotes;  // what points noted; kept where Noted can see it
    Reach m_top;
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
    m_noteCount++;
    if (pos >= m_furthest) {
        m_furthest = pos;
        m_expected.assign(expected);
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
    DesignatorTable table(text, false);
    if (table.Result().Found())
        return table.Reading();
    if (error)
        *error = table.Error();
    return std::nullopt;
}

std::optional<size_t> ShortestDesignator(std::string_view text, SyntaxError* error)
{
    const DesignatorTable table(text, true);
    if (table.Result().Found())
        return table.Result().end;
    if (error)
        *error = table.Error();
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
    // A statement reads within its line; only when it does not, and its
    // reading went on to the line's end, across line breaks (a caption may
    // hold one). Elsewhere a line break is read as nothing but itself, so a
    // reading that stopped short of it fails the same way across lines.
    const auto read = [](std::string_view part, Statement& statement, size_t& end, SyntaxError& error,
                         bool* readToEnd = nullptr) {
        Parser parser(part);
        if (parser.ReadStatement(0, Ending::Line, statement, [&](size_t after) {
                end = after;
                return parser.EndsLine(after);
            }))
            return true;
        error = parser.Error();
        if (readToEnd)
            *readToEnd = parser.ReadToEnd();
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
        bool readToEnd = false;
        if (read(rest, statement, end, error, &readToEnd) ||
            (readToEnd && next < text.size() && read(text.substr(start), statement, end, unused))) {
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
