// Finds the live window that a command names, by a window designator in the
// recorder's grammar (one item per window of the chain below the desktop).
// When several windows share a designator, DESIGNATOR@N names the N-th of
// them in z-order, the order in which `windows` lists them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <windows.h>

namespace tolvex {

struct DesignatorText {
    std::string text;          // the designator as written
    std::size_t consumed = 0;  // characters of the input it took
    int which = 0;             // N of an @N after it; 0 for none
};

// The designator at the start of text, with an @N right after it: the
// shortest text there that reads as one; BadInputAt with the column
// (firstColumn + offset) when none does.
DesignatorText TakeDesignator(std::string_view text, std::size_t firstColumn);

// The window the designator names in the window tree as it is now, or with
// which (from 1) the which-th of the windows it fits; CommandFailure naming
// the designator when no window fits, or several and which is 0.
HWND ResolveDesignator(const std::string& designator, int which = 0);

// How a command names the window: its designator, with @N when other windows
// share it; nullopt when its designator does not lead back to it (an icon
// title, a caption that the grammar cannot carry).
std::optional<std::string> WindowName(HWND hwnd);

}  // namespace tolvex
