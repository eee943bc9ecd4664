// The desktop's modules as the host sees them. Not Windows API.
#pragma once

#include <string>
#include <vector>

#include "win16/types.h"

namespace desktop {

// Starts a program module as WinExec does: a new task that runs its WinMain
// once the host lets other tasks run. Returns the instance, or an error
// below 32.
HINSTANCE StartProgram(const std::string& commandLine, UINT show = 1);

struct InstanceInfo {
    HINSTANCE handle = 0;
    // The program's task; 0 for a library.
    HTASK task = 0;
    bool hasLocalHeap = false;
    WORD localHeapSize = 0;
};

struct ModuleInfo {
    HMODULE handle = 0;
    std::string name;
    std::string path;
    bool program = false;
    int usage = 0;
    std::vector<InstanceInfo> instances;
};

// In handle order.
std::vector<ModuleInfo> Modules();

// Why the last load or start that failed did so.
std::string LastModuleError();

// Why the task of the program started as INSTANCE could not load its image
// (a library it needs is missing, say), or "" when it did or is yet to try.
// Starting had succeeded by then; the program ended without running.
std::string ImageLoadFailure(HINSTANCE instance);

} // namespace desktop
