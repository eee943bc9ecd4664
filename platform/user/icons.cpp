// Icons and cursors: handles for the system's own and for those in a
// module's resources. Nothing draws their bits; the screen shows where they are.
#include "kernel/module_registry.h"
#include "user_state.h"

using namespace win16;
using namespace win16::user;

namespace {

HANDLE Load(HINSTANCE h, LPCSTR name, bool cursor)
{
    UserState* state = State();
    if (!state || !name)
        return 0;
    // The system's own exist always; a module's only when its resources hold it.
    if (h) {
        ResourceData data;
        if (!FindResourceData(h, cursor ? RT_GROUP_CURSOR : RT_GROUP_ICON, name, &data))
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
    return state->icons.Add(std::move(record));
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
