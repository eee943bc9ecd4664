// play: a script played as the user who recorded it would, statement by
// statement; the report of what did not play as a gesture on standard error,
// and for tools, JUnit XML in a file (--junit) and JSON lines (--json).
#include <charconv>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "command_failure.h"
#include "command_registry.h"
#include "excerpt.h"
#include "input_file.h"
#include "play_reports.h"
#include "player.h"
#include "session_runner.h"
#include "virtual_clock.h"

namespace tolvex {

namespace {

DWORD TakeTimeout(Arguments& args)
{
    const std::size_t column = args.Column();
    const std::string word = args.TakeWord("MS after --timeout");
    long value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value < 0 || value > kLongestWait)
        throw BadInputAt(column, "bad timeout '" + word + "' (0 to " + std::to_string(kLongestWait) + " ms)");
    return (DWORD)value;
}

void StartModule(CommandContext& context, const std::string& module)
{
    Arguments startArguments(module, 1);
    CommandRegistry::Get().Find("start")->run(context, startArguments);
}

void RunPlay(CommandContext& context, Arguments& args)
{
    PlayOptions options;
    std::vector<std::string> modules;
    std::optional<std::string> junit;
    bool json = false;
    for (;;) {
        if (args.TakeFlag("--start"))
            modules.push_back(args.TakeWord("a program module after --start"));
        else if (args.TakeFlag("--timeout"))
            options.timeout = TakeTimeout(args);
        else if (args.TakeFlag("--junit"))
            junit = args.TakeWord("a file for the JUnit report after --junit");
        else if (args.TakeFlag("--json"))
            json = true;
        else
            break;
    }
    const std::string path = args.TakeRest();
    if (path.empty())
        throw BadInputAt(args.Column(), "expected a script file");
    const std::string script = ReadInputFile(path, "script");
    // A report that cannot be written is known before anything is played.
    std::ofstream junitFile;
    const std::string cannotWriteReport = junit ? "cannot write the JUnit report " + Excerpt(*junit, kLongestPathShown) : "";
    if (junit) {
        junitFile.open(*junit, std::ios::binary | std::ios::trunc);
        if (!junitFile)
            throw CommandFailure(ExitStatus::Failed, cannotWriteReport + " (nothing was played)");
    }
    for (const std::string& module : modules)
        StartModule(context, module);
    const PlayResult result = Play(script, options);
    // The report quotes the script: its bytes that do not print go to the terminal as \xHH.
    std::ostringstream report;
    WriteReport(result, "tolvex: " + path, report);
    std::istringstream reportLines(report.str());
    for (std::string line; std::getline(reportLines, line);)
        context.Runner().Errors() << Printable(line) << '\n';
    if (json)
        WriteJsonLines(result, context.Out());
    if (junit) {
        WriteJUnit(result, path, junitFile);
        if (!junitFile.flush())
            throw CommandFailure(ExitStatus::Failed, cannotWriteReport);
    }
    switch (result.Outcome()) {
    case PlayOutcome::Unreadable:
        throw CommandFailure(ExitStatus::BadInput, path + " does not read as a script (nothing was played)");
    case PlayOutcome::Failed: {
        std::size_t failed = 0;
        for (const StatementResult& statement : result.statements)
            failed += statement.outcome == StatementResult::Outcome::Failed;
        throw CommandFailure(ExitStatus::Failed, std::to_string(failed) + " of " +
                                                     std::to_string(result.statements.size()) + " statements of " +
                                                     path + " did not play");
    }
    case PlayOutcome::Played:
        break;
    }
}

const CommandRegistration kPlay { "play", "[--start MODULE]... [--timeout MS] [--junit REPORT] [--json] FILE",
    "plays the script FILE as the user who recorded it: each statement as its gesture, windows waited\n"
    "    for up to MS ms (5000) of the virtual clock; what failed or was sent as a message on stderr;\n"
    "    --junit writes JUnit XML to REPORT, --json prints one JSON object per statement", RunPlay,
    "play --start KERDANE --json examples/kerdane_suite/values.script" };

}  // namespace

}  // namespace tolvex
