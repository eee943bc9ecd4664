/*
 * Turns the bytes of a compiled .res file into a list of entries and finds entries by type and
 * name. Parse walks the bytes once and keeps them, and each entry records where its data lies.
 * ReadId and FromArgument bring names from the file and from callers to the same upper-case form,
 * so Find can compare them directly.
 */
#include "module_resources.h"

#include <charconv>
#include <cstring>

#include "module_text.h"
#include "resource_reader.h"
#include "win16/kernel.h"

namespace win16 {

namespace {

// Code page 1252 at 0x80..0x9F; 0 where the code page has no character.
constexpr WORD kAnsiHighRow[32] = {
    0x20AC,
    0,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0,
    0x017D,
    0,
    0,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0,
    0x017E,
    0x0178,
};

// 0xFFFF and a number, or a NUL-terminated UTF-16 name.
bool ReadId(ResourceReader& reader, ResourceId& id)
{
    // Only looked at, not consumed: if it is not 0xFFFF it is the first character of the name and
    // ReadUtf16String must still read it.
    WORD first = 0;
    if (!reader.WordAt(reader.Offset(), first))
        return false;
    if (first == 0xFFFF) {
        reader.Skip(2);
        id.isNumber = true;
        return reader.ReadWord(id.number);
    }
    id.isNumber = false;
    if (!reader.ReadUtf16String(id.name))
        return false;
    id.name = UpperName(id.name);
    return true;
}

// Rounds up to a multiple of 4: 5 becomes 8, and 8 stays 8.
std::size_t AlignToDword(std::size_t offset)
{
    return (offset + 3) & ~(std::size_t)3;
}

} // namespace

// Outside 0x80..0x9F the code page agrees with the first 256 Unicode values. The rest is looked
// up: 0x2122 stands at index 25 and becomes 0x99, while a unit of 0x81 is not in the row and
// becomes '?'.
char AnsiFromUtf16(WORD unit)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return (char)unit;
    for (int i = 0; i < 32; ++i)
        if (kAnsiHighRow[i] != 0 && kAnsiHighRow[i] == unit)
            return (char)(0x80 + i);
    return '?';
}

std::optional<ResourceId> ResourceId::FromArgument(LPCSTR argument)
{
    if (!argument)
        return std::nullopt;
    ResourceId id;
    // Tested before the argument is read as text, because such a value is a number and not an
    // address.
    if (IS_INTRESOURCE(argument)) {
        id.number = (WORD)(std::uintptr_t)argument;
        return id;
    }
    const std::string_view text(argument);
    // "#123" becomes number 123. "#", "#12a" and "#70000" are not whole numbers up to 65535 and
    // are kept as names.
    if (text.size() > 1 && text[0] == '#') {
        unsigned value = 0;
        const auto [end, status] = std::from_chars(text.data() + 1, text.data() + text.size(), value);
        if (status == std::errc() && end == text.data() + text.size() && value <= 0xFFFF) {
            id.number = (WORD)value;
            return id;
        }
    }
    id.isNumber = false;
    id.name = UpperName(text);
    return id;
}

std::optional<ResourceDirectory> ResourceDirectory::Parse(std::vector<BYTE> bytes, std::string* error)
{
    ResourceDirectory directory;
    directory.m_bytes = std::move(bytes);
    ResourceReader reader(directory.m_bytes.data(), directory.m_bytes.size());
    const std::size_t total = directory.m_bytes.size();
    while (reader.Offset() < total) {
        const std::size_t start = reader.Offset();
        DWORD dataSize = 0;
        DWORD headerSize = 0;
        ResourceEntry entry;
        DWORD dataVersion = 0;
        DWORD version = 0;
        DWORD characteristics = 0;
        // The ids vary in length, so the fixed fields after them start at the next multiple of 4.
        bool ok = reader.ReadDword(dataSize) && reader.ReadDword(headerSize) && ReadId(reader, entry.type)
            && ReadId(reader, entry.name) && reader.Seek(AlignToDword(reader.Offset())) && reader.ReadDword(dataVersion)
            && reader.ReadWord(entry.memoryFlags) && reader.ReadWord(entry.language) && reader.ReadDword(version)
            && reader.ReadDword(characteristics);
        // The header must cover what was just read, and each size is compared with what is left,
        // so no subtraction wraps. With 100 bytes in total, an entry at 40 and a header of 32, the
        // data may have up to 28 bytes.
        ok = ok && headerSize >= reader.Offset() - start && headerSize <= total - start
            && dataSize <= total - start - headerSize;
        if (!ok) {
            if (error)
                *error = "resource entry at offset " + std::to_string(start) + " is cut short or malformed";
            return std::nullopt;
        }
        // Counted from the header's stated size, not from the reader's position, so extra header
        // bytes are stepped over.
        entry.offset = start + headerSize;
        entry.size = dataSize;
        // The file starts with an empty entry that only marks it as a 32-bit .res.
        const bool marker = dataSize == 0 && entry.type.isNumber && entry.type.number == 0;
        if (!marker)
            directory.m_entries.push_back(std::move(entry));
        // The next entry starts at a multiple of 4, but the last one may lack padding: data ending
        // at 101 in a file of 101 bytes stops there, not at 104.
        reader.Seek(std::min(total, AlignToDword(start + headerSize + dataSize)));
    }
    return directory;
}

const ResourceEntry* ResourceDirectory::Find(const ResourceId& type, const ResourceId& name) const
{
    // Equality covers the number and the name together, so an id must leave the field it does not
    // use at its default. The language is not compared.
    for (const ResourceEntry& entry : m_entries)
        if (entry.type == type && entry.name == name)
            return &entry;
    return nullptr;
}

const ResourceEntry* ResourceDirectory::Find(LPCSTR type, LPCSTR name) const
{
    const std::optional<ResourceId> typeId = ResourceId::FromArgument(type);
    const std::optional<ResourceId> nameId = ResourceId::FromArgument(name);
    return typeId && nameId ? Find(*typeId, *nameId) : nullptr;
}

} // namespace win16
