// Finds the live windows that a window designator names: the windows whose
// designator, by the rules the recorder names windows by, is that text.
// Icon title windows ("#32772") are never what a designator names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

namespace tolvex {

struct WindowSearch {
    std::vector<HWND> fits;            // in z-order (depth first), the highest first
    std::vector<std::string> nearest;  // when none fits: designators of the windows closest to it
};

// Reads the window tree as it is now; sends no message.
WindowSearch FindWindows(std::string_view designator);

// The designator the recorder writes for hwnd, by the same rules; "{}" for
// a window that is not in the tree.
std::string DesignatorOf(HWND hwnd);

}  // namespace tolvex
