#include "loaded_modules.h"

#include "command_failure.h"
#include "desktop.h"

namespace tolvex {

LoadedModules::~LoadedModules()
{
    for (auto& [name, instance] : m_libraries)
        FreeLibrary(instance);
}

HINSTANCE LoadedModules::Library(const std::string& module)
{
    if (auto it = m_libraries.find(module); it != m_libraries.end())
        return it->second;
    HINSTANCE instance = LoadLibrary(module.c_str());
    if (instance < HINSTANCE_ERROR)
        throw CommandFailure(ExitStatus::Failed, "cannot load " + module + ": " + desktop::LastModuleError() +
                                                     " (LoadLibrary gave " + std::to_string(instance) + ")");
    m_libraries.emplace(module, instance);
    return instance;
}

FARPROC LoadedModules::Export(const std::string& module, const std::string& name)
{
    FARPROC proc = GetProcAddress(Library(module), name.c_str());
    if (!proc)
        throw CommandFailure(ExitStatus::Failed, module + " has no export " + name);
    return proc;
}

} // namespace tolvex
