// The window tree as the host sees it, read without sending any message.
// Not Windows API.
#pragma once

#include <string>
#include <vector>

#include "win16/types.h"

namespace desktop {

struct WindowProperty {
    std::string name;  // the atom's name, or "#n" for an integer atom
    HANDLE data = 0;
};

struct WindowInfo {
    HWND hwnd = 0;
    std::string className;
    std::string text;
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT rect{};    // screen coordinates
    RECT client{};  // screen coordinates
    HWND owner = 0;
    HTASK task = 0;
    WORD idOrMenu = 0;
    std::vector<WindowProperty> properties;
    std::vector<WindowInfo> children;  // z-order, top first
};

// The desktop window with every window below it.
WindowInfo WindowTree();

}  // namespace desktop
