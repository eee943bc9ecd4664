#include "module_elf.h"

#include <elf.h>

#include <cstring>
#include <fstream>

#include "module_text.h"

namespace win16 {

namespace {

template <typename T> bool ReadAt(const std::vector<BYTE>& bytes, std::uint64_t offset, T* out)
{
    if (offset > bytes.size() || bytes.size() - offset < sizeof(T))
        return false;
    std::memcpy(out, bytes.data() + offset, sizeof(T));
    return true;
}

std::string StringAt(
    const std::vector<BYTE>& bytes, std::uint64_t tableOffset, std::uint64_t tableSize, std::uint64_t index)
{
    if (index >= tableSize || tableOffset > bytes.size() || bytes.size() - tableOffset < tableSize)
        return {};
    const char* start = (const char*)bytes.data() + tableOffset + index;
    return std::string(start, strnlen(start, (std::size_t)(tableSize - index)));
}

} // namespace

const ElfSymbol* FindSymbol(const std::vector<ElfSymbol>& symbols, std::string_view name)
{
    const ElfSymbol* match = nullptr;
    int matches = 0;
    for (const ElfSymbol& symbol : symbols) {
        if (symbol.name == name)
            return &symbol;
        if (SameName(symbol.name, name)) {
            match = &symbol;
            ++matches;
        }
    }
    return matches == 1 ? match : nullptr;
}

std::optional<ElfFile> ElfFile::Read(const std::string& path, std::string* error)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        *error = "cannot open " + path;
        return std::nullopt;
    }
    ElfFile file;
    const std::streamoff size = in.tellg();
    file.m_bytes.resize(size > 0 ? (std::size_t)size : 0);
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(file.m_bytes.data()), (std::streamsize)file.m_bytes.size())) {
        *error = "cannot read " + path;
        return std::nullopt;
    }
    if (!file.Load(error)) {
        *error = path + ": " + *error;
        return std::nullopt;
    }
    return file;
}

bool ElfFile::Load(std::string* error)
{
    Elf64_Ehdr header;
    if (!ReadAt(m_bytes, 0, &header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0
        || header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != ELFDATA2LSB) {
        *error = "not a 64-bit ELF object";
        return false;
    }
    if (header.e_shentsize != sizeof(Elf64_Shdr)) {
        *error = "unexpected section header size";
        return false;
    }
    std::vector<Elf64_Shdr> raw(header.e_shnum);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (!ReadAt(m_bytes, header.e_shoff + i * sizeof(Elf64_Shdr), &raw[i])) {
            *error = "section headers cut short";
            return false;
        }
    }
    if (header.e_shstrndx >= raw.size()) {
        *error = "no section names";
        return false;
    }
    const Elf64_Shdr& names = raw[header.e_shstrndx];
    for (const Elf64_Shdr& section : raw) {
        m_sections.push_back({ StringAt(m_bytes, names.sh_offset, names.sh_size, section.sh_name), section.sh_type,
            section.sh_offset, section.sh_size, section.sh_link });
    }
    return true;
}

std::optional<std::vector<BYTE>> ElfFile::Section(std::string_view name) const
{
    for (const SectionHeader& section : m_sections) {
        if (section.name != name || section.type == SHT_NOBITS)
            continue;
        if (section.offset > m_bytes.size() || m_bytes.size() - section.offset < section.size)
            return std::nullopt;
        const auto begin = m_bytes.begin() + (std::ptrdiff_t)section.offset;
        return std::vector<BYTE>(begin, begin + (std::ptrdiff_t)section.size);
    }
    return std::nullopt;
}

std::vector<ElfSymbol> ElfFile::DefinedSymbols() const
{
    std::vector<ElfSymbol> symbols;
    for (const SectionHeader& table : m_sections) {
        if (table.type != SHT_DYNSYM || table.link >= m_sections.size())
            continue;
        const SectionHeader& strings = m_sections[table.link];
        for (std::uint64_t at = 0; at + sizeof(Elf64_Sym) <= table.size; at += sizeof(Elf64_Sym)) {
            Elf64_Sym symbol;
            if (!ReadAt(m_bytes, table.offset + at, &symbol))
                break;
            const int kind = ELF64_ST_TYPE(symbol.st_info);
            const int binding = ELF64_ST_BIND(symbol.st_info);
            if (symbol.st_shndx == SHN_UNDEF || (kind != STT_FUNC && kind != STT_OBJECT)
                || (binding != STB_GLOBAL && binding != STB_WEAK))
                continue;
            symbols.push_back({ StringAt(m_bytes, strings.offset, strings.size, symbol.st_name), symbol.st_value });
        }
    }
    return symbols;
}

} // namespace win16
