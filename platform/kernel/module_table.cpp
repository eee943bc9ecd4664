/*
 * Holds a desktop's modules and their instances and controls the order in which they are taken
 * down. Boot creates the table and has a task's instance removed when the task exits; the layer's
 * shut-down destroys the table and then clears the handlers. Modules and instances refer to each
 * other by handle, and m_loadOrder serves lookups by address and task as well as the final
 * unloading. RemoveInstance is where WEP, the handlers, the image and the module's own removal are
 * put in sequence.
 */
#include "module_table.h"

#include <algorithm>
#include <cstdlib>

#include "module_text.h"
#include "scheduler.h"
#include "session/layers.h"
#include "win16/kernel.h"

namespace win16 {

namespace {

std::unique_ptr<ModuleTable> g_table;
std::vector<ModuleTable::UnloadHandler> g_unloadHandlers;
std::vector<ModuleTable::InstanceEndHandler> g_instanceEndHandlers;

// Folders separated by ':'; the boot options first, then WIN16_MODULE_PATH,
// then the build's module folder.
std::vector<std::string> ModuleSearchPath()
{
    // The first source that is not empty is used alone; the sources are not joined.
    std::string path = BootModulePath();
    if (path.empty())
        if (const char* variable = std::getenv("WIN16_MODULE_PATH"))
            path = variable;
    if (path.empty())
        path = WIN16_DEFAULT_MODULE_DIR;
    std::vector<std::string> folders;
    std::size_t at = 0;
    // Empty parts are dropped: "/a::/b:" gives /a and /b. When the last part ends at path.size(),
    // at moves one past it and the loop stops.
    while (at <= path.size()) {
        std::size_t end = path.find(':', at);
        if (end == std::string::npos)
            end = path.size();
        if (end > at)
            folders.push_back(path.substr(at, end - at));
        at = end + 1;
    }
    return folders;
}

void Boot()
{
    g_table = std::make_unique<ModuleTable>(ModuleSearchPath());
    // A program's instance ends with its task, after the upper layers have
    // let go of its windows, so its code is still there while they do.
    Scheduler::Get()->AddExitHandler([](HTASK task) {
        if (!g_table)
            return;
        if (ModuleInstance* instance = g_table->InstanceOfTask(task))
            g_table->RemoveInstance(instance->handle, WEP_FREE_DLL);
    });
}

// Initialising this constant is what registers the layer, during static initialisation.
const bool g_registered = [] {
    RegisterLayer(LayerOrder::Kernel, { Boot, {}, [] {
                                           // reset() empties g_table before the destructor runs,
                                           // so Get() already returns null while the remaining
                                           // instances are unloaded.
                                           g_table.reset();
                                           g_unloadHandlers.clear();
                                           g_instanceEndHandlers.clear();
                                       } });
    return true;
}();

} // namespace

ModuleTable* ModuleTable::Get()
{
    return g_table.get();
}

void ModuleTable::AddUnloadHandler(UnloadHandler handler)
{
    g_unloadHandlers.push_back(std::move(handler));
}

void ModuleTable::AddInstanceEndHandler(InstanceEndHandler handler)
{
    g_instanceEndHandlers.push_back(std::move(handler));
}

ModuleTable::ModuleTable(std::vector<std::string> searchPath)
    : m_searchPath(std::move(searchPath))
{
}

ModuleTable::~ModuleTable()
{
    // The layers above are gone by now: nobody is told of these unloads.
    m_shuttingDown = true;
    // Taken from the back, so the instance added last is unloaded first.
    while (!m_loadOrder.empty())
        RemoveInstance(m_loadOrder.back(), WEP_SYSTEM_EXIT);
}

LoadedModule* ModuleTable::FindModuleByName(std::string_view name) const
{
    LoadedModule* match = nullptr;
    m_modules.ForEach([&](HMODULE handle, const LoadedModule& module) {
        // ForEach hands out const modules, so the match is looked up again by handle to get a
        // pointer the caller may change.
        if (!match && SameName(module.definition.name, name))
            match = m_modules.Find(handle);
    });
    return match;
}

LoadedModule* ModuleTable::ModuleOf(HANDLE instanceOrModule) const
{
    if (ModuleInstance* instance = FindInstance(instanceOrModule))
        return FindModule(instance->module);
    return FindModule(instanceOrModule);
}

// A module handle stands for the module's first instance, or for nothing while it has none.
ModuleInstance* ModuleTable::InstanceOf(HANDLE instanceOrModule) const
{
    if (ModuleInstance* instance = FindInstance(instanceOrModule))
        return instance;
    const LoadedModule* module = FindModule(instanceOrModule);
    return module && !module->instances.empty() ? FindInstance(module->instances.front()) : nullptr;
}

ModuleInstance* ModuleTable::InstanceFromAddress(const void* code) const
{
    for (HINSTANCE handle : m_loadOrder) {
        ModuleInstance* instance = FindInstance(handle);
        // An instance has no image between AddInstance and the end of LoadInstanceImage, so that
        // is tested first.
        if (instance && instance->image && instance->image->Contains(code))
            return instance;
    }
    return nullptr;
}

ModuleInstance* ModuleTable::InstanceOfTask(HTASK task) const
{
    for (HINSTANCE handle : m_loadOrder) {
        ModuleInstance* instance = FindInstance(handle);
        if (instance && instance->task == task)
            return instance;
    }
    return nullptr;
}

// Takes ownership. The handle is written into the module because instances and callers refer to it
// by that; null means that no entry was made.
LoadedModule* ModuleTable::AddModule(std::unique_ptr<LoadedModule> module)
{
    const HMODULE handle = m_modules.Add(std::move(module));
    LoadedModule* added = m_modules.Find(handle);
    if (added)
        added->handle = handle;
    return added;
}

// The new instance has neither image nor exports yet. It is entered in m_instances, in the
// module's list and in m_loadOrder, and RemoveInstance has to take it out of all three.
ModuleInstance* ModuleTable::AddInstance(LoadedModule& module)
{
    const HINSTANCE handle = m_instances.Add(std::make_unique<ModuleInstance>());
    ModuleInstance* added = m_instances.Find(handle);
    if (!added)
        return nullptr;
    added->handle = handle;
    added->module = module.handle;
    module.instances.push_back(handle);
    m_loadOrder.push_back(handle);
    return added;
}

// Tells no handlers, and does nothing when the module has instances.
void ModuleTable::RemoveUnusedModule(HMODULE handle)
{
    const LoadedModule* module = FindModule(handle);
    if (module && module->instances.empty())
        m_modules.Remove(handle);
}

// With no wepExitType the instance goes without a call of WEP, as after a failed start.
void ModuleTable::RemoveInstance(HINSTANCE handle, std::optional<int> wepExitType)
{
    ModuleInstance* instance = FindInstance(handle);
    // A WEP that tries to free its own library comes back here and is stopped by the unloading
    // flag.
    if (!instance || instance->unloading)
        return;
    instance->unloading = true;
    LoadedModule* module = FindModule(instance->module);
    // WEP is called once for a library, with its last instance, and while its image is still
    // loaded.
    const bool lastInstance = module->instances.size() == 1;
    if (lastInstance && wepExitType && module->definition.kind == ModuleKind::Library && instance->image) {
        if (auto* wep = reinterpret_cast<int(WINAPI*)(int)>(instance->image->Symbol(kWepSymbol)))
            wep(*wepExitType);
    }
    // Whatever ran above may have changed the tables; look again.
    instance = FindInstance(handle);
    if (!instance)
        return;
    module = FindModule(instance->module);
    std::erase(module->instances, handle);
    std::erase(m_loadOrder, handle);
    // Kept in a local because the handle is still needed once the module has been removed.
    const HMODULE moduleHandle = module->handle;
    const bool moduleGoes = module->instances.empty();
    // Loops over a copy, so a handler may register another without upsetting the loop. The
    // instance and its module can still be found by handle here, though no longer by address.
    if (!m_shuttingDown)
        for (const InstanceEndHandler& handler : std::vector<InstanceEndHandler>(g_instanceEndHandlers))
            handler(handle);
    if (moduleGoes && !m_shuttingDown)
        for (const UnloadHandler& handler : std::vector<UnloadHandler>(g_unloadHandlers))
            handler(moduleHandle);
    // The image goes last: its static destructors may still call the system.
    std::unique_ptr<ModuleInstance> gone = m_instances.Remove(handle);
    // The instance has left the table, but gone still holds it and its image while the module is
    // removed.
    if (moduleGoes) {
        m_resources.ForgetModule(moduleHandle);
        m_modules.Remove(moduleHandle);
    }
    // The image's static destructors run here, when the instance's handle no longer leads to
    // anything.
    gone.reset();
}

} // namespace win16
