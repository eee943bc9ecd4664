// Reads a module's shared object file without loading it: its tables'
// section and the symbols it defines.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "win16/types.h"

namespace win16 {

struct ElfSymbol {
    std::string name;
    // Relative to the object's load address.
    std::uint64_t offset = 0;
};

// By its exact name, else the one name that matches ignoring case (the linker
// upper-cases PASCAL names); null when there is none or the match is not unique.
const ElfSymbol* FindSymbol(const std::vector<ElfSymbol>& symbols, std::string_view name);

class ElfFile {
public:
    // Nothing when the file cannot be read or is not a 64-bit little-endian ELF object.
    static std::optional<ElfFile> Read(const std::string& path, std::string* error);

    std::optional<std::vector<BYTE>> Section(std::string_view name) const;
    // The functions and data the object defines for others to link to.
    std::vector<ElfSymbol> DefinedSymbols() const;

private:
    struct SectionHeader {
        std::string name;
        std::uint32_t type = 0;
        std::uint64_t offset = 0;
        std::uint64_t size = 0;
        std::uint32_t link = 0;
    };

    bool Load(std::string* error);

    // The file mapped read-only: only the pages read are ever brought in.
    std::shared_ptr<const void> m_mapping;
    std::span<const BYTE> m_bytes;
    std::vector<SectionHeader> m_sections;
};

} // namespace win16
