// check [--start MODULE]... SCRIPT: whether a script reads, every statement
// that does not named at its line and column; with programs started, also
// whether each designator names a window on the desktop they show.
#include <set>
#include <ostream>

#include "command_failure.h"
#include "command_registry.h"
#include "excerpt.h"
#include "input_file.h"
#include "script_syntax.h"
#include "session_runner.h"
#include "window_acts.h"
#include "window_finder.h"

namespace tolvex {

namespace {

// The lines of text, without their line ends.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

// The column of a statement's designator: after the blanks that begin its
// line, its name and its opening bracket.
std::size_t DesignatorColumn(const std::vector<std::string_view>& lines, const Statement& statement)
{
    const std::string_view line = statement.line <= lines.size() ? lines[statement.line - 1] : std::string_view();
    const std::size_t start = std::min(line.find_first_not_of(" \t"), line.size());
    return start + statement.name.size() + 2;
}

// The designator of the top-level window of a designator's chain.
std::string TopLevelDesignator(const Designator& designator)
{
    const DesignatorItem& item = designator.items.front();
    switch (item.kind) {
    case DesignatorItem::Kind::Named:
        return "{\"$" + item.text + "\"}";
    case DesignatorItem::Kind::Caption:
        return "{\"" + item.text + "\"}";
    case DesignatorItem::Kind::Position:
        return "{{" + std::to_string(item.x) + "," + std::to_string(item.y) + "}}";
    case DesignatorItem::Kind::Class:
        return "{\"" + std::string((std::size_t)item.rank, '>') + item.text + "\"}";
    }
    return "{}";
}

void RunCheck(CommandContext& context, Arguments& args)
{
    std::vector<std::string> programs;
    while (args.TakeFlag("--start"))
        programs.push_back(args.TakeWord("a program module after --start"));
    const std::string path = args.TakeRest();
    if (path.empty())
        throw BadInputAt(args.LastColumn(), "expected a script file");
    const std::string text = ReadInputFile(path, "script");
    const std::string where = "tolvex: " + Printable(path) + ":";
    std::ostream& err = context.Runner().Errors();

    const ScriptReading reading = ReadScript(text);
    for (const ScriptError& error : reading.errors)
        err << where << error.line << ':' << error.column << ": " << Printable(error.message) << '\n';
    if (!reading.errors.empty())
        throw CommandFailure(ExitStatus::BadInput, std::to_string(reading.errors.size()) + " of " +
            std::to_string(reading.errors.size() + reading.statements.size()) + " statements of " +
            Excerpt(path, kLongestPathShown) + " do not read");

    std::size_t unnamed = 0;
    std::size_t unchecked = 0;
    if (!programs.empty()) {
        for (const std::string& program : programs)
            StartProgram(program);
        const std::vector<std::string_view> lines = Lines(text);
        // Each designator once, where a statement first uses it.
        std::set<std::string> seen;
        for (const Statement& statement : reading.statements) {
            // checknowindow names a window that is not meant to be there.
            if (statement.windowText.empty() || statement.name == "checknowindow" || seen.count(statement.windowText))
                continue;
            seen.insert(statement.windowText);
            if (statement.window.items.empty() || !FindWindows(statement.windowText).fits.empty())
                continue;
            const std::string at = where + std::to_string(statement.line) + ":" +
                std::to_string(DesignatorColumn(lines, statement)) + ": ";
            // A top-level window that is not there yet may be one the script opens.
            if (FindWindows(TopLevelDesignator(statement.window)).fits.empty()) {
                err << at << "note: no window fits the designator " << Printable(statement.windowText)
                    << " before the script plays (one it opens is not checked)\n";
                ++unchecked;
                continue;
            }
            ++unnamed;
            err << at << "no window fits the designator " << Printable(statement.windowText) << '\n';
        }
    }
    if (unnamed)
        throw CommandFailure(ExitStatus::Failed, std::to_string(unnamed) +
            (unnamed == 1 ? " designator names" : " designators name") + " no window once the programs have started");
    context.Out() << reading.statements.size() << (reading.statements.size() == 1 ? " statement" : " statements")
                  << " read";
    if (!programs.empty())
        context.Out() << ", every designator checked names a window"
                      << (unchecked ? " (" + std::to_string(unchecked) + " not there before the script plays)" : "");
    context.Out() << '\n';
}

const CommandRegistration kCheck { "check", "[--start MODULE]... SCRIPT",
    "reads the script SCRIPT: every statement that does not read at its line:column (exit 2); with\n"
    "    --start, the programs started, also every designator that names no window in a top-level\n"
    "    window that is there (exit 1)",
    RunCheck, "check --start KERDANE examples/kerdane_suite/values.script" };

}  // namespace

}  // namespace tolvex
