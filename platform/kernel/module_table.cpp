#include "module_table.h"

#include <memory>

#include "session/layers.h"

namespace win16 {

namespace {

std::unique_ptr<ModuleTable> g_table;

const bool g_registered = [] {
    RegisterLayer(LayerOrder::Kernel, {[] { g_table = std::make_unique<ModuleTable>(); }, {}, [] { g_table.reset(); }});
    return true;
}();

}  // namespace

ModuleTable* ModuleTable::Get() { return g_table.get(); }

HMODULE ModuleTable::ModuleFromAddress(const void*) const { return 0; }

}  // namespace win16
