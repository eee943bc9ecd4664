// What the rest of the platform asks of the module loader.
#pragma once

#include <functional>

#include "win16/types.h"

namespace win16 {

// The loaded module whose code contains this address; 0 for the host program
// and the platform itself.
HMODULE ModuleFromAddress(const void* code);
// The instance whose code contains this address (each instance of a program
// has its own copy of the code); 0 for the host and the platform.
HINSTANCE InstanceFromAddress(const void* code);
// An instance handle's module; a module handle itself; 0 for neither.
HMODULE ModuleOfInstance(HINSTANCE instanceOrModule);

// A resource's bytes as the resource compiler wrote them (a Win32 .res entry:
// menu and dialog templates in their Win32 form with UTF-16 strings, string
// tables in blocks of 16 counted UTF-16 strings). False when there is none.
struct ResourceData {
    const BYTE* data = nullptr;
    DWORD size = 0;
};
bool FindResourceData(HINSTANCE instance, LPCSTR type, LPCSTR name, ResourceData* out);

// Called when a module's last reference goes, after its WEP. Register from a
// layer's boot hook: the handler lasts as long as the desktop.
void AddModuleUnloadHandler(std::function<void(HMODULE)> handler);
// Called when an instance goes (each copy of a program, a library's one),
// before its image does; registered as above.
void AddInstanceEndHandler(std::function<void(HINSTANCE)> handler);

} // namespace win16
