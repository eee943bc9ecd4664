/*
 * Boots and shuts down the desktop by walking the registered layer hooks, upwards on boot and
 * downwards on shutdown. The scheduler is created before the first boot hook and destroyed after
 * the last shutdown hook, so the hooks can use it throughout. Its existence is also what counts as
 * being booted.
 */
#include <map>
#include <vector>

#include "desktop/session.h"
#include "kernel/scheduler.h"
#include "layers.h"
#include "session_end.h"

namespace win16 {

namespace {

std::multimap<LayerOrder, LayerHooks>& Layers()
{
    // Built on first use, so layers can register from static initialisers in whatever order those
    // run.
    static std::multimap<LayerOrder, LayerHooks> layers;
    return layers;
}

std::string g_modulePath;

}  // namespace

void RegisterLayer(LayerOrder order, LayerHooks hooks) { Layers().emplace(order, std::move(hooks)); }

const std::string& BootModulePath() { return g_modulePath; }

}  // namespace win16

namespace desktop {

void Boot(const BootOptions& options)
{
    if (IsBooted())
        Shutdown();
    win16::g_modulePath = options.modulePath;
    win16::ForgetSessionEnd();
    win16::Scheduler::Boot(options.hostName);
    for (auto& [order, hooks] : win16::Layers())
        if (hooks.boot)
            hooks.boot();
}

void Shutdown()
{
    if (!IsBooted())
        return;
    // A session already ended is not ended again.
    EndSession();
    // EndSession's answer is not looked at: a window that refuses does not stop the shutdown.
    auto& layers = win16::Layers();
    for (auto it = layers.rbegin(); it != layers.rend(); ++it)
        if (it->second.beforeTasksEnd)
            it->second.beforeTasksEnd();
    win16::Scheduler::Get()->EndOtherTasks();
    for (auto it = layers.rbegin(); it != layers.rend(); ++it)
        if (it->second.shutdown)
            it->second.shutdown();
    win16::Scheduler::Destroy();
}

bool IsBooted() { return win16::Scheduler::Get() != nullptr; }

void RunUntilIdle()
{
    if (auto* scheduler = win16::Scheduler::Get())
        scheduler->RunUntilIdle();
}

}  // namespace desktop
