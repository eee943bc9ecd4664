// Icons and cursors: handles for the system's own and for those in a
// module's resources; a module's icon keeps its picture for drawing.
#include "display/system_icons.h"
#include "gdi/icon_image.h"
#include "kernel/module_registry.h"
#include "metrics.h"
#include "user_state.h"

using namespace win16;
using namespace win16::user;

namespace {

// The picture of an icon group's first image: the one of the display's size
// when the group has it.
std::shared_ptr<const gdi::IconBits> Picture(HINSTANCE h, const ResourceData& group)
{
    // The group: reserved, type and count words, then 14-byte entries whose
    // last word is the image's resource id.
    constexpr DWORD kHeader = 6, kEntry = 14;
    if (!group.data || group.size < kHeader)
        return nullptr;
    const int count = group.data[4] | group.data[5] << 8;
    int chosen = -1;
    for (int i = 0; i < count && kHeader + (DWORD)(i + 1) * kEntry <= group.size; ++i) {
        const BYTE* entry = group.data + kHeader + i * kEntry;
        if (chosen < 0 || (entry[0] == metrics::kIconSize && entry[1] == metrics::kIconSize))
            chosen = i;
    }
    if (chosen < 0)
        return nullptr;
    const BYTE* entry = group.data + kHeader + chosen * kEntry;
    ResourceData image;
    if (!FindResourceData(h, RT_ICON, MAKEINTRESOURCE(entry[12] | entry[13] << 8), &image))
        return nullptr;
    return gdi::DecodeIconImage(image.data, image.size);
}

HANDLE Load(HINSTANCE h, LPCSTR name, bool cursor)
{
    UserState* state = State();
    if (!state || !name)
        return 0;
    // The system's own exist always; a module's only when its resources hold it.
    ResourceData group;
    if (h) {
        if (!FindResourceData(h, cursor ? RT_GROUP_CURSOR : RT_GROUP_ICON, name, &group))
            return 0;
    } else if (!IS_INTRESOURCE(name)) {
        return 0;
    }
    HANDLE found = 0;
    state->icons.ForEach([&](HANDLE handle, const IconRecord& r) {
        const bool same = IS_INTRESOURCE(name) ? r.id == (WORD)(std::uintptr_t)name && r.name.empty()
                                               : r.name == name;
        if (!found && r.instance == h && r.cursor == cursor && same)
            found = handle;
    });
    if (found)
        return found;
    auto record = std::make_unique<IconRecord>();
    record->instance = h;
    record->cursor = cursor;
    if (IS_INTRESOURCE(name))
        record->id = (WORD)(std::uintptr_t)name;
    else
        record->name = name;
    const HANDLE handle = state->icons.Add(std::move(record));
    if (!cursor)
        gdi::SetIconPicture(handle, h ? Picture(h, group) : display::SystemIcon((WORD)(std::uintptr_t)name));
    return handle;
}

}  // namespace

HCURSOR WINAPI LoadCursor(HINSTANCE h, LPCSTR name) { return Load(h, name, true); }

HICON WINAPI LoadIcon(HINSTANCE h, LPCSTR name) { return Load(h, name, false); }

// Loaded icons and cursors are shared and stay until the desktop ends.
BOOL WINAPI DestroyIcon(HICON icon) { return State() && State()->icons.Find(icon) ? TRUE : FALSE; }

BOOL WINAPI DestroyCursor(HCURSOR cursor) { return State() && State()->icons.Find(cursor) ? TRUE : FALSE; }

HCURSOR WINAPI SetCursor(HCURSOR cursor)
{
    UserState* state = State();
    if (!state)
        return 0;
    const HCURSOR previous = state->cursor;
    state->cursor = cursor;
    return previous;
}

// The desktop has no speaker.
void WINAPI MessageBeep(UINT) {}
