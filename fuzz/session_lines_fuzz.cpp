// Session lines as a user writes them: the driver reads the designator at the
// start of a command's arguments by the player's grammar, and runs any line
// of the commands that only look at the desktop (KERDANE, GALLERY and PANELS
// running) without changing it. A line that fails says why; the desktop is
// the same after every line.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "driver/command_failure.h"
#include "driver/command_registry.h"
#include "driver/session_runner.h"
#include "driver/window_designator.h"
#include "fuzz/test_programs.h"
#include "player/script_syntax.h"

namespace {

using fuzz::Fault;

struct FixedDesktop {
    desktop::Session session{ desktop::BootOptions{ {}, "TOLVEX" } };
    std::ostringstream out, err;
    tolvex::SessionRunner runner{ out, err };
    std::vector<HWND> windows;

    FixedDesktop()
    {
        fuzz::StartTestPrograms();
        windows = fuzz::TopLevelWindows();
    }
};

FixedDesktop& TheDesktop()
{
    static FixedDesktop fixed;
    return fixed;
}

// Commands that read the desktop or their arguments and change nothing:
// no input, no files, no programs started, no messages that act.
const std::set<std::string, std::less<>> kLookingCommands = { "help", "sum", "windows", "show", "actlist", "acthelp" };

void CheckDesignatorGrammar(std::string_view text, const std::string& input)
{
    tolvex::SyntaxError error;
    const bool reads = tolvex::ParseDesignator(text, &error).has_value();
    if (!reads && error.offset > text.size())
        Fault("a designator error past the end of the text", input);
    try {
        tolvex::DesignatorText taken = tolvex::TakeDesignator(text, 1);
        if (taken.consumed > text.size() || text.find(taken.text) == std::string_view::npos)
            Fault("a designator taken that is not in the text", input);
        if (!tolvex::ParseDesignator(taken.text))
            Fault("the driver took a designator that the player's grammar does not read", input);
    } catch (const tolvex::BadInputAt& bad) {
        if (bad.Column() < 1 || bad.Column() > text.size() + 1)
            Fault("a designator error column outside the text", input);
        // Unless the designator is taken and the @N after it is wrong, no
        // start of the text reads as one, and the driver says what the
        // grammar says of all of it (blanks before it aside).
        if (std::string_view(bad.what()).starts_with("@"))
            return;
        if (reads)
            Fault("the driver took no designator from a text that reads as one", input);
        if (!text.empty() && text[0] != ' ' &&
            (bad.Column() != error.offset + 1 || bad.what() != "bad window designator: " + error.message))
            Fault("the driver's designator error is not the grammar's", input);
    }
}

void CheckLine(std::string_view line, const std::string& input)
{
    // The command word exactly as the runner takes it (a tab or CR ends it too).
    const std::string_view command = tolvex::CommandWord(tolvex::WithoutComment(line));
    if (tolvex::CommandRegistry::Get().Find(std::string(command)) && !kLookingCommands.contains(command))
        return;
    FixedDesktop& fixed = TheDesktop();
    fixed.out.str("");
    fixed.err.str("");
    tolvex::ExitStatus status = fixed.runner.RunLine(line, "fuzz");
    if (status != tolvex::ExitStatus::Ok && fixed.err.str().empty())
        Fault("a line failed without saying why", input);
    if (fuzz::TopLevelWindows() != fixed.windows)
        Fault("a command that only looks changed the windows", input);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    TheDesktop();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string input(text);
    CheckDesignatorGrammar(text, input);
    CheckLine(text.substr(0, text.find('\n')), input);
    return 0;
}
