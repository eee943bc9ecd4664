/*
 * Exchanges global memory blocks with a program's window through messages and turns what comes
 * back into printable text. An act's name goes through OfferedAct first, which checks it against
 * the window's own list and gives the message number; SendAct then carries the blocks, and
 * FormatActResult prints the answer. SendAct and ActHelp both note which blocks are live before
 * they send and compare afterwards, so a block is judged new or left behind by its handle alone.
 * Whatever breaks these rules ends in a CommandFailure. Starting a program and reading its drawn
 * text stand apart from this exchange.
 */
#include "window_acts.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <span>
#include <sstream>

#include "command_failure.h"
#include "desktop.h"
#include "desktop/help.h"
#include "desktop/memory.h"
#include "desktop/modules.h"
#include "desktop/screen.h"
#include "excerpt.h"
#include "global_block.h"

namespace tolvex {

namespace {

// The system font's cell: where a drawn text's x puts its first character.
constexpr int kCellWidth = 8;

std::string HexWord(unsigned value)
{
    std::ostringstream out;
    // The prefix is written as text because uppercase would also turn the x of a showbase prefix
    // into X; 4660 gives 0x1234.
    out << "0x" << std::hex << std::uppercase << value;
    return out.str();
}

std::set<HGLOBAL> LiveBlocks()
{
    // A copy of the handles, so a set taken before a message stays as it was while the program
    // allocates and frees.
    std::set<HGLOBAL> handles;
    for (const auto& block : desktop::GlobalBlocks())
        handles.insert(block.handle);
    return handles;
}

bool SameName(std::string_view a, std::string_view b)
{
    // With both ends given, std::equal also rejects names of different lengths. The casts matter
    // because tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
        [](char x, char y) { return std::tolower((unsigned char)x) == std::tolower((unsigned char)y); });
}

// A value block of [file, command, keyword], for printing a help request in
// the value notation; nullopt when its texts do not fit in a block.
std::optional<Bytes> HelpRequestValue(const desktop::HelpRequest& request)
{
    const std::optional<Bytes> file = TextValue(request.file);
    const std::optional<Bytes> keyword = TextValue(request.keyword);
    if (!file || !keyword)
        return std::nullopt;
    const Bytes parts[] = { *file, IntValue((std::int32_t)request.command), *keyword };
    return ArrayValue(parts);
}

// The block of a handle handed to the driver, as far as the program asked
// for it (GlobalSize may be more), freed.
Bytes TakeReceivedBlock(HGLOBAL handle)
{
    GlobalBlock block(handle);
    Bytes contents = block.Contents();
    // Callers must have found the handle among the live blocks, since the lookup is dereferenced
    // unchecked. The minimum lets resize only cut, never pad: 32 bytes held for a request of 27
    // become 27.
    contents.resize(std::min<std::size_t>(contents.size(), desktop::FindGlobalBlock(handle)->requestedSize));
    return contents;
}

constexpr std::uint8_t kArrayTag = 11;
constexpr std::uint8_t kStringTag = 4;

std::uint16_t WordAt(std::span<const std::uint8_t> bytes, std::size_t at)
{
    // Low byte first: 0B 00 reads as 11. Callers make sure that at + 1 lies inside bytes.
    return (std::uint16_t)(bytes[at] | bytes[at + 1] << 8);
}

// The names of an act list, [[name, description], ...]; nullopt when the
// block is not one.
std::optional<std::vector<std::string>> ActListNames(std::span<const std::uint8_t> list)
{
    // An array block starts with its tag word and a count word, so the elements begin at byte 4. A
    // count of 0 gives an empty vector, which is not the same answer as nullopt.
    if (list.size() < 4 || WordAt(list, 0) != kArrayTag)
        return std::nullopt;
    std::vector<std::string> names;
    std::size_t at = 4;
    for (std::uint16_t i = 0; i < WordAt(list, 2); ++i) {
        const std::span<const std::uint8_t> pair = list.subspan(at);
        const std::optional<std::size_t> extent = ValueExtent(pair, PadBytes::Insignificant);
        // In a pair the array tag is at 0, the count 2 at 2, the name's tag at 4, its length at 6
        // and its characters from 8. The size test comes before the WordAt calls because they read
        // unchecked. A name of 5 characters ends at 13, which must not pass the pair's extent.
        if (!extent || pair.size() < 8 || WordAt(pair, 0) != kArrayTag || WordAt(pair, 2) != 2 ||
            WordAt(pair, 4) != kStringTag || 8u + WordAt(pair, 6) > *extent)
            return std::nullopt;
        names.emplace_back(pair.begin() + 8, pair.begin() + 8 + WordAt(pair, 6));
        // The extent covers the whole pair, description included, so this lands on the next pair.
        at += *extent;
    }
    return names;
}

// The acts the window's act list offers ("ActList" with 0), the list freed;
// nullopt when the window answers with no list.
std::optional<std::vector<std::string>> OfferedActs(HWND window)
{
    const HGLOBAL handle = (HGLOBAL)LOWORD(SendMessage(window, RegisterWindowMessage("ActList"), 0, 0));
    // A result that is no live block counts as no list, not as a failure; OfferedAct words the
    // error for it.
    if (handle == 0 || !desktop::FindGlobalBlock(handle))
        return std::nullopt;
    const std::optional<std::vector<std::string>> names = ActListNames(TakeReceivedBlock(handle));
    if (!names)
        throw CommandFailure(ExitStatus::Failed, "the window's act list is not a list of [name, description] pairs");
    return names;
}

}  // namespace

