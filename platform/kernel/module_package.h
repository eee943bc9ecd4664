// A module's tables as the build stores them in the module's shared object:
// its definition (the text of its .def file) and its compiled resources, in
// an ELF section of their own so that the loader reads them before it runs
// any of the module's code.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "win16/types.h"

namespace win16 {

inline constexpr const char* kModuleTablesSection = ".win16.module";

struct ModulePackage {
    std::string definition;
    std::vector<BYTE> resources;
};

std::vector<BYTE> PackModuleTables(const ModulePackage& package);
std::optional<ModulePackage> UnpackModuleTables(const std::vector<BYTE>& bytes);

} // namespace win16
