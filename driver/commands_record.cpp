// record, stop, hasdone: a recording by TOLVEXDLL, as session commands.
// stop shows a person the script one statement a line; stop --value gives
// its exact text as one value; stop FILE writes it to FILE byte for byte.
#include <fstream>
#include <ostream>
#include <string_view>

#include "commands_record.h"

#include "command_failure.h"
#include "command_registry.h"
#include "desktop.h"
#include "excerpt.h"
#include "global_block.h"
#include "value_notation.h"

namespace tolvex {

namespace {

using StartRecording = int(WINAPI*)(void);
using StopRecording = HGLOBAL(WINAPI*)(void);
using StopRequested = int(WINAPI*)(void);

constexpr const char* kRecorder = "TOLVEXDLL";
// DORECORD's answers.
constexpr int kAlreadyRecording = 0;
constexpr int kRecordingStarted = 2;
// The recorder takes no statement once its script is longer than this: what
// the user did after that is missing.
constexpr std::size_t kRecorderFillLimit = 32767;
// How every statement ends.
constexpr std::string_view kStatementEnd = "\r\n";

void RunRecord(CommandContext& context, Arguments& args)
{
    args.ExpectEnd();
    const int result = context.Modules().ExportAs<StartRecording>(kRecorder, "DORECORD")();
    if (result == kAlreadyRecording)
        throw CommandFailure(ExitStatus::Failed, "DORECORD answered 0: a recording runs already");
    if (result != kRecordingStarted)
        throw CommandFailure(ExitStatus::Failed, "DORECORD answered " + std::to_string(result) + ": the recording did not start");
}

// The script is the block's first requestedSize bytes: the block may be
// given more room than was asked for, and no NUL ends the text inside it.
Bytes ScriptText(const GlobalBlock& block)
{
    const auto info = desktop::FindGlobalBlock(block.Handle());
    Bytes contents = block.Contents();
    if (info && info->requestedSize < contents.size())
        contents.resize(info->requestedSize);
    return contents;
}

// The script's statements one a line, as a person reads them: without their
// CR LF, with any byte that does not print as \xHH.
void PrintStatements(std::ostream& out, std::string_view script)
{
    while (!script.empty()) {
        const std::size_t end = script.find(kStatementEnd);
        out << Printable(script.substr(0, end)) << '\n';
        script.remove_prefix(end == std::string_view::npos ? script.size() : end + kStatementEnd.size());
    }
}

void RunStop(CommandContext& context, Arguments& args)
{
    const bool asValue = args.TakeFlag("--value");
    const std::string path = args.TakeRest();
    // Refused before the recording ends, so that it goes on.
    if (asValue && !path.empty())
        throw BadInputAt(args.LastColumn(), "stop takes --value or FILE, not both (FILE gets the exact text)");
    const HGLOBAL handle = context.Modules().ExportAs<StopRecording>(kRecorder, "UNDORECORD")();
    if (!handle)
        throw CommandFailure(ExitStatus::Failed, "UNDORECORD gave no script: no recording runs");
    GlobalBlock block(handle);
    const Bytes text = ScriptText(block);
    const std::string_view script((const char*)text.data(), text.size());
    if (!path.empty()) {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(script.data(), (std::streamsize)script.size());
        if (!file.flush()) {
            // The script is not lost: it goes to the output instead.
            PrintStatements(context.Out(), script);
            throw CommandFailure(ExitStatus::Failed, "cannot write the script to " + path + " (it is shown instead)");
        }
    } else if (asValue) {
        const std::optional<Bytes> value = TextValue(script);
        if (!value)
            throw CommandFailure(ExitStatus::Failed, "the script is longer than a text value holds");
        context.Out() << FormatValue(*value) << '\n';
    } else {
        PrintStatements(context.Out(), script);
    }
    if (script.size() > kRecorderFillLimit)
        throw CommandFailure(ExitStatus::Failed, "the script reached the recorder's limit of " +
            std::to_string(kRecorderFillLimit) + " bytes (it holds " + std::to_string(script.size()) +
            "): what was done after its last statement was not recorded");
}

void RunHasDone(CommandContext& context, Arguments& args)
{
    args.ExpectEnd();
    context.Out() << context.Modules().ExportAs<StopRequested>(kRecorder, "HASDONE")() << '\n';
}

const CommandRegistration kRecord{"record", "", "TOLVEXDLL's DORECORD: starts recording what the user does", RunRecord,
                                  "record"};
const CommandRegistration kStop{"stop", "[--value | FILE]",
                                "TOLVEXDLL's UNDORECORD: ends the recording and shows the script, one statement a line\n"
                                "    (--value: its exact text as one value; FILE: written to FILE byte for byte);\n"
                                "    fails when the recorder's limit cut it short",
                                RunStop, "stop recorded.script"};
const CommandRegistration kHasDone{"hasdone", "", "TOLVEXDLL's HASDONE: 1 once the user pressed Shift+Esc", RunHasDone,
                                   "hasdone"};

}  // namespace

void StopForgottenRecording(CommandContext& context, std::ostream& err)
{
    if (!context.Modules().Has(kRecorder))
        return;
    const HGLOBAL handle = context.Modules().ExportAs<StopRecording>(kRecorder, "UNDORECORD")();
    if (!handle)
        return;
    GlobalBlock block(handle);
    const Bytes text = ScriptText(block);
    const std::string_view script((const char*)text.data(), text.size());
    err << "tolvex: the recording was never stopped (stop or stop FILE ends it); it held "
        << (script.empty() ? "no statement" : "these statements:") << '\n';
    PrintStatements(err, script);
}

}  // namespace tolvex
