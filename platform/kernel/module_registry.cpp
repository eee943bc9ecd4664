#include "module_registry.h"

#include "module_table.h"

namespace win16 {

HMODULE ModuleFromAddress(const void* code)
{
    const ModuleTable* table = ModuleTable::Get();
    return table ? table->ModuleFromAddress(code) : 0;
}

bool FindResourceData(HINSTANCE, LPCSTR, LPCSTR, ResourceData* out)
{
    if (out)
        *out = {};
    return false;
}

void AddModuleUnloadHandler(std::function<void(HMODULE)> handler)
{
    if (ModuleTable* table = ModuleTable::Get())
        table->AddUnloadHandler(std::move(handler));
}

}  // namespace win16
