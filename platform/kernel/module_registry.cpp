/*
 * Answers questions about modules by asking the desktop's ModuleTable and turning what it finds
 * into handles or plain data. While there is no table the lookups give 0 or false. Handlers go to
 * lists outside the table, so registering them does not need one.
 */
#include "module_registry.h"

#include "module_resources.h"
#include "module_table.h"

namespace win16 {

HMODULE ModuleFromAddress(const void* code)
{
    const ModuleTable* table = ModuleTable::Get();
    const ModuleInstance* instance = table ? table->InstanceFromAddress(code) : nullptr;
    return instance ? instance->module : 0;
}

HINSTANCE InstanceFromAddress(const void* code)
{
    const ModuleTable* table = ModuleTable::Get();
    const ModuleInstance* instance = table ? table->InstanceFromAddress(code) : nullptr;
    return instance ? instance->handle : 0;
}

HMODULE ModuleOfInstance(HINSTANCE instanceOrModule)
{
    const ModuleTable* table = ModuleTable::Get();
    const LoadedModule* module = table ? table->ModuleOf(instanceOrModule) : nullptr;
    return module ? module->handle : 0;
}

// Clears *out before searching, so a failed search leaves null and 0 there. The data pointer leads
// into the module's own resource bytes and is good only while the module stays loaded.
bool FindResourceData(HINSTANCE instance, LPCSTR type, LPCSTR name, ResourceData* out)
{
    if (!out)
        return false;
    *out = {};
    const ModuleTable* table = ModuleTable::Get();
    const LoadedModule* module = table ? table->ModuleOf(instance) : nullptr;
    const ResourceEntry* entry = module ? module->resources.Find(type, name) : nullptr;
    if (!entry)
        return false;
    out->data = module->resources.Data(*entry);
    out->size = entry->size;
    return true;
}

void AddModuleUnloadHandler(std::function<void(HMODULE)> handler)
{
    ModuleTable::AddUnloadHandler(std::move(handler));
}

void AddInstanceEndHandler(std::function<void(HINSTANCE)> handler)
{
    ModuleTable::AddInstanceEndHandler(std::move(handler));
}

} // namespace win16
