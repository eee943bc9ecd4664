#include "window_designator.h"

#include <optional>

#include "command_failure.h"
#include "script_syntax.h"
#include "window_finder.h"

namespace tolvex {

DesignatorText TakeDesignator(std::string_view text, std::size_t firstColumn)
{
    std::size_t start = 0;
    while (start < text.size() && text[start] == ' ')
        start++;
    // Captions may hold blanks and braces, so the designator is the shortest
    // text that reads as one and ends at a blank, a closing bracket or the end.
    SyntaxError furthest;
    for (std::size_t end = start + 1; end <= text.size(); end++) {
        if (end < text.size() && text[end] != ' ' && text[end - 1] != '}' && text[end - 1] != ')')
            continue;
        SyntaxError error;
        if (ParseDesignator(text.substr(start, end - start), &error))
            return {std::string(text.substr(start, end - start)), end};
        if (error.offset >= furthest.offset)
            furthest = error;
    }
    if (start == text.size())
        throw BadInputAt(firstColumn + start, "expected a window designator such as {\"Caption\",\"$name\"}");
    throw BadInputAt(firstColumn + start + furthest.offset, "bad window designator: " + furthest.message);
}

HWND ResolveDesignator(const std::string& designatorText)
{
    SyntaxError error;
    const std::optional<Designator> parsed = ParseDesignator(designatorText, &error);
    if (!parsed)
        throw CommandFailure(ExitStatus::BadInput, "bad window designator " + designatorText + ": " + error.message +
                                                       " at character " + std::to_string(error.offset + 1));
    if (parsed->items.empty())
        throw CommandFailure(ExitStatus::BadInput, "window designator " + designatorText + " names no window");
    const WindowSearch search = FindWindows(designatorText);
    if (search.fits.size() > 1)
        throw CommandFailure(ExitStatus::Failed, "window designator " + designatorText + " is ambiguous");
    if (search.fits.empty())
        throw CommandFailure(ExitStatus::Failed, "no window fits the designator " + designatorText);
    return search.fits.front();
}

}  // namespace tolvex
