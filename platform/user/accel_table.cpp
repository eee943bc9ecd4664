/*
 * Decodes accelerator resources, matches key messages against their entries and keeps the tables
 * behind handles. Bytes pass through ReadAccelResource to AccelStore::Share, which returns the
 * handle of an equal table or adds a new one; Match then picks the entry for a key. The store is
 * made and destroyed by callbacks registered with the session layer, so Get gives null while there
 * is none.
 */
#include "user/accel_table.h"

#include <algorithm>

#include "session/layers.h"
#include "windows.h"

namespace win16 {

namespace {

constexpr BYTE kLastEntry = 0x80;
constexpr std::size_t kResourceEntrySize = 8;

std::unique_ptr<AccelStore> g_store;

const bool g_registered = [] {
    RegisterLayer(LayerOrder::User, {[] { g_store = std::make_unique<AccelStore>(); }, {}, [] { g_store.reset(); }});
    return true;
}();

// Low byte first: 0x34, 0x12 gives 0x1234.
WORD WordAt(const BYTE* p) { return (WORD)(p[0] | (p[1] << 8)); }

}  // namespace

std::optional<AccelEntry> AccelTable::Match(UINT message, WPARAM wParam, KeyModifiers modifiers) const
{
    const bool keyDown = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    const bool character = message == WM_CHAR || message == WM_SYSCHAR;
    if (!keyDown && !character)
        return std::nullopt;
    for (const AccelEntry& entry : m_entries) {
        if (entry.key != wParam)
            continue;
        if (entry.flags & FVIRTKEY) {
            // Modifiers must match exactly: Ctrl+Shift+X doesn't trigger an entry flagged with
            // FCONTROL alone.
            if (keyDown && modifiers.shift == bool(entry.flags & FSHIFT) &&
                modifiers.control == bool(entry.flags & FCONTROL) && modifiers.alt == bool(entry.flags & FALT))
                return entry;
        } else if (character && modifiers.alt == bool(entry.flags & FALT)) {
            // A character entry's shift and control are in the character itself.
            return entry;
        }
    }
    return std::nullopt;
}

bool AccelTable::SameEntries(const std::vector<AccelEntry>& entries) const
{
    return std::equal(m_entries.begin(), m_entries.end(), entries.begin(), entries.end(),
                      [](const AccelEntry& a, const AccelEntry& b) {
                          return a.flags == b.flags && a.key == b.key && a.command == b.command;
                      });
}

std::optional<std::vector<AccelEntry>> ReadAccelResource(const BYTE* data, std::size_t size)
{
    std::vector<AccelEntry> entries;
    // Bytes 6 and 7 of an entry are skipped. Null data, or data ending before an entry marked
    // last, gives nothing.
    for (std::size_t at = 0; data && at + kResourceEntrySize <= size; at += kResourceEntrySize) {
        const WORD flags = WordAt(data + at);
        // The end mark is stripped, so flags 0x81 are stored as 0x01 and don't affect SameEntries.
        entries.push_back({(BYTE)(flags & ~kLastEntry), WordAt(data + at + 2), WordAt(data + at + 4)});
        if (flags & kLastEntry)
            return entries;
    }
    return std::nullopt;
}

AccelStore* AccelStore::Get() { return g_store.get(); }

HACCEL AccelStore::Share(std::vector<AccelEntry> entries)
{
    HACCEL found = 0;
    m_tables.ForEach([&](std::uint16_t handle, const AccelTable& table) {
        if (!found && table.SameEntries(entries))
            found = handle;
    });
    return found ? found : m_tables.Add(std::make_unique<AccelTable>(std::move(entries)));
}

}  // namespace win16
