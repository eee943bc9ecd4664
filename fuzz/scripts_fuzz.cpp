// Scripts as a person writes them, read by the player and their designators
// resolved against a fixed desktop (KERDANE, GALLERY and PANELS running):
// every error lies within the script, every statement read reads again from
// its own text the same way, and every window a designator fits is a live
// window that its own designator finds again.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/test_programs.h"
#include "player/script_syntax.h"
#include "player/window_finder.h"

namespace {

using fuzz::Fault;

// Resolving takes a walk over every window; a script of many statements
// says no more about it than its first ones.
constexpr std::size_t kStatementsResolved = 16;

struct FixedDesktop {
    desktop::Session session{ desktop::BootOptions{ {}, "TOLVEX" } };
    FixedDesktop() { fuzz::StartTestPrograms(); }
};

void CheckResolution(const tolvex::Statement& statement, const std::string& input)
{
    tolvex::WindowSearch search = tolvex::FindWindows(statement.windowText);
    for (HWND fit : search.fits) {
        if (!IsWindow(fit))
            Fault("a designator fits a window that is not there", input);
        tolvex::WindowSearch again = tolvex::FindWindows(tolvex::DesignatorOf(fit));
        if (std::find(again.fits.begin(), again.fits.end(), fit) == again.fits.end())
            Fault("a window that a designator fits is not found by its own designator", input);
    }
    if (!search.fits.empty() && !search.nearest.empty())
        Fault("nearest windows given although some fit", input);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static FixedDesktop fixed;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string input(text);
    const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;

    tolvex::ScriptReading reading = tolvex::ReadScript(text);
    for (const tolvex::ScriptError& error : reading.errors) {
        if (error.line < 1 || error.line > lines || error.column < 1 || error.message.empty())
            Fault("a script error that lies outside the script or says nothing", input);
    }
    std::size_t resolved = 0;
    for (const tolvex::Statement& statement : reading.statements) {
        if (statement.line < 1 || statement.line > lines)
            Fault("a statement read at a line that is not in the script", input);
        std::optional<tolvex::Statement> again = tolvex::ParseStatement(statement.text + "\r\n");
        if (!again || again->name != statement.name || again->windowText != statement.windowText ||
            again->arguments != statement.arguments)
            Fault("a statement read does not read the same from its own text", input);
        if (!statement.windowText.empty() && resolved++ < kStatementsResolved)
            CheckResolution(statement, input);
    }
    return 0;
}
