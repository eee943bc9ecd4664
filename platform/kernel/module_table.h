// The desktop's loaded modules and their instances. A module is one module
// definition loaded from one file; each instance has its own loaded image
// (a library has one, a program one per running copy).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "handle_table.h"
#include "module_definition.h"
#include "module_elf.h"
#include "module_image.h"
#include "module_resources.h"
#include "resource_handles.h"
#include "win16/types.h"

namespace win16 {

struct LoadedModule {
    HMODULE handle = 0;
    std::string path;
    ModuleDefinition definition;
    ResourceDirectory resources;
    // Shared with every image loaded from the same file.
    std::shared_ptr<const std::vector<ElfSymbol>> symbols;
    // A library's load count; a program's number of running instances.
    int usage = 0;
    // Oldest first.
    std::vector<HINSTANCE> instances;
};

struct ModuleInstance {
    HINSTANCE handle = 0;
    HMODULE module = 0;
    std::unique_ptr<ModuleImage> image;
    // Parallel to the module's exports.
    std::vector<FARPROC> exports;
    HTASK task = 0;
    // What LibMain or WinMain gets as its command line.
    std::string commandLine;
    bool hasLocalHeap = false;
    WORD localHeapSize = 0;
    // Set while its WEP runs, so that a FreeLibrary from there does not unload it twice.
    bool unloading = false;
};

class ModuleTable {
public:
    using UnloadHandler = std::function<void(HMODULE)>;
    using InstanceEndHandler = std::function<void(HINSTANCE)>;

    // The table of the running desktop; null when none is booted.
    static ModuleTable* Get();

    explicit ModuleTable(std::vector<std::string> searchPath);
    ~ModuleTable();
    ModuleTable(const ModuleTable&) = delete;
    ModuleTable& operator=(const ModuleTable&) = delete;

    const std::vector<std::string>& SearchPath() const { return m_searchPath; }

    LoadedModule* FindModule(HMODULE handle) const { return m_modules.Find(handle); }
    LoadedModule* FindModuleByName(std::string_view name) const;
    ModuleInstance* FindInstance(HINSTANCE handle) const { return m_instances.Find(handle); }
    // Either handle names a module: an instance handle its module, a module handle itself.
    LoadedModule* ModuleOf(HANDLE instanceOrModule) const;
    // An instance handle itself; a module handle its oldest instance.
    ModuleInstance* InstanceOf(HANDLE instanceOrModule) const;
    ModuleInstance* InstanceFromAddress(const void* code) const;
    ModuleInstance* InstanceOfTask(HTASK task) const;

    LoadedModule* AddModule(std::unique_ptr<LoadedModule> module);
    ModuleInstance* AddInstance(LoadedModule& module);
    // Forgets an instance and unloads its image; the module goes with its last
    // instance, after a library's WEP, telling the unload handlers.
    // No WEP when start-up failed.
    void RemoveInstance(HINSTANCE handle, std::optional<int> wepExitType);
    // A module whose first instance could not be made.
    void RemoveUnusedModule(HMODULE handle);

    ResourceHandles& Resources() { return m_resources; }
    // Layers register these at boot, and may boot before the module table
    // exists; the handlers last until the desktop shuts down.
    static void AddUnloadHandler(UnloadHandler handler);
    static void AddInstanceEndHandler(InstanceEndHandler handler);

    template <typename F> void ForEachModule(F&& visit) const
    {
        m_modules.ForEach([&](HMODULE, const LoadedModule& module) { visit(module); });
    }

    std::string lastError;
    // The newest program whose task could not load its image, and why: the
    // start had already been reported as made, so the host asks afterwards.
    HINSTANCE failedImage = 0;
    std::string failedImageReason;

private:
    std::vector<std::string> m_searchPath;
    HandleTable<LoadedModule> m_modules { 0x0105, 8 };
    HandleTable<ModuleInstance> m_instances { 0x0107, 8 };
    // Load order, so that shutdown unloads the newest first.
    std::vector<HINSTANCE> m_loadOrder;
    ResourceHandles m_resources;
    bool m_shuttingDown = false;
};

} // namespace win16
