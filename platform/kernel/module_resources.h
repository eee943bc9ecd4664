// A module's resources as the resource compiler wrote them: the entries of a
// Win32 .res file, found by type and name as FindResource finds them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "win16/types.h"

namespace win16 {

// A resource type or name: a number, or a name kept upper-cased in code page 1252.
struct ResourceId {
    bool isNumber = true;
    WORD number = 0;
    std::string name;

    // A MAKEINTRESOURCE value, "#123", or a name (any case); null gives nothing.
    static std::optional<ResourceId> FromArgument(LPCSTR argument);
    bool operator==(const ResourceId& other) const = default;
};

struct ResourceEntry {
    ResourceId type;
    ResourceId name;
    WORD language = 0;
    WORD memoryFlags = 0;
    std::size_t offset = 0;
    DWORD size = 0;
};

class ResourceDirectory {
public:
    // Empty input is a module without resources; malformed input gives nothing.
    static std::optional<ResourceDirectory> Parse(std::vector<BYTE> bytes, std::string* error);

    // The first entry of that type and name, in the order of the script.
    const ResourceEntry* Find(const ResourceId& type, const ResourceId& name) const;
    // As FindResource takes them: numbers, "#123" or names.
    const ResourceEntry* Find(LPCSTR type, LPCSTR name) const;
    const BYTE* Data(const ResourceEntry& entry) const { return m_bytes.data() + entry.offset; }
    const std::vector<ResourceEntry>& Entries() const { return m_entries; }

private:
    std::vector<BYTE> m_bytes;
    std::vector<ResourceEntry> m_entries;
};

// UTF-16 text of a resource in code page 1252; what 1252 cannot show becomes '?'.
char AnsiFromUtf16(WORD unit);

} // namespace win16
