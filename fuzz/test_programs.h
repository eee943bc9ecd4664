// The programs the desktop fuzz targets run against, started as a user of
// the driver starts them, and the windows they show.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "desktop.h"
#include "windows.h"

namespace fuzz {

[[noreturn]] inline void Fault(const char* what, const std::string& input)
{
    std::fprintf(stderr, "%s\n  input: %s\n", what, input.c_str());
    std::abort();
}

// KERDANE and the test programs GALLERY and PANELS, each with its main window.
inline void StartTestPrograms()
{
    for (const char* program : { "KERDANE", "GALLERY", "PANELS" }) {
        if (desktop::StartProgram(program) < HINSTANCE_ERROR) {
            std::fprintf(stderr, "cannot start %s: %s\n", program, desktop::LastModuleError().c_str());
            std::abort();
        }
        desktop::RunUntilIdle();
    }
}

// The top-level windows, highest first.
inline std::vector<HWND> TopLevelWindows()
{
    std::vector<HWND> windows;
    for (HWND hwnd = GetWindow(GetDesktopWindow(), GW_CHILD); hwnd; hwnd = GetWindow(hwnd, GW_HWNDNEXT))
        windows.push_back(hwnd);
    return windows;
}

}  // namespace fuzz
