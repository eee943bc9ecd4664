// A module definition as a .def file gives it: the module's name and kind,
// its data and heap, and its exports with their ordinals and name tables.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win16/types.h"

namespace win16 {

enum class ModuleKind { Library, Program };

// The code that the loader calls in a module by name: a library's start-up
// and exit procedures and a program's entry point, all extern "C".
inline constexpr const char* kLibMainSymbol = "LibMain";
inline constexpr const char* kWepSymbol = "WEP";
inline constexpr const char* kWinMainSymbol = "WinMain";

// Where an export's name is kept: the resident table (loaded with the module),
// the non-resident table, or nowhere (found by ordinal only).
enum class NameTable { Resident, NonResident, None };

enum class DataInstances { None, Single, Multiple };

struct ModuleExport {
    WORD ordinal = 0;
    std::string name;
    // The symbol in the module's code; the export name unless given as name=internal.
    std::string internalName;
    NameTable table = NameTable::NonResident;
};

struct ModuleDefinition {
    std::string name;
    ModuleKind kind = ModuleKind::Library;
    std::string description;
    DataInstances data = DataInstances::Single;
    WORD heapSize = 0;
    WORD stackSize = 0;
    // Ordered by ordinal.
    std::vector<ModuleExport> exports;

    const ModuleExport* FindOrdinal(WORD ordinal) const;
    // Searches both name tables, ignoring case as the loader's name tables do.
    const ModuleExport* FindName(std::string_view name) const;
};

struct DefinitionError {
    int line = 0;
    std::string message;
};

// Exports given without an ordinal take the lowest free one and go to the
// resident table, as the linker places them.
std::optional<ModuleDefinition> ParseModuleDefinition(std::string_view text, DefinitionError* error);

} // namespace win16
