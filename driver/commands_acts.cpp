// Window acts, as the test driver performs them on a program's windows:
//   start MODULE [ARGUMENTS]        starts a program with a command line and runs until idle
//   act [--hex] WINDOW NAME [VALUE] sends the registered message NAME with VALUE's block
//   actlist [--hex] WINDOW          "ActList" with 0: the act list
//   acthelp WINDOW NAME             "ActList" with NAME's number: the help request
//   show WINDOW                     what the window draws, line by line
//   acts [--hex] [--window frame] ACTION...   all of it on a KERDANE of its own
// Every block the driver receives is freed; every block it passes in must come
// back unchanged and still valid, and a block the program leaves behind fails
// the command. An act is sent only to a window whose act list offers it.
#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>

#include "command_failure.h"
#include "command_registry.h"
#include "desktop.h"
#include "desktop/help.h"
#include "desktop/memory.h"
#include "desktop/modules.h"
#include "desktop/screen.h"
#include "desktop/windows.h"
#include "excerpt.h"
#include "global_block.h"
#include "window_designator.h"

namespace tolvex {

namespace {

// The system font's cell: where a drawn text's x puts its first character.
constexpr int kCellWidth = 8;

std::string HexWord(unsigned value)
{
    std::ostringstream out;
    out << "0x" << std::hex << std::uppercase << value;
    return out.str();
}

std::set<HGLOBAL> LiveBlocks()
{
    std::set<HGLOBAL> handles;
    for (const auto& block : desktop::GlobalBlocks())
        handles.insert(block.handle);
    return handles;
}

// Window message names, act names among them, are atoms: at most 255
// characters, compared without regard to case.
constexpr std::size_t kLongestActName = 255;

bool SameName(std::string_view a, std::string_view b)
{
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

// Sends message to window with a block of input (or 0), and gives the printed
// result: 0, or the returned block in the notation (hex: its bytes).
std::string SendAct(HWND window, UINT message, const std::optional<Bytes>& input, bool hex)
{
    const std::set<HGLOBAL> before = LiveBlocks();
    GlobalBlock inputBlock;
    if (input)
        inputBlock = GlobalBlock::FromBytes(*input);
    const LRESULT result = SendMessage(window, message, inputBlock.Handle(), 0);

    if (input) {
        const Bytes after = inputBlock.Contents();
        if (!desktop::FindGlobalBlock(inputBlock.Handle()) || after.size() < input->size() ||
            !std::equal(input->begin(), input->end(), after.begin()))
            throw CommandFailure(ExitStatus::Failed, "the program changed or freed the block it was given");
    }
    // A block handle travels in the low word; the high word carries nothing.
    const HGLOBAL handle = (HGLOBAL)LOWORD(result);
    std::string printed = "0";
    if (handle != 0) {
        if (!desktop::FindGlobalBlock(handle) || before.count(handle))
            throw CommandFailure(ExitStatus::Failed, "the program answered " + HexWord(handle) + ", which is no new block");
        GlobalBlock resultBlock(handle);
        // The block as far as the program asked for it; GlobalSize may be more.
        Bytes contents = resultBlock.Contents();
        contents.resize(std::min<std::size_t>(contents.size(), desktop::FindGlobalBlock(handle)->requestedSize));
        // A program leaves the pad bytes of its texts unwritten.
        printed = hex ? FormatHex(contents) : FormatValue(contents, PadBytes::Insignificant);
    }
    inputBlock = GlobalBlock();
    for (HGLOBAL left : LiveBlocks())
        if (!before.count(left))
            throw CommandFailure(ExitStatus::Failed, "the program left block " + HexWord(left) + " behind");
    return printed;
}

constexpr std::uint8_t kArrayTag = 11;
constexpr std::uint8_t kStringTag = 4;

std::uint16_t WordAt(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return (std::uint16_t)(bytes[at] | bytes[at + 1] << 8);
}

// The names of an act list, [[name, description], ...]; nullopt when the
// block is not one.
std::optional<std::vector<std::string>> ActListNames(std::span<const std::uint8_t> list)
{
    if (list.size() < 4 || WordAt(list, 0) != kArrayTag)
        return std::nullopt;
    std::vector<std::string> names;
    std::size_t at = 4;
    for (std::uint16_t i = 0; i < WordAt(list, 2); ++i) {
        const std::span<const std::uint8_t> pair = list.subspan(at);
        const std::optional<std::size_t> extent = ValueExtent(pair, PadBytes::Insignificant);
        if (!extent || pair.size() < 8 || WordAt(pair, 0) != kArrayTag || WordAt(pair, 2) != 2 ||
            WordAt(pair, 4) != kStringTag || 8u + WordAt(pair, 6) > *extent)
            return std::nullopt;
        names.emplace_back(pair.begin() + 8, pair.begin() + 8 + WordAt(pair, 6));
        at += *extent;
    }
    return names;
}

// The acts the window's act list offers ("ActList" with 0), the list freed;
// nullopt when the window answers with no list.
std::optional<std::vector<std::string>> OfferedActs(HWND window)
{
    const HGLOBAL handle = (HGLOBAL)LOWORD(SendMessage(window, RegisterWindowMessage("ActList"), 0, 0));
    if (handle == 0 || !desktop::FindGlobalBlock(handle))
        return std::nullopt;
    GlobalBlock list(handle);
    Bytes contents = list.Contents();
    contents.resize(std::min<std::size_t>(contents.size(), desktop::FindGlobalBlock(handle)->requestedSize));
    const std::optional<std::vector<std::string>> names = ActListNames(contents);
    if (!names)
        throw CommandFailure(ExitStatus::Failed, "the window's act list is not a list of [name, description] pairs");
    return names;
}

// The act's message number, once the window's act list offers it.
UINT OfferedAct(HWND window, const std::string& act)
{
    const std::optional<std::vector<std::string>> offered = OfferedActs(window);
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
    return RegisterWindowMessage(act.c_str());
}

// An act's name; BadInputAt when it cannot be a message name.
std::string TakeActName(Arguments& args, std::string_view what)
{
    std::string name = args.TakeWord(what);
    if (name.size() > kLongestActName)
        throw BadInputAt(args.LastColumn(), "an act name has at most " + std::to_string(kLongestActName) +
                                                " characters; this one has " + std::to_string(name.size()));
    return name;
}

// "ActList" with the act's number (not a block) in wParam: the result and
// the help request the program made, as [file, command, keyword].
std::string ActHelp(HWND window, const std::string& act)
{
    const UINT number = OfferedAct(window, act);
    const std::set<HGLOBAL> before = LiveBlocks();
    const std::size_t requestsBefore = desktop::HelpRequests().size();
    const LRESULT result = SendMessage(window, RegisterWindowMessage("ActList"), number, 0);
    for (HGLOBAL left : LiveBlocks())
        if (!before.count(left))
            throw CommandFailure(ExitStatus::Failed, "the program left block " + HexWord(left) + " behind");
    std::string printed = std::to_string(LOWORD(result));
    const auto requests = desktop::HelpRequests();
    if (requests.size() == requestsBefore)
        return printed + " none";
    const std::optional<Bytes> request = HelpRequestValue(requests.back());
    if (!request)
        throw CommandFailure(ExitStatus::Failed, "the help request is too long to show");
    return printed + " " + FormatValue(*request);
}

// What a window draws, one line per row of text, each character at its cell.
std::vector<std::string> DrawnLines(HWND window)
{
    std::map<int, std::string> rows;
    for (const auto& drawn : desktop::WindowText(window)) {
        std::string& row = rows[drawn.at.y];
        const std::size_t column = (std::size_t)std::max(0, (int)drawn.at.x) / kCellWidth;
        if (row.size() < column + drawn.text.size())
            row.resize(column + drawn.text.size(), ' ');
        row.replace(column, drawn.text.size(), drawn.text);
    }
    std::vector<std::string> lines;
    for (auto& [y, row] : rows)
        lines.push_back(row);
    return lines;
}

void PrintShow(CommandContext& context, HWND window)
{
    for (const std::string& line : DrawnLines(window))
        context.Out() << line << '\n';
}

HWND TakeWindow(Arguments& args)
{
    const std::size_t column = args.Column();
    DesignatorText designator = TakeDesignator(args.Rest(), column);
    args.Skip(designator.consumed);
    try {
        return ResolveDesignator(designator.text, designator.which);
    } catch (const CommandFailure& failure) {
        throw CommandFailure(failure.Status(), failure.what(), column);
    }
}

HINSTANCE StartModule(const std::string& commandLine)
{
    const UINT instance = WinExec(commandLine.c_str(), SW_SHOWNORMAL);
    if (instance < 32)
        throw CommandFailure(ExitStatus::Failed, "cannot start " + Excerpt(commandLine) + ": " + desktop::LastModuleError());
    desktop::RunUntilIdle();
    return (HINSTANCE)instance;
}

void RunStart(CommandContext&, Arguments& args)
{
    const std::string module = args.TakeWord("a program module");
    const std::size_t column = args.LastColumn();
    const std::string arguments = args.TakeRest();
    try {
        StartModule(arguments.empty() ? module : module + " " + arguments);
    } catch (const CommandFailure& failure) {
        throw CommandFailure(failure.Status(), failure.what(), column);
    }
}

void RunAct(CommandContext& context, Arguments& args)
{
    const bool hex = args.TakeFlag("--hex");
    HWND window = TakeWindow(args);
    const std::string name = TakeActName(args, "an act name");
    const std::size_t column = args.LastColumn();
    std::optional<Bytes> value;
    if (!args.AtEnd())
        value = args.TakeValue();
    args.ExpectEnd();
    try {
        context.Out() << SendAct(window, OfferedAct(window, name), value, hex) << '\n';
    } catch (const CommandFailure& failure) {
        throw CommandFailure(failure.Status(), failure.what(), failure.Column() ? failure.Column() : column);
    }
}

void RunActList(CommandContext& context, Arguments& args)
{
    const bool hex = args.TakeFlag("--hex");
    HWND window = TakeWindow(args);
    args.ExpectEnd();
    context.Out() << SendAct(window, RegisterWindowMessage("ActList"), std::nullopt, hex) << '\n';
}

void RunActHelp(CommandContext& context, Arguments& args)
{
    HWND window = TakeWindow(args);
    const std::string name = TakeActName(args, "an act name");
    const std::size_t column = args.LastColumn();
    args.ExpectEnd();
    try {
        context.Out() << ActHelp(window, name) << '\n';
    } catch (const CommandFailure& failure) {
        throw CommandFailure(failure.Status(), failure.what(), column);
    }
}

void RunShow(CommandContext& context, Arguments& args)
{
    HWND window = TakeWindow(args);
    args.ExpectEnd();
    PrintShow(context, window);
}

// ---- acts: a KERDANE of its own ----

struct Action {
    enum class Kind { List, Help, Show, Send };
    Kind kind = Kind::Send;
    std::string act;             // help and send: the act's name
    std::optional<Bytes> value;  // send: the block to pass, if any
    std::size_t column = 0;      // where the action was written
};

// Every action is read before KERDANE starts, so bad input calls nothing.
std::vector<Action> TakeActions(Arguments& args)
{
    std::vector<Action> actions;
    while (!args.AtEnd()) {
        const std::size_t column = args.Column();
        std::string_view rest = args.Rest();
        std::size_t end = rest.find_first_of(" =");
        std::string name(rest.substr(0, end));
        if (name.size() > kLongestActName)
            throw BadInputAt(column, "an act name has at most " + std::to_string(kLongestActName) +
                                         " characters; this one has " + std::to_string(name.size()));
        if (end != std::string_view::npos && rest[end] == '=') {
            args.Skip(end + 1);
            if (args.AtEnd() || args.Column() != column + end + 1)
                throw BadInputAt(column + end + 1, "expected a value after " + Excerpt(name) + "=");
            actions.push_back({Action::Kind::Send, name, args.TakeValue(), column});
            continue;
        }
        args.Skip(name.size());
        if (name == "list") {
            actions.push_back({Action::Kind::List, "", std::nullopt, column});
        } else if (name == "show") {
            actions.push_back({Action::Kind::Show, "", std::nullopt, column});
        } else if (name == "help") {
            std::string act = TakeActName(args, "the act to ask help on");
            actions.push_back({Action::Kind::Help, std::move(act), std::nullopt, args.LastColumn()});
        } else {
            actions.push_back({Action::Kind::Send, name, std::nullopt, column});
        }
    }
    if (actions.empty())
        throw BadInputAt(args.Column(), "expected an action: list, help NAME, show, NAME or NAME=VALUE");
    return actions;
}

// The main window of the instance's task, and the view inside it.
struct KerdaneWindows {
    HWND frame = 0;
    HWND view = 0;
};

KerdaneWindows FindKerdaneWindows(HINSTANCE instance)
{
    HTASK task = 0;
    for (const auto& module : desktop::Modules())
        for (const auto& info : module.instances)
            if (info.handle == instance)
                task = info.task;
    KerdaneWindows windows;
    for (const auto& top : desktop::WindowTree().children) {
        if (top.task != task || top.owner != 0)
            continue;
        windows.frame = top.hwnd;
        windows.view = top.children.empty() ? 0 : top.children.front().hwnd;
        break;
    }
    if (windows.frame == 0 || windows.view == 0)
        throw CommandFailure(ExitStatus::Failed, "KERDANE started but shows no frame with a view");
    return windows;
}

void RunActs(CommandContext& context, Arguments& args)
{
    bool hex = false;
    bool onFrame = false;
    for (;;) {
        if (args.TakeFlag("--hex")) {
            hex = true;
        } else if (args.TakeFlag("--window")) {
            const std::size_t column = args.Column();
            std::string which = args.TakeWord("view or frame");
            if (which != "view" && which != "frame")
                throw BadInputAt(column, "--window takes view or frame, not " + which);
            onFrame = which == "frame";
        } else {
            break;
        }
    }
    const std::vector<Action> actions = TakeActions(args);

    const HINSTANCE instance = StartModule("KERDANE");
    const KerdaneWindows windows = FindKerdaneWindows(instance);
    const HWND target = onFrame ? windows.frame : windows.view;
    for (const Action& action : actions) {
        try {
            switch (action.kind) {
            case Action::Kind::List:
                context.Out() << SendAct(target, RegisterWindowMessage("ActList"), std::nullopt, hex) << '\n';
                break;
            case Action::Kind::Help:
                context.Out() << ActHelp(target, action.act) << '\n';
                break;
            case Action::Kind::Show:
                // The window repaints what the acts before changed.
                desktop::RunUntilIdle();
                PrintShow(context, target);
                break;
            case Action::Kind::Send:
                context.Out() << SendAct(target, OfferedAct(target, action.act), action.value, hex) << '\n';
                break;
            }
        } catch (const CommandFailure& failure) {
            // The KERDANE of its own goes with the command, whatever the outcome.
            PostMessage(windows.frame, WM_CLOSE, 0, 0);
            desktop::RunUntilIdle();
            throw CommandFailure(failure.Status(), failure.what(), action.column);
        }
    }
    PostMessage(windows.frame, WM_CLOSE, 0, 0);
    desktop::RunUntilIdle();
    if (IsWindow(windows.frame))
        throw CommandFailure(ExitStatus::Failed, "KERDANE did not end when its main window was closed");
}

const CommandRegistration kStart{"start", "MODULE [ARGUMENTS]",
                                 "starts a program module with ARGUMENTS as its command line and runs until idle",
                                 RunStart, "start KERDANE"};
const CommandRegistration kAct{"act", "[--hex] WINDOW NAME [VALUE]",
                               "sends the act NAME, which WINDOW's act list must offer, with VALUE's block (or 0);\n"
                               "    prints 0 or the returned block",
                               RunAct, "act {\"Kerdane Windows Application\",\"$my_sample_window\"} SetValues [42, \"abc\"]"};
const CommandRegistration kActList{"actlist", "[--hex] WINDOW", "\"ActList\" with 0: WINDOW's act list", RunActList,
                                   "actlist {\"Kerdane Windows Application\",\"$my_sample_window\"}"};
const CommandRegistration kActHelp{"acthelp", "WINDOW NAME",
                                   "\"ActList\" with NAME's number: the result and the help request [file, command, keyword]",
                                   RunActHelp, "acthelp {\"Kerdane Windows Application\",\"$my_sample_window\"} GetValues"};
const CommandRegistration kShow{"show", "WINDOW", "what WINDOW draws, one line per line of text", RunShow,
                                "show {\"Kerdane Windows Application\",\"$my_sample_window\"}"};
const CommandRegistration kActs{"acts", "[--hex] [--window frame] ACTION...",
                                "starts KERDANE and performs each ACTION on its view (list, help NAME, show, NAME, NAME=VALUE)",
                                RunActs, "acts GetValues SetValues=[42, \"abc\"] GetValues show"};

}  // namespace

}  // namespace tolvex
