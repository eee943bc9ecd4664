// Finds the live window that a window designator names, in the recorder's
// grammar: one item per window of the chain below the desktop.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <windows.h>

namespace tolvex {

struct DesignatorText {
    std::string text;          // the designator as written
    std::size_t consumed = 0;  // characters of the input it took
};

// The designator at the start of text: the shortest text there that reads as
// one; BadInputAt with the column (firstColumn + offset) when none does.
DesignatorText TakeDesignator(std::string_view text, std::size_t firstColumn);

// The window the designator names in the window tree as it is now;
// CommandFailure naming the designator when no window or more than one fits.
HWND ResolveDesignator(const std::string& designator);

}  // namespace tolvex
