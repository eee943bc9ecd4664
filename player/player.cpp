#include "player.h"

#include <algorithm>
#include <iterator>
#include <ostream>

#include "input.h"
#include "later_statements.h"
#include "statement_kinds.h"
#include "statement_performers.h"
#include "window_finder.h"

namespace tolvex {
namespace {

// How far the clock moves between two looks for a window that is not there yet.
constexpr DWORD kWaitStep = 10;

// The designator of the shell's Task List and of its controls.
constexpr std::string_view kTaskList = "{\"Task List\"";

std::string Joined(const std::vector<std::string>& texts)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += (joined.empty() ? "" : ", ") + text;
    return joined;
}

}  // namespace

PlayOutcome PlayResult::Outcome() const
{
    if (!errors.empty())
        return PlayOutcome::Unreadable;
    for (const StatementResult& statement : statements) {
        if (statement.outcome == StatementResult::Outcome::Failed)
            return PlayOutcome::Failed;
    }
    return PlayOutcome::Played;
}

HWND PlayContext::Window(const Statement& statement) { return Window(statement, StatementWindow{}); }

HWND PlayContext::Window(const Statement& statement, const StatementWindow& written)
{
    return Window(statement, std::vector<StatementWindow>{written});
}

HWND PlayContext::Window(const Statement& statement, const std::vector<StatementWindow>& written)
{
    const std::string& designator = statement.windowText;
    if (designator == "{}")
        throw StatementFailed("the designator {} names no window (the window was gone when it was recorded)");
    const DWORD start = desktop::ClockNow();
    bool choseHighlighted = false;
    for (;;) {
        const WindowSearch search = FindWindows(designator);
        if (!search.fits.empty()) {
            m_found.insert(designator);
            if (search.fits.size() == 1)
                return search.fits.front();
            return Choose(statement, search.fits, written);
        }
        // A command the keys highlighted and a click chose writes nothing:
        // the window it opened is all that shows of it. So does the Task
        // List chosen from a system menu.
        if (!choseHighlighted) {
            choseHighlighted = true;
            if (const std::optional<POINT> item = m_input.CommandTheKeysHighlighted()) {
                m_input.Click(desktop::MouseButton::Left, *item);
                continue;
            }
            if (designator.starts_with(kTaskList) && OpenTaskList(*this))
                continue;
        }
        if (desktop::ClockNow() - start >= m_options.timeout) {
            throw StatementFailed("no window fits " + designator + " after " + std::to_string(m_options.timeout) +
                                  " ms" + (search.nearest.empty() ? "" : "; nearest: " + Joined(search.nearest)));
        }
        desktop::AdvanceClock(kWaitStep);
        desktop::RunUntilIdle();
    }
}

HWND PlayContext::Choose(const Statement& statement, const std::vector<HWND>& fits,
                         const std::vector<StatementWindow>& written)
{
    std::string note = std::to_string(fits.size()) + " windows fit " + statement.windowText + "; took the highest in z-order";
    std::vector<HWND> suited;
    for (const StatementWindow& condition : written) {
        if (!condition.was)
            continue;
        std::copy_if(fits.begin(), fits.end(), std::back_inserter(suited), condition.was);
        if (!suited.empty()) {
            note += " that is " + condition.condition;
            break;
        }
    }
    if (suited.empty())
        suited = fits;
    // What the statement did cannot tell them apart: the statements after
    // it for the same window can.
    if (const std::optional<LaterChoice> later = TellApartByLaterStatements(m_statements, m_index, suited)) {
        suited = later->windows;
        note += (suited.size() == 1 ? " and the one" : " and of those, one") +
                std::string(" the statements up to line ") + std::to_string(later->line) + " could be written for";
    }
    Note(note);
    return suited.front();
}

bool PlayContext::Gone(const Statement& statement) const
{
    return m_found.count(statement.windowText) && FindWindows(statement.windowText).fits.empty();
}

const Statement* PlayContext::Ahead(std::size_t count) const
{
    return m_index + count < m_statements.size() ? &m_statements[m_index + count] : nullptr;
}

bool PlayContext::LaterStatementsSuit(HWND window, std::size_t ahead) const
{
    return tolvex::LaterStatementsSuit(m_statements, m_index + ahead, window);
}

void PlayContext::Note(const std::string& remark) { m_remarks.push_back(remark); }

HWND PlayContext::TakeScrollBar()
{
    const std::size_t at = m_scrollStatements++;
    return at < m_options.scrollBars.size() ? m_options.scrollBars[at] : 0;
}

void PlayContext::BeforeKey(std::size_t entry)
{
    if (m_options.beforeKey)
        m_options.beforeKey(m_index, entry, m_input);
}

void PlayContext::Begin(std::size_t index)
{
    m_index = index;
    m_remarks.clear();
}

PlayResult Play(std::string_view script, const PlayOptions& options)
{
    ScriptReading reading = ReadScript(script);
    PlayResult result;
    result.errors = std::move(reading.errors);
    if (!result.errors.empty())
        return result;
    Input input;
    PlayContext context(reading.statements, options, input);
    desktop::RunUntilIdle();
    for (std::size_t i = 0; i < reading.statements.size(); i++) {
        const Statement& statement = reading.statements[i];
        StatementResult played{statement.line, statement.text, StatementResult::Outcome::Played, {}, {}};
        if (options.beforeStatement)
            options.beforeStatement(i, input);
        context.Begin(i);
        input.LetGoOfModifiers();
        input.NextStatement();
        try {
            if (!statement.kind->perform)
                throw StatementFailed("the player cannot perform " + statement.name);
            statement.kind->perform(context, statement);
        } catch (const StatementFailed& failure) {
            played.outcome = StatementResult::Outcome::Failed;
            played.failure = failure.what();
        }
        desktop::RunUntilIdle();
        played.remarks = context.Remarks();
        result.statements.push_back(std::move(played));
    }
    return result;
}

void WriteReport(const PlayResult& result, const std::string& name, std::ostream& out)
{
    for (const ScriptError& error : result.errors)
        out << name << ':' << error.line << ':' << error.column << ": " << error.message << '\n';
    for (const StatementResult& statement : result.statements) {
        for (const std::string& remark : statement.remarks)
            out << name << ':' << statement.line << ": " << statement.statement << ": " << remark << '\n';
        if (statement.outcome == StatementResult::Outcome::Failed)
            out << name << ':' << statement.line << ": " << statement.statement << ": failed: " << statement.failure << '\n';
    }
}

}  // namespace tolvex
