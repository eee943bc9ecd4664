/*
 * Implements the global atom calls on top of one table that lives from the kernel layer's boot to
 * its shutdown. GlobalAddAtom and GlobalFindAtom first parse the name: an integer form is answered
 * straight from its value, and other names go on to the table. The table holds its entries by atom
 * number and finds them by upper-cased name through an index whose keys point into those entries,
 * so the two must change together. While no table exists, string look-ups give 0 or nothing.
 */
#include "atoms.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>

#include "desktop/memory.h"
#include "handle_table.h"
#include "session/layers.h"
#include "win16/kernel.h"

namespace win16 {

namespace {

constexpr ATOM kFirstStringAtom = 0xC000;
constexpr std::size_t kLongestName = 255;

// A name in the form the table compares: upper case, in a buffer of the
// caller's stack, so that a look-up allocates nothing.
class FoldedName {
public:
    // Cuts at 255 characters to stay inside the buffer. The table's methods turn longer names away
    // first, so two long names never fold to the same cut text.
    explicit FoldedName(std::string_view name)
        : m_length(std::min(name.size(), kLongestName))
    {
        std::memcpy(m_text, name.data(), m_length);
        AnsiUpperBuff(m_text, (UINT)m_length);
    }
    // Points into this object, so it must not outlive it; Add makes its own string from it for the
    // stored key.
    std::string_view View() const { return {m_text, m_length}; }

private:
    char m_text[kLongestName];
    std::size_t m_length;
};

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

class AtomTable {
public:
    ATOM Add(std::string_view name)
    {
        if (!Acceptable(name))
            return 0;
        const FoldedName folded(name);
        // A name that differs only in case shares the atom and keeps the first spelling: adding
        // "Foo" and then "FOO" gives one atom with 2 references, named "Foo".
        if (auto found = m_index.find(folded.View()); found != m_index.end()) {
            ++m_atoms.Find(found->second)->references;
            return found->second;
        }
        auto entry = std::make_unique<Entry>(Entry{std::string(name), std::string(folded.View()), 1});
        // Taken before the entry is moved away. The move passes on the pointer and leaves the
        // Entry where it is, so the view stays good for the index.
        const std::string_view key = entry->key;
        const ATOM atom = m_atoms.Add(std::move(entry));
        if (atom)
            m_index.emplace(key, atom);
        return atom;
    }

    ATOM Find(std::string_view name) const
    {
        if (!Acceptable(name))
            return 0;
        const FoldedName folded(name);
        const auto found = m_index.find(folded.View());
        return found == m_index.end() ? 0 : found->second;
    }

    // True when the atom named a string atom.
    bool Release(ATOM atom)
    {
        Entry* entry = m_atoms.Find(atom);
        if (!entry)
            return false;
        if (--entry->references == 0) {
            // The index goes first, because its key is a view of the string that goes with the
            // entry.
            m_index.erase(std::string_view(entry->key));
            m_atoms.Remove(atom);
        }
        return true;
    }

    // The pointer is into the entry and is good only until the atom's last reference is released.
    const std::string* NameOf(ATOM atom) const
    {
        const Entry* entry = m_atoms.Find(atom);
        return entry ? &entry->name : nullptr;
    }

    std::vector<desktop::AtomInfo> Describe() const
    {
        std::vector<desktop::AtomInfo> all;
        m_atoms.ForEach([&](ATOM atom, const Entry& entry) { all.push_back({atom, entry.name, entry.references}); });
        return all;
    }

private:
    struct Entry {
        std::string name;
        std::string key;
        unsigned references;
    };

    static bool Acceptable(std::string_view name) { return !name.empty() && name.size() <= kLongestName; }

