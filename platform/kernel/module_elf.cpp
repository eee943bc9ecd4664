#include "module_elf.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "module_text.h"

namespace win16 {

namespace {

template <typename T> bool ReadAt(std::span<const BYTE> bytes, std::uint64_t offset, T* out)
{
    if (offset > bytes.size() || bytes.size() - offset < sizeof(T))
        return false;
    std::memcpy(out, bytes.data() + offset, sizeof(T));
    return true;
}

std::string StringAt(
    std::span<const BYTE> bytes, std::uint64_t tableOffset, std::uint64_t tableSize, std::uint64_t index)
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
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *error = "cannot open " + path;
        return std::nullopt;
    }
    ElfFile file;
    struct stat info {};
    bool read = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (read && info.st_size > 0) {
        void* at = mmap(nullptr, (std::size_t)info.st_size, PROT_READ, MAP_PRIVATE, fd, 0);
        read = at != MAP_FAILED;
        if (read) {
            const std::size_t size = (std::size_t)info.st_size;
            file.m_mapping = std::shared_ptr<const void>(at, [size](const void* mapped) {
                munmap(const_cast<void*>(mapped), size);
            });
            file.m_bytes = { static_cast<const BYTE*>(at), size };
        }
    }
    close(fd);
    if (!read) {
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
        const std::span<const BYTE> bytes = m_bytes.subspan((std::size_t)section.offset, (std::size_t)section.size);
        return std::vector<BYTE>(bytes.begin(), bytes.end());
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
