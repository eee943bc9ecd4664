// Finding a module's file on the module path, reading its tables, and
// loading and starting its instances.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "module_table.h"

namespace win16 {

// What LoadLibrary and WinExec return below 32 when they fail.
enum class LoadError : UINT {
    OutOfMemory = 0,
    FileNotFound = 2,
    PathNotFound = 3,
    IsProgram = 5,
    InvalidFile = 11,
    StartUpFailed = 20,
};

// "kerdane.exe", "KERDANE" and "dir/Kerdane.dll" all name module KERDANE.
std::string ModuleNameOf(std::string_view requested);

inline HINSTANCE ErrorHandle(LoadError error)
{
    return (HINSTANCE)error;
}

// The module already loaded under that name, or the one read from its file;
// null with *error set when there is none or it is not of the expected kind.
LoadedModule* OpenModule(ModuleTable& table, std::string_view name, ModuleKind kind, LoadError* error);

// Loads the instance's private image (running its static constructors in the
// calling task) and finds the code of every export.
bool LoadInstanceImage(ModuleTable& table, ModuleInstance& instance);

HINSTANCE LoadLibraryModule(ModuleTable& table, LPCSTR name);
void FreeLibraryModule(ModuleTable& table, HINSTANCE instance);

} // namespace win16
