// Tasks as the KERNEL offers them, and the start of a program module: each
// running copy is a task of its own with a private image.
#include <cstdio>
#include <cstdlib>

#include "desktop/modules.h"
#include "module_loader.h"
#include "scheduler.h"
#include "win16/kernel.h"

namespace win16 {

namespace {

using WinMainProc = int(WINAPI*)(HINSTANCE, HINSTANCE, LPSTR, int);

// The program's task: load its own image here, so that its static
// constructors run in it, then run WinMain. The instance ends with the task.
void RunProgram(HINSTANCE handle, HINSTANCE previous, UINT show)
{
    // The task first runs when some other task switches to it, some time after WinExec started it,
    // so the instance is looked up again by handle. With no table or no such instance the task
    // simply ends.
    ModuleTable* table = ModuleTable::Get();
    ModuleInstance* instance = table ? table->FindInstance(handle) : nullptr;
    if (!instance)
        return;
    if (!LoadInstanceImage(*table, *instance)) {
        // WinExec has already returned the handle by now, so the failure is kept under that handle
        // for ImageLoadFailure. The reason is a copy of its own because lastError is shared by all
        // modules and may be replaced by a later failure.
        table->failedImage = handle;
        table->failedImageReason = table->lastError;
        return;
    }
    const LoadedModule* module = table->FindModule(instance->module);
    // A module that declares no heap skips LocalInit. When a declared heap cannot be set up, the
    // task ends without reaching WinMain.
    if (module->definition.heapSize != 0 && !LocalInit(handle, 0, module->definition.heapSize))
        return;
    auto* winMain = reinterpret_cast<WinMainProc>(instance->image->Symbol(kWinMainSymbol));
    // The command line is the instance's own writable string, not the text given to WinExec, which
    // may be gone by now. The exit code is dropped.
    winMain(handle, previous, instance->commandLine.data(), (int)show);
}

bool DefinesWinMain(const LoadedModule& module) { return FindSymbol(*module.symbols, kWinMainSymbol) != nullptr; }

} // namespace

} // namespace win16

using win16::ModuleTable;

// Returns either the new instance's handle or a LoadError value in the same UINT. The program has
// not run yet on return: its image loads in its own task, so a failure there shows only through
// ImageLoadFailure.
UINT WINAPI WinExec(LPCSTR cmdLine, UINT show)
{
    ModuleTable* table = ModuleTable::Get();
    win16::Scheduler* scheduler = win16::Scheduler::Get();
    if (!table || !scheduler)
        return (UINT)win16::LoadError::OutOfMemory;
    if (!cmdLine)
        return (UINT)win16::LoadError::FileNotFound;
    // The first word names the module; what follows the space is its command line.
    std::string_view line(cmdLine);
    // Only leading spaces are skipped, and just one space separates name from arguments: "  EDIT
    // A.TXT" gives the name "EDIT" and the arguments " A.TXT".
    while (!line.empty() && line.front() == ' ')
        line.remove_prefix(1);
    const std::size_t space = line.find(' ');
    const std::string_view name = line.substr(0, space);
    const std::string_view arguments = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    if (name.empty())
        return (UINT)win16::LoadError::FileNotFound;

    // Returned as it stands if OpenModule fails without setting a reason.
    win16::LoadError error = win16::LoadError::OutOfMemory;
    win16::LoadedModule* module = win16::OpenModule(*table, name, win16::ModuleKind::Program, &error);
    if (!module)
        return (UINT)error;
    if (!win16::DefinesWinMain(*module)) {
        // The message is built before the module is given up, as it reads the module's name.
        table->lastError = module->definition.name + " has no WinMain";
        table->RemoveUnusedModule(module->handle);
        return (UINT)win16::LoadError::InvalidFile;
    }
    // The previous instance is the newest copy still running.
    const HINSTANCE previous = module->instances.empty() ? 0 : module->instances.back();
    // The previous instance is read before this call, so that the new copy cannot be taken for its
    // own predecessor.
    win16::ModuleInstance* instance = table->AddInstance(*module);
    if (!instance) {
        table->RemoveUnusedModule(module->handle);
        return (UINT)win16::LoadError::OutOfMemory;
    }
    instance->commandLine = std::string(arguments);
    const HINSTANCE handle = instance->handle;
    // An earlier failure recorded under the same handle value must not be reported for this new
    // instance.
    if (table->failedImage == handle)
        table->failedImage = 0;
    // Start only queues the task and the caller goes on running, so instance->task below is set
    // before RunProgram begins. The lambda captures plain values, since it outlives this call.
    const HTASK task = scheduler->Start(
        module->definition.name, [handle, previous, show] { win16::RunProgram(handle, previous, show); });
    if (!task) {
        // Without a task nothing would ever run or end the instance, so it is taken out again.
        table->RemoveInstance(handle, std::nullopt);
        return (UINT)win16::LoadError::OutOfMemory;
    }
    instance->task = task;
    return handle;
}

HTASK WINAPI GetCurrentTask(void)
{
    const win16::Scheduler* scheduler = win16::Scheduler::Get();
    return scheduler ? scheduler->Current() : 0;
}

BOOL WINAPI Yield(void)
{
    win16::Scheduler* scheduler = win16::Scheduler::Get();
    // Asking first lets the caller learn whether anything else ran: FALSE means no switch took
    // place.
    if (!scheduler || !scheduler->OthersReady())
        return FALSE;
    scheduler->Yield();
    return TRUE;
}

BOOL WINAPI IsTask(HTASK task)
{
    const win16::Scheduler* scheduler = win16::Scheduler::Get();
    return scheduler && scheduler->IsTask(task);
}

void WINAPI FatalExit(int code)
{
    // Windows stops here with its debugging output; the desktop cannot go on.
    std::fprintf(stderr, "desktop: FatalExit(%d)\n", code);
    std::abort();
}

namespace desktop {

HINSTANCE StartProgram(const std::string& commandLine, UINT show)
{
    // The result may be a LoadError value rather than a real handle, just as WinExec returns it.
    return (HINSTANCE)WinExec(commandLine.c_str(), show);
}

std::vector<ModuleInfo> Modules()
{
    std::vector<ModuleInfo> modules;
    const ModuleTable* table = ModuleTable::Get();
    if (!table)
        return modules;
    table->ForEachModule([&](const win16::LoadedModule& module) {
        ModuleInfo info;
        info.handle = module.handle;
        info.name = module.definition.name;
        info.path = module.path;
        info.program = module.definition.kind == win16::ModuleKind::Program;
        // A program's usage is its number of running copies; any other kind reports the count kept
        // in the module.
        info.usage = info.program ? (int)module.instances.size() : module.usage;
        for (HINSTANCE handle : module.instances) {
            const win16::ModuleInstance* instance = table->FindInstance(handle);
            info.instances.push_back({ handle, instance->task, instance->hasLocalHeap, instance->localHeapSize });
        }
        modules.push_back(std::move(info));
    });
    return modules;
}

std::string LastModuleError()
{
    const ModuleTable* table = ModuleTable::Get();
    return table ? table->lastError : std::string();
}

std::string ImageLoadFailure(HINSTANCE instance)
{
    const ModuleTable* table = ModuleTable::Get();
    // Zero in failedImage means no failure is recorded, so a zero instance is ruled out before the
    // comparison.
    return table && instance && table->failedImage == instance ? table->failedImageReason : std::string();
}

} // namespace desktop
