// The library modules a session has loaded, by name, each loaded once and
// freed when the session ends.
#pragma once

#include <map>
#include <string>

#include <windows.h>

namespace tolvex {

class LoadedModules {
public:
    LoadedModules() = default;
    ~LoadedModules();
    LoadedModules(const LoadedModules&) = delete;
    LoadedModules& operator=(const LoadedModules&) = delete;

    // LoadLibrary on first use; CommandFailure when the module cannot be loaded.
    HINSTANCE Library(const std::string& module);
    // Whether the session has loaded the module.
    bool Has(const std::string& module) const { return m_libraries.count(module) != 0; }
    // An export of a library by name; CommandFailure when there is none.
    FARPROC Export(const std::string& module, const std::string& name);
    // The same export, called as the function type it has.
    template <typename Function> Function ExportAs(const std::string& module, const std::string& name)
    {
        // Through void(*)(), the cast between function types that is meant to be undone.
        return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(Export(module, name)));
    }

private:
    std::map<std::string, HINSTANCE> m_libraries;
};

} // namespace tolvex
