// The desktop's loaded modules and their instances.
#pragma once

#include <functional>
#include <vector>

#include "win16/types.h"

namespace win16 {

class ModuleTable {
public:
    using UnloadHandler = std::function<void(HMODULE)>;

    // The table of the running desktop; null when none is booted.
    static ModuleTable* Get();

    HMODULE ModuleFromAddress(const void* code) const;

    void AddUnloadHandler(UnloadHandler handler) { m_unloadHandlers.push_back(std::move(handler)); }

private:
    std::vector<UnloadHandler> m_unloadHandlers;
};

}  // namespace win16
