// Window acts, as the test driver performs them on a program's windows:
//   start MODULE [ARGUMENTS]        starts a program with a command line and runs until idle
//   act [--hex] WINDOW NAME [VALUE] sends the registered message NAME with VALUE's block
//   actlist [--hex] WINDOW          "ActList" with 0: the act list
//   acthelp WINDOW NAME             "ActList" with NAME's number: the help request
//   show WINDOW                     what the window draws, line by line
//   acts [--hex] [--window frame] ACTION...   all of it on a KERDANE of its own
// How the acts themselves are performed is window_acts.h's.
#include <optional>
#include <ostream>

#include "command_failure.h"
#include "command_registry.h"
#include "desktop.h"
#include "desktop/modules.h"
#include "desktop/windows.h"
#include "excerpt.h"
#include "window_acts.h"
#include "window_designator.h"

namespace tolvex {

namespace {

// An act's name; BadInputAt when it cannot be a message name.
std::string TakeActName(Arguments& args, std::string_view what)
{
    std::string name = args.TakeWord(what);
    if (name.size() > kLongestActName)
        throw BadInputAt(args.LastColumn(), "an act name has at most " + std::to_string(kLongestActName) +
                                                " characters; this one has " + std::to_string(name.size()));
    return name;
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

void RunStart(CommandContext&, Arguments& args)
{
    const std::string module = args.TakeWord("a program module");
    const std::size_t column = args.LastColumn();
    const std::string arguments = args.TakeRest();
    try {
        StartProgram(arguments.empty() ? module : module + " " + arguments);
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
        context.Out() << FormatActResult(SendAct(window, OfferedAct(window, name), value), hex) << '\n';
    } catch (const CommandFailure& failure) {
        throw CommandFailure(failure.Status(), failure.what(), failure.Column() ? failure.Column() : column);
    }
}

void RunActList(CommandContext& context, Arguments& args)
{
    const bool hex = args.TakeFlag("--hex");
    HWND window = TakeWindow(args);
    args.ExpectEnd();
    context.Out() << FormatActResult(SendAct(window, RegisterWindowMessage("ActList"), std::nullopt), hex) << '\n';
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
                throw BadInputAt(column, "--window takes view or frame, not " + Excerpt(which));
            onFrame = which == "frame";
        } else {
            break;
        }
    }
    const std::vector<Action> actions = TakeActions(args);

    const HINSTANCE instance = StartProgram("KERDANE");
    const KerdaneWindows windows = FindKerdaneWindows(instance);
    const HWND target = onFrame ? windows.frame : windows.view;
    for (const Action& action : actions) {
        try {
            switch (action.kind) {
            case Action::Kind::List:
                context.Out() << FormatActResult(SendAct(target, RegisterWindowMessage("ActList"), std::nullopt), hex) << '\n';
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
                context.Out() << FormatActResult(SendAct(target, OfferedAct(target, action.act), action.value), hex) << '\n';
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
