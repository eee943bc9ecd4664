// The KERNEL's module functions.
#include <algorithm>
#include <cstring>

#include "module_loader.h"
#include "win16/kernel.h"

using win16::ModuleTable;

HINSTANCE WINAPI LoadLibrary(LPCSTR name)
{
    ModuleTable* table = ModuleTable::Get();
    return table ? win16::LoadLibraryModule(*table, name) : win16::ErrorHandle(win16::LoadError::OutOfMemory);
}

void WINAPI FreeLibrary(HINSTANCE instance)
{
    if (ModuleTable* table = ModuleTable::Get())
        win16::FreeLibraryModule(*table, instance);
}

FARPROC WINAPI GetProcAddress(HINSTANCE h, LPCSTR name)
{
    ModuleTable* table = ModuleTable::Get();
    const win16::ModuleInstance* instance = table ? table->InstanceOf(h) : nullptr;
    if (!instance)
        return nullptr;
    const win16::ModuleDefinition& definition = table->FindModule(instance->module)->definition;
    // A value below 0x10000 is an ordinal.
    const win16::ModuleExport* entry
        = IS_INTRESOURCE(name) ? definition.FindOrdinal((WORD)(std::uintptr_t)name) : definition.FindName(name);
    if (!entry)
        return nullptr;
    const std::size_t index = (std::size_t)(entry - definition.exports.data());
    return index < instance->exports.size() ? instance->exports[index] : nullptr;
}

HMODULE WINAPI GetModuleHandle(LPCSTR name)
{
    ModuleTable* table = ModuleTable::Get();
    if (!table || !name)
        return 0;
    // A handle in the low word stands for its own module, as in Windows.
    const win16::LoadedModule* module = IS_INTRESOURCE(name) ? table->ModuleOf((HANDLE)(std::uintptr_t)name)
                                                             : table->FindModuleByName(win16::ModuleNameOf(name));
    return module ? module->handle : 0;
}

int WINAPI GetModuleFileName(HINSTANCE h, LPSTR buffer, int cb)
{
    ModuleTable* table = ModuleTable::Get();
    const win16::LoadedModule* module = table ? table->ModuleOf(h) : nullptr;
    if (!module || !buffer || cb <= 0)
        return 0;
    const std::size_t length = std::min(module->path.size(), (std::size_t)cb - 1);
    std::memcpy(buffer, module->path.data(), length);
    buffer[length] = '\0';
    return (int)length;
}

int WINAPI GetModuleUsage(HINSTANCE h)
{
    ModuleTable* table = ModuleTable::Get();
    const win16::LoadedModule* module = table ? table->ModuleOf(h) : nullptr;
    if (!module)
        return 0;
    return module->definition.kind == win16::ModuleKind::Library ? module->usage : (int)module->instances.size();
}
