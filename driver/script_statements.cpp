#include "script_statements.h"

#include <any>
#include <charconv>

#include "command_failure.h"
#include "desktop.h"
#include "excerpt.h"
#include "player.h"
#include "statement_kinds.h"
#include "virtual_clock.h"
#include "window_acts.h"
#include "window_finder.h"

namespace tolvex {

namespace {

// One value in the notation at pos, after the "," that comes first.
std::optional<size_t> ReadValue(ArgumentReader& reader, size_t pos, std::string_view what, Bytes& value)
{
    if (!reader.Expect(pos, ",", "\",\" before " + std::string(what)))
        return std::nullopt;
    const ParsedValue parsed = ParseValue(reader.Text().substr(pos + 1));
    if (!parsed) {
        reader.Fail(pos + parsed.error->column, std::string(what) + " in the value notation (" + parsed.error->message + ")");
        return std::nullopt;
    }
    value = parsed.block;
    return pos + 1 + parsed.consumed;
}

// A quoted text in the notation, after its ",".
std::optional<size_t> ReadText(ArgumentReader& reader, size_t pos, std::string_view what, std::string& text)
{
    Bytes value;
    const std::optional<size_t> after = ReadValue(reader, pos, what, value);
    if (!after)
        return std::nullopt;
    const std::optional<std::string> written = StringText(value);
    if (!written) {
        reader.Fail(pos + 1, std::string(what) + " in quotes");
        return std::nullopt;
    }
    text = *written;
    return after;
}

// Whether the text from pos to end is the word none (raw(...) still gives a
// tag-0 block).
bool WritesNone(std::string_view text, size_t pos, size_t end)
{
    std::string_view written = text.substr(pos, end - pos);
    while (!written.empty() && (written.front() == ' ' || written.front() == ','))
        written.remove_prefix(1);
    while (!written.empty() && written.back() == ' ')
        written.remove_suffix(1);
    return written == "none";
}

std::optional<size_t> ReadAct(ArgumentReader& reader, size_t pos, std::any& parsed, bool check)
{
    ActStatement act;
    std::optional<size_t> after = ReadText(reader, pos, "the act's name", act.act);
    if (!after)
        return std::nullopt;
    if (act.act.empty()) {
        reader.Fail(pos + 1, "an act's name");
        return std::nullopt;
    }
    Bytes value;
    const size_t valueAt = *after;
    after = ReadValue(reader, valueAt, "the act's value", value);
    if (!after)
        return std::nullopt;
    if (!WritesNone(reader.Text(), valueAt, *after))
        act.value = value;
    if (check) {
        act.expected.emplace();
        after = ReadValue(reader, *after, "the expected result", *act.expected);
        if (!after)
            return std::nullopt;
    }
    parsed = act;
    return after;
}

std::optional<size_t> ReadCheckText(ArgumentReader& reader, size_t pos, std::any& parsed)
{
    TextStatement text;
    const std::optional<size_t> after = ReadText(reader, pos, "the text", text.text);
    if (after)
        parsed = text;
    return after;
}

std::optional<size_t> ReadNothing(ArgumentReader&, size_t pos, std::any&) { return pos; }

std::optional<size_t> ReadWait(ArgumentReader& reader, size_t pos, std::any& parsed)
{
    const std::string_view text = reader.Text();
    size_t end = pos;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        end++;
    WaitStatement wait;
    const auto [at, error] = std::from_chars(text.data() + pos, text.data() + end, wait.milliseconds);
    if (end == pos || error != std::errc() || wait.milliseconds > kLongestWait) {
        reader.Fail(pos, "milliseconds from 0 to " + std::to_string(kLongestWait));
        return std::nullopt;
    }
    (void)at;
    parsed = wait;
    return end;
}

// ---- performing ----

// The statement's window, as play finds it (waited for).
HWND WindowOf(PlayContext& context, const Statement& statement) { return context.Window(statement); }

template <typename Parsed> const Parsed& ParsedAs(const Statement& statement)
{
    return std::any_cast<const Parsed&>(statement.parsed);
}

// Performs the act; a failure to perform it fails the statement.
std::optional<Bytes> PerformAct(PlayContext& context, const Statement& statement)
{
    const ActStatement& act = ParsedAs<ActStatement>(statement);
    const HWND window = WindowOf(context, statement);
    if (act.act.size() > kLongestActName)
        throw StatementFailed("an act name has at most " + std::to_string(kLongestActName) +
                              " characters; this one has " + std::to_string(act.act.size()));
    try {
        return SendAct(window, OfferedAct(window, act.act), act.value);
    } catch (const CommandFailure& failure) {
        throw StatementFailed(failure.what());
    }
}

void PerformActStatement(PlayContext& context, const Statement& statement)
{
    context.Note("the act answered " + FormatActResult(PerformAct(context, statement), false));
}

void PerformCheckAct(PlayContext& context, const Statement& statement)
{
    const std::string result = FormatActResult(PerformAct(context, statement), false);
    const std::string expected = FormatValue(*ParsedAs<ActStatement>(statement).expected);
    if (result != expected)
        throw StatementFailed("the act answered " + result + ", expected " + expected);
}

void PerformCheckText(PlayContext& context, const Statement& statement)
{
    const std::string& text = ParsedAs<TextStatement>(statement).text;
    const HWND window = WindowOf(context, statement);
    // What the window still has to paint is drawn first.
    desktop::RunUntilIdle();
    const std::vector<std::string> lines = DrawnLines(window);
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos)
            return;
    std::string drawn;
    for (const std::string& line : lines)
        drawn += (drawn.empty() ? "" : ", ") + Excerpt(line);
    throw StatementFailed("the window draws " + Excerpt(text) + " on none of its lines (" +
                          (lines.empty() ? std::string("it draws no text") : "it draws " + drawn) + ")");
}

void PerformCheckWindow(PlayContext& context, const Statement& statement) { WindowOf(context, statement); }

void PerformCheckNoWindow(PlayContext&, const Statement& statement)
{
    desktop::RunUntilIdle();
    const std::size_t fits = FindWindows(statement.windowText).fits.size();
    if (fits)
        throw StatementFailed(std::to_string(fits) + (fits == 1 ? " window fits" : " windows fit") +
                              " the designator once the desktop is idle");
}

void PerformWait(PlayContext&, const Statement& statement) { LetTimePass(ParsedAs<WaitStatement>(statement).milliseconds); }

const StatementRegistration kAct { { "act", Shape::Braced, WindowArgument::First,
    [](ArgumentReader& reader, size_t pos, std::any& parsed) { return ReadAct(reader, pos, parsed, false); },
    PerformActStatement } };
const StatementRegistration kCheckAct { { "checkact", Shape::Braced, WindowArgument::First,
    [](ArgumentReader& reader, size_t pos, std::any& parsed) { return ReadAct(reader, pos, parsed, true); },
    PerformCheckAct } };
const StatementRegistration kCheckText { { "checktext", Shape::Braced, WindowArgument::First, ReadCheckText,
    PerformCheckText } };
const StatementRegistration kCheckWindow { { "checkwindow", Shape::Parenthesised, WindowArgument::First, ReadNothing,
    PerformCheckWindow } };
const StatementRegistration kCheckNoWindow { { "checknowindow", Shape::Parenthesised, WindowArgument::First,
    ReadNothing, PerformCheckNoWindow } };
const StatementRegistration kWait { { "wait", Shape::Parenthesised, WindowArgument::None, ReadWait, PerformWait } };

}  // namespace

}  // namespace tolvex
