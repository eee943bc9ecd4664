// How the platform's layers take part in booting and shutting down a desktop.
#pragma once

#include <functional>
#include <string>

namespace win16 {

enum class LayerOrder { Kernel = 0, Gdi = 1, User = 2, Controls = 3, Shell = 4 };

struct LayerHooks {
    // After the scheduler exists, lower layers first.
    std::function<void()> boot;
    // Before the other tasks are ended: a chance to let them end on their own.
    std::function<void()> beforeTasksEnd;
    // After every task but the host has ended, upper layers first.
    std::function<void()> shutdown;
};

// Call from a static initialiser of the layer.
void RegisterLayer(LayerOrder order, LayerHooks hooks);

// The module path the desktop was booted with; empty for the default.
const std::string& BootModulePath();

}  // namespace win16