    HandleTable<Entry> m_atoms{kFirstStringAtom, 1};
    // Keys are views of Entry::key, so an entry must not be freed or have its key changed while it
    // is indexed.
    std::unordered_map<std::string_view, ATOM, NameHash, std::equal_to<>> m_index;
};

std::unique_ptr<AtomTable> g_atoms;

const bool g_registered = [] {
    RegisterLayer(LayerOrder::Kernel,
        {
            .boot = [] { g_atoms = std::make_unique<AtomTable>(); },
            .beforeTasksEnd = {},
            .shutdown = [] { g_atoms.reset(); },
        });
    return true;
}();

bool IsIntegerAtom(ATOM atom) { return atom != 0 && atom < kFirstStringAtom; }

// A name as Windows reads it: a pointer value below 0x10000 is an integer
// atom (MAKEINTATOM), and so is "#" followed by decimal digits only; an
// integer outside 1 to 0xBFFF is no atom (0). Any other name is a string,
// read up to one character beyond the longest name so that too long shows.
struct ParsedName {
    bool isInteger = false;
    ATOM integer = 0;
    std::string_view text;
};

ParsedName Parse(LPCSTR name)
{
    ParsedName parsed;
    if (IS_INTRESOURCE(name)) {
        parsed.isInteger = true;
        const WORD value = (WORD)(std::uintptr_t)name;
        parsed.integer = IsIntegerAtom(value) ? value : 0;
        return parsed;
    }
    parsed.text = std::string_view(name, strnlen(name, kLongestName + 1));
    // A lone "#" is an ordinary string name. An empty name also leaves here as a string, and the
    // table then refuses it.
    if (parsed.text.size() < 2 || parsed.text[0] != '#')
        return parsed;
    const std::string_view digits = parsed.text.substr(1);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return parsed;
    parsed.isInteger = true;
    unsigned long value = 0;
    // Capping at 0x10000 keeps a long run of digits from overflowing and wrapping back into range:
    // "#65537" stops at 65536 and gives 0, while "#49151" gives 0xBFFF.
    for (char c : digits)
        value = std::min<unsigned long>(value * 10 + (unsigned long)(c - '0'), 0x10000);
    parsed.integer = value < kFirstStringAtom ? (ATOM)value : 0;
    return parsed;
}

}  // namespace

ATOM AddStringAtom(std::string_view name) { return g_atoms ? g_atoms->Add(name) : 0; }

ATOM FindStringAtom(std::string_view name) { return g_atoms ? g_atoms->Find(name) : 0; }

}  // namespace win16

ATOM WINAPI GlobalAddAtom(LPCSTR name)
{
    const auto parsed = win16::Parse(name);
    // An integer form that is out of range, such as "#0", returns 0 here and is not stored as a
    // string.
    return parsed.isInteger ? parsed.integer : win16::AddStringAtom(parsed.text);
}

ATOM WINAPI GlobalFindAtom(LPCSTR name)
{
    const auto parsed = win16::Parse(name);
    return parsed.isInteger ? parsed.integer : win16::FindStringAtom(parsed.text);
}

// Returns 0 on success and the atom itself on failure. One call drops one reference, so a name
// added twice needs two calls to go.
ATOM WINAPI GlobalDeleteAtom(ATOM atom)
{
    // Integer atoms are not in the table: deleting one always succeeds.
    if (atom < win16::kFirstStringAtom)
        return 0;
    return win16::g_atoms && win16::g_atoms->Release(atom) ? 0 : atom;
}

UINT WINAPI GlobalGetAtomName(ATOM atom, LPSTR buffer, int cb)
{
    if (!buffer || cb <= 0)
        return 0;
    // Leaves an empty string behind when the atom turns out to be unknown.
    buffer[0] = '\0';
    // Room for the longest case, "#49151" with its NUL, which takes 7 bytes.
    char integerName[8];
    std::string_view name;
    if (win16::IsIntegerAtom(atom)) {
        name = std::string_view(integerName, (std::size_t)std::snprintf(integerName, sizeof integerName, "#%u", atom));
    } else if (const std::string* stored = win16::g_atoms ? win16::g_atoms->NameOf(atom) : nullptr) {
        name = *stored;
    } else {
        return 0;
    }
    // Keeps one byte for the NUL and cuts a longer name: with cb 4, "Hello" becomes "Hel" and 3 is
    // returned.
    const std::size_t length = std::min<std::size_t>(name.size(), (std::size_t)cb - 1);
    std::memcpy(buffer, name.data(), length);
    buffer[length] = '\0';
    return (UINT)length;
}

namespace desktop {

std::vector<AtomInfo> GlobalAtoms() { return win16::g_atoms ? win16::g_atoms->Describe() : std::vector<AtomInfo>{}; }

}  // namespace desktop
