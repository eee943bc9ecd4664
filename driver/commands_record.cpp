// record, stop, hasdone: a recording by TOLVEXDLL, as session commands.
#include <fstream>
#include <ostream>

#include "command_failure.h"
#include "command_registry.h"
#include "desktop.h"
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

void RunStop(CommandContext& context, Arguments& args)
{
    const std::string path = args.TakeRest();
    const HGLOBAL handle = context.Modules().ExportAs<StopRecording>(kRecorder, "UNDORECORD")();
    if (!handle)
        throw CommandFailure(ExitStatus::Failed, "UNDORECORD gave no script: no recording runs");
    GlobalBlock block(handle);
    const Bytes text = ScriptText(block);
    if (!path.empty()) {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write((const char*)text.data(), (std::streamsize)text.size());
        if (!file.flush())
            throw CommandFailure(ExitStatus::Failed, "cannot write the script to " + path);
        return;
    }
    const std::optional<Bytes> value = TextValue(std::string_view((const char*)text.data(), text.size()));
    if (!value)
        throw CommandFailure(ExitStatus::Failed, "the script is longer than a text value holds");
    context.Out() << FormatValue(*value) << '\n';
}

void RunHasDone(CommandContext& context, Arguments& args)
{
    args.ExpectEnd();
    context.Out() << context.Modules().ExportAs<StopRequested>(kRecorder, "HASDONE")() << '\n';
}

const CommandRegistration kRecord{"record", "", "TOLVEXDLL's DORECORD: starts recording what the user does", RunRecord};
const CommandRegistration kStop{"stop", "[FILE]",
    "TOLVEXDLL's UNDORECORD: ends the recording and shows the script, or writes it to FILE byte for byte", RunStop};
const CommandRegistration kHasDone{"hasdone", "", "TOLVEXDLL's HASDONE: 1 once the user pressed Shift+Esc", RunHasDone};

}  // namespace

}  // namespace tolvex
