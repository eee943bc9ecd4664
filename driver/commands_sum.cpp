// sum [--hex] [VALUE]: VOSKDLL's SUMOFPOS over VALUE (no VALUE: a null handle).
#include <ostream>

#include "command_failure.h"
#include "command_registry.h"
#include "global_block.h"

namespace tolvex {

namespace {

using SumOfPositives = HGLOBAL(WINAPI*)(HGLOBAL);

void RunSum(CommandContext& context, Arguments& args)
{
    bool hex = args.TakeFlag("--hex");
    GlobalBlock input;
    bool hasValue = !args.AtEnd();
    Bytes value;
    if (hasValue)
        value = args.TakeValue();
    args.ExpectEnd();

    auto sumofpos = context.Modules().ExportAs<SumOfPositives>("VOSKDLL", "SUMOFPOS");
    if (hasValue)
        input = GlobalBlock::FromBytes(value);
    GlobalBlock result(sumofpos(input.Handle()));
    input = GlobalBlock();
    if (!result.Handle())
        throw CommandFailure(ExitStatus::Failed, "SUMOFPOS gave no block (no memory for its result)");
    Bytes contents = result.Contents();
    context.Out() << (hex ? FormatHex(contents) : FormatValue(contents)) << '\n';
}

const CommandRegistration kSum { "sum", "[--hex] [VALUE]",
    "VOSKDLL's SUMOFPOS: the sum of the positive numbers in VALUE (--hex: the result block's bytes)", RunSum,
    "sum [3, -1.5, float(2.5), [complex(4.0, -9.0), \"7\"], bool(1)]" };

} // namespace

} // namespace tolvex
