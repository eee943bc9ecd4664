#include "window_designator.h"

#include <algorithm>
#include <charconv>

#include "command_failure.h"
#include "excerpt.h"
#include "script_syntax.h"
#include "window_finder.h"

namespace tolvex {

namespace {

// A window's place among those its designator fits, written after it.
constexpr char kWhich = '@';
// The recorder writes no longer designator: an error quotes it whole.
constexpr std::size_t kLongestDesignator = 255;
constexpr std::string_view kNoWindowsAtAll =
    " (the desktop has no windows: start the program first; each tolvex COMMAND boots a fresh desktop)";

// The N of an @N at the start of text; how many characters it took, 0 when
// text does not start with one.
std::size_t TakeWhich(std::string_view text, int& which, std::size_t column)
{
    if (text.empty() || text.front() != kWhich)
        return 0;
    std::size_t end = 1;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        end++;
    const auto [at, error] = std::from_chars(text.data() + 1, text.data() + end, which);
    if (end == 1 || error != std::errc() || which < 1 || (end < text.size() && text[end] != ' '))
        throw BadInputAt(column, "@ after a designator takes a window's place among those it fits: 1, 2, ...");
    (void)at;
    return end;
}

}  // namespace

DesignatorText TakeDesignator(std::string_view text, std::size_t firstColumn)
{
    std::size_t start = 0;
    while (start < text.size() && text[start] == ' ')
        start++;
    // Captions may hold blanks and braces, so the designator is the shortest
    // text there that reads as one.
    SyntaxError error;
    if (const std::optional<size_t> length = ShortestDesignator(text.substr(start), &error)) {
        const size_t end = start + *length;
        DesignatorText taken{std::string(text.substr(start, *length)), end, 0};
        taken.consumed += TakeWhich(text.substr(end), taken.which, firstColumn + end);
        return taken;
    }
    if (start == text.size())
        throw BadInputAt(firstColumn + start, "expected a window designator such as {\"Caption\",\"$name\"}");
    throw BadInputAt(firstColumn + start + error.offset, "bad window designator: " + error.message);
}

HWND ResolveDesignator(const std::string& designatorText, int which)
{
    const std::string named = Excerpt(designatorText, kLongestDesignator);
    SyntaxError error;
    const std::optional<Designator> parsed = ParseDesignator(designatorText, &error);
    if (!parsed)
        throw CommandFailure(ExitStatus::BadInput, "bad window designator " + named + ": " + error.message +
                                                       " at character " + std::to_string(error.offset + 1));
    if (parsed->items.empty())
        throw CommandFailure(ExitStatus::BadInput, "window designator " + named + " names no window");
    const WindowSearch search = FindWindows(designatorText);
    const std::string count = std::to_string(search.fits.size());
    // On a desktop without windows the user most likely forgot to start the program.
    if (search.fits.empty())
        throw CommandFailure(ExitStatus::Failed, "no window fits the designator " + named +
            (GetWindow(GetDesktopWindow(), GW_CHILD) ? "" : std::string(kNoWindowsAtAll)));
    if (which > (int)search.fits.size())
        throw CommandFailure(ExitStatus::Failed, "the designator " + named + " fits " + count +
                                                     (search.fits.size() == 1 ? " window" : " windows") + ", not " +
                                                     std::to_string(which));
    if (which == 0 && search.fits.size() > 1)
        throw CommandFailure(ExitStatus::Failed, count + " windows fit the designator " + named +
                                                     ": add @1 to @" + count + " for one of them (windows lists them)");
    return search.fits[which == 0 ? 0 : which - 1];
}

std::optional<std::string> WindowName(HWND hwnd)
{
    const std::string designator = DesignatorOf(hwnd);
    const std::vector<HWND> fits = FindWindows(designator).fits;
    const auto at = std::find(fits.begin(), fits.end(), hwnd);
    if (at == fits.end())
        return std::nullopt;
    if (fits.size() == 1)
        return designator;
    return designator + kWhich + std::to_string(at - fits.begin() + 1);
}

}  // namespace tolvex
