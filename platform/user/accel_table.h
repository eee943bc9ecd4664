// Accelerator tables: the keys a window turns into commands.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "kernel/handle_table.h"
#include "win16/types.h"

namespace win16 {

struct AccelEntry {
    BYTE flags = 0;  // FVIRTKEY, FSHIFT, FCONTROL, FALT, FNOINVERT
    WORD key = 0;    // a virtual key (FVIRTKEY) or a character
    WORD command = 0;
};

// The modifier keys down when the key arrived.
struct KeyModifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
};

class AccelTable {
public:
    explicit AccelTable(std::vector<AccelEntry> entries)
        : m_entries(std::move(entries))
    {
    }

    // The first entry, in table order, that the key message matches.
    std::optional<AccelEntry> Match(UINT message, WPARAM wParam, KeyModifiers modifiers) const;
    bool SameEntries(const std::vector<AccelEntry>& entries) const;

private:
    std::vector<AccelEntry> m_entries;
};

// The entries of an accelerator resource as the resource compiler writes them
// (eight bytes each, the last one flagged 0x80); nothing when it is malformed.
std::optional<std::vector<AccelEntry>> ReadAccelResource(const BYTE* data, std::size_t size);

// The accelerator tables of one desktop. Windows loads a resource once and
// shares it; here a table with the same entries is shared.
class AccelStore {
public:
    static AccelStore* Get();

    const AccelTable* Find(HACCEL accel) const { return m_tables.Find(accel); }
    // The table holding exactly these entries, made if there is none yet.
    HACCEL Share(std::vector<AccelEntry> entries);

private:
    HandleTable<AccelTable> m_tables{0x3004, 4};
};

}  // namespace win16
