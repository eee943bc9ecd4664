// The KERNEL's resource functions, over each module's compiled resources.
#include <algorithm>

#include "module_registry.h"
#include "module_table.h"
#include "win16/kernel.h"

using win16::ModuleTable;

namespace {

// The found resource, if it belongs to the module that the handle names.
const win16::ResourceHandles::Found* FoundIn(ModuleTable* table, HINSTANCE h, HRSRC resource)
{
    const win16::LoadedModule* module = table ? table->ModuleOf(h) : nullptr;
    const win16::ResourceHandles::Found* found = module ? table->Resources().Lookup(resource) : nullptr;
    return found && found->module == module->handle ? found : nullptr;
}

} // namespace

HRSRC WINAPI FindResource(HINSTANCE h, LPCSTR name, LPCSTR type)
{
    ModuleTable* table = ModuleTable::Get();
    const win16::LoadedModule* module = table ? table->ModuleOf(h) : nullptr;
    const win16::ResourceEntry* entry = module ? module->resources.Find(type, name) : nullptr;
    if (!entry)
        return 0;
    return table->Resources().Find(module->handle, (std::size_t)(entry - module->resources.Entries().data()));
}

HGLOBAL WINAPI LoadResource(HINSTANCE h, HRSRC resource)
{
    ModuleTable* table = ModuleTable::Get();
    const win16::ResourceHandles::Found* found = FoundIn(table, h, resource);
    if (!found)
        return 0;
    const win16::LoadedModule* module = table->FindModule(found->module);
    const win16::ResourceEntry& entry = module->resources.Entries()[found->entry];
    return table->Resources().Load(resource, module->resources.Data(entry), entry.size);
}

void FAR* WINAPI LockResource(HGLOBAL h)
{
    ModuleTable* table = ModuleTable::Get();
    return table ? table->Resources().Lock(h) : nullptr;
}

BOOL WINAPI FreeResource(HGLOBAL h)
{
    // FALSE when the resource was freed, as Windows answers.
    ModuleTable* table = ModuleTable::Get();
    return table && table->Resources().Free(h) ? FALSE : TRUE;
}

DWORD WINAPI SizeofResource(HINSTANCE h, HRSRC resource)
{
    ModuleTable* table = ModuleTable::Get();
    const win16::ResourceHandles::Found* found = FoundIn(table, h, resource);
    return found ? table->FindModule(found->module)->resources.Entries()[found->entry].size : 0;
}

int WINAPI LoadString(HINSTANCE h, UINT id, LPSTR buffer, int cb)
{
    if (!buffer || cb <= 0)
        return 0;
    buffer[0] = '\0';
    ModuleTable* table = ModuleTable::Get();
    const win16::LoadedModule* module = table ? table->ModuleOf(h) : nullptr;
    // Strings are kept sixteen to a block: block id / 16 + 1 holds string id.
    const win16::ResourceEntry* entry
        = module ? module->resources.Find(RT_STRING, MAKEINTRESOURCE(id / 16 + 1)) : nullptr;
    if (!entry)
        return 0;
    const BYTE* data = module->resources.Data(*entry);
    auto unitAt = [&](std::size_t index) { return (WORD)(data[2 * index] | (data[2 * index + 1] << 8)); };
    const std::size_t units = entry->size / 2;
    std::size_t at = 0;
    for (UINT skip = id % 16; skip > 0 && at < units; --skip)
        at += 1 + unitAt(at);
    if (at >= units)
        return 0;
    const std::size_t length = std::min<std::size_t>(unitAt(at), units - at - 1);
    const std::size_t copied = std::min(length, (std::size_t)cb - 1);
    for (std::size_t i = 0; i < copied; ++i)
        buffer[i] = win16::AnsiFromUtf16(unitAt(at + 1 + i));
    buffer[copied] = '\0';
    return (int)copied;
}