std::optional<Bytes> SendAct(HWND window, UINT message, const std::optional<Bytes>& input)
{
    // Taken before the input block is made, so that block is not in the set.
    const std::set<HGLOBAL> before = LiveBlocks();
    GlobalBlock inputBlock;
    if (input)
        inputBlock = GlobalBlock::FromBytes(*input);
    const LRESULT result = SendMessage(window, message, inputBlock.Handle(), 0);

    if (input) {
        const Bytes after = inputBlock.Contents();
        // The block may have come back larger than the input, so only the first input->size()
        // bytes are compared.
        if (!desktop::FindGlobalBlock(inputBlock.Handle()) || after.size() < input->size() ||
            !std::equal(input->begin(), input->end(), after.begin()))
            throw CommandFailure(ExitStatus::Failed, "the program changed or freed the block it was given");
    }
    // A block handle travels in the low word; the high word carries nothing.
    const HGLOBAL handle = (HGLOBAL)LOWORD(result);
    std::optional<Bytes> received;
    if (handle != 0) {
        // A handle that was live before the message already had an owner, so it must not be taken
        // and freed here.
        if (!desktop::FindGlobalBlock(handle) || before.count(handle))
            throw CommandFailure(ExitStatus::Failed, "the program answered " + HexWord(handle) + ", which is no new block");
        received = TakeReceivedBlock(handle);
    }
    // Freed ahead of the check below, which would otherwise report the driver's own input block as
    // left behind.
    inputBlock = GlobalBlock();
    for (HGLOBAL left : LiveBlocks())
        if (!before.count(left))
            throw CommandFailure(ExitStatus::Failed, "the program left block " + HexWord(left) + " behind");
    // What the act set going (its repaint) runs before the next command.
    desktop::RunUntilIdle();
    return received;
}

std::string FormatActResult(const std::optional<Bytes>& result, bool hex)
{
    if (!result)
        return "0";
    return hex ? FormatHex(*result) : FormatValue(*result, PadBytes::Insignificant);
}

UINT OfferedAct(HWND window, const std::string& act)
{
    const std::optional<std::vector<std::string>> offered = OfferedActs(window);
    // No list and an empty list fail with different messages, so the user can tell a window
    // without acts from one that does not answer.
    if (!offered)
        throw CommandFailure(ExitStatus::Failed,
            "the window offers no act " + Excerpt(act) + ": it answers \"ActList\" with no act list");
    if (offered->empty())
        throw CommandFailure(ExitStatus::Failed, "the window offers no act " + Excerpt(act) + ": its act list is empty");
    if (std::none_of(offered->begin(), offered->end(), [&](const std::string& name) { return SameName(name, act); })) {
        std::string names;
        for (const std::string& name : *offered)
            names += (names.empty() ? "" : ", ") + name;
        throw CommandFailure(ExitStatus::Failed, "the window offers no act " + Excerpt(act) + " (its acts: " + names + ")");
    }
    // Reached only for an offered name, so a mistyped act is never registered as a message.
    return RegisterWindowMessage(act.c_str());
}

std::string ActHelp(HWND window, const std::string& act)
{
    const UINT number = OfferedAct(window, act);
    // Both notes are taken after OfferedAct, so its own exchange with the window does not count as
    // this request's doing.
    const std::set<HGLOBAL> before = LiveBlocks();
    const std::size_t requestsBefore = desktop::HelpRequests().size();
    const LRESULT result = SendMessage(window, RegisterWindowMessage("ActList"), number, 0);
    for (HGLOBAL left : LiveBlocks())
        if (!before.count(left))
            throw CommandFailure(ExitStatus::Failed, "the program left block " + HexWord(left) + " behind");
    std::string printed = std::to_string(LOWORD(result));
    const auto requests = desktop::HelpRequests();
    // The count tells whether this message made a help request; without one a result of 1 prints
    // as "1 none". When it made several, the last is shown.
    if (requests.size() == requestsBefore)
        return printed + " none";
    const std::optional<Bytes> request = HelpRequestValue(requests.back());
    if (!request)
        throw CommandFailure(ExitStatus::Failed, "the help request is too long to show");
    return printed + " " + FormatValue(*request);
}

std::vector<std::string> DrawnLines(HWND window)
{
    // Keyed by y, so the rows come out from top to bottom whatever order they were drawn in. A gap
    // between rows gives no blank line.
    std::map<int, std::string> rows;
    for (const auto& drawn : desktop::WindowText(window)) {
        std::string& row = rows[drawn.at.y];
        // An x of 20 falls in column 2; a negative x is moved to column 0.
        const std::size_t column = (std::size_t)std::max(0, (int)drawn.at.x) / kCellWidth;
        if (row.size() < column + drawn.text.size())
            row.resize(column + drawn.text.size(), ' ');
        // The row is already long enough, so this overwrites in place: where texts overlap, the
        // later one in the list shows.
        row.replace(column, drawn.text.size(), drawn.text);
    }
    std::vector<std::string> lines;
    for (auto& [y, row] : rows)
        lines.push_back(row);
    return lines;
}

HINSTANCE StartProgram(const std::string& commandLine)
{
    const UINT instance = WinExec(commandLine.c_str(), SW_SHOWNORMAL);
    // WinExec reports failure as a value below 32; from 32 up the value is the instance handle.
    if (instance < 32)
        throw CommandFailure(ExitStatus::Failed, "cannot start " + Excerpt(commandLine) + ": " + desktop::LastModuleError());
    desktop::RunUntilIdle();
    // Asked only after the program has run until idle, because a started instance can still have
    // failed to load; an empty text means it did not.
    const std::string failure = desktop::ImageLoadFailure((HINSTANCE)instance);
    if (!failure.empty())
        throw CommandFailure(ExitStatus::Failed, "cannot start " + Excerpt(commandLine) + ": " + failure);
    return (HINSTANCE)instance;
}

}  // namespace tolvex
