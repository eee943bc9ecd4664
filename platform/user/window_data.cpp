// A window's words, longs, extra bytes, text and state bits.
#include <algorithm>
#include <link.h>

#include "user_state.h"
#include "window_ops.h"

using namespace win16;
using namespace win16::user;

namespace {

// Finds size bytes at index in the extra bytes, or returns false and leaves at alone. With 6 extra
// bytes, a long fits at index 2 (2 + 4 = 6) but not at 4. The sum is made in size_t, so a large
// index cannot overflow an int.
bool Extra(Window& w, int index, int size, BYTE** at)
{
    if (index < 0 || (size_t)index + (size_t)size > w.extra.size())
        return false;
    *at = w.extra.data() + index;
    return true;
}

// Lowest byte first, whatever the host's order: 34 12 reads as 0x1234. Going byte by byte also
// lets index be odd.
DWORD ReadLE(const BYTE* at, int size)
{
    DWORD value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | at[i];
    return value;
}

void WriteLE(BYTE* at, int size, DWORD value)
{
    for (int i = 0; i < size; ++i, value >>= 8)
        at[i] = (BYTE)value;
}

// Tokens lie above this value: the first procedure gets 0xFFFF0001.
const DWORD kTokenBase = 0xFFFF0000;

}  // namespace

namespace win16::user {

// A procedure seen before gets its old token again, since the token is its place in procTokens
// plus one.
LONG ProcToken(WNDPROC proc)
{
    UserState* state = State();
    if (!state || !proc)
        return 0;
    auto& tokens = state->procTokens;
    auto at = std::find(tokens.begin(), tokens.end(), proc);
    if (at == tokens.end()) {
        // The last token is 0xFFFFFFFF; one more would wrap round to 0, which means none.
        if (tokens.size() >= 0xFFFF)
            return 0;
        tokens.push_back(proc);
        at = tokens.end() - 1;
    }
    return (LONG)(kTokenBase + (DWORD)(at - tokens.begin()) + 1);
}

namespace {

// A procedure's address cut to its low 32 bits, as (LONG)proc gives it: the
// one address with those low bits inside the code of a loaded object; 0 when
// there is none.
std::uintptr_t CodeAddressFromLow32(DWORD low)
{
    struct Search {
        DWORD low;
        std::uintptr_t found;
    } search{low, 0};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const auto& segment = info->dlpi_phdr[i];
                // Only loaded segments with executable code can hold a procedure.
                if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X))
                    continue;
                const std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
                const std::uintptr_t end = start + segment.p_memsz;
                const std::uintptr_t high = start & ~(std::uintptr_t)0xFFFFFFFF;
                // A segment may cross a 4 GB boundary, so the upper half of its start is tried and
                // then the next one. With start 0x1FFFFF000 and low 0x800, the first try,
                // 0x100000800, lies before the segment; the second, 0x200000800, is inside if the
                // segment reaches that far.
                for (const std::uintptr_t base : {high, high + ((std::uintptr_t)1 << 32)}) {
                    const std::uintptr_t candidate = base | s->low;
                    if (candidate >= start && candidate < end) {
                        s->found = candidate;
                        // A nonzero return ends dl_iterate_phdr's walk.
                        return 1;
                    }
                }
            }
            return 0;
        },
        &search);
    return search.found;
}

}  // namespace

WNDPROC ProcFromValue(std::intptr_t value)
{
    UserState* state = State();
    const DWORD low = (DWORD)value;
    // A 32-bit value may arrive widened with its sign or with zeros: token 0xFFFF0001 comes as
    // -65535 from a LONG. Both count as 32-bit; anything else is a full address and is returned as
    // it is.
    const bool fitsLong = value == (std::intptr_t)(LONG)low || value == (std::intptr_t)low;
    if (!fitsLong)
        return (WNDPROC)value;
    // The token's distance from the base must be 1 up to the table's size; values outside that are
    // looked up as cut addresses.
    if (state && low > kTokenBase && low - kTokenBase <= state->procTokens.size())
        return state->procTokens[low - kTokenBase - 1];
    return (WNDPROC)CodeAddressFromLow32(low);
}

}  // namespace win16::user

LONG WINAPI GetWindowLong(HWND hwnd, int index)
{
    Window* w = FindWindowRecord(hwnd);
    if (!w)
        return 0;
    switch (index) {
    case GWL_STYLE:
        return (LONG)w->style;
    case GWL_EXSTYLE:
        return (LONG)w->exStyle;
    case GWL_WNDPROC:
        return ProcToken(w->proc);
    // Other indexes are byte offsets into the extra bytes; a negative or too large one gives 0.
    default: {
        BYTE* at = nullptr;
        return Extra(*w, index, 4, &at) ? (LONG)ReadLE(at, 4) : 0;
    }
    }
}

LONG WINAPI SetWindowLong(HWND hwnd, int index, LONG value)
{
    Window* w = FindWindowRecord(hwnd);
    if (!w)
        return 0;
    LONG previous = 0;
    switch (index) {
    case GWL_STYLE:
        previous = (LONG)w->style;
        // Only the stored bits change: no message is sent and nothing is repainted.
        w->style = (DWORD)value;
        return previous;
    case GWL_EXSTYLE:
        previous = (LONG)w->exStyle;
        w->exStyle = (DWORD)value;
        return previous;
    case GWL_WNDPROC: {
        const WNDPROC proc = ProcFromValue(value);
        // A value that leads to no procedure leaves the current one in place.
        if (!proc)
            return 0;
        // The old procedure is returned as a token, which a later call can pass back to restore
        // it.
        previous = ProcToken(w->proc);
        w->proc = proc;
        return previous;
    }
    default: {
        BYTE* at = nullptr;
        if (!Extra(*w, index, 4, &at))
            return 0;
        previous = (LONG)ReadLE(at, 4);
        WriteLE(at, 4, (DWORD)value);
        return previous;
    }
    }
}

WORD WINAPI GetWindowWord(HWND hwnd, int index)
{
    Window* w = FindWindowRecord(hwnd);
    if (!w)
        return 0;
    switch (index) {
    case GWW_HINSTANCE:
        return w->instance;
    case GWW_HWNDPARENT:
        // A window that is not a child answers with its owner, not with the desktop that is its
        // parent in the tree.
        return (w->style & WS_CHILD) ? w->parent : w->owner;
    case GWW_ID:
        return w->idOrMenu;
    default: {
        BYTE* at = nullptr;
        return Extra(*w, index, 2, &at) ? (WORD)ReadLE(at, 2) : 0;
    }
    }
}

WORD WINAPI SetWindowWord(HWND hwnd, int index, WORD value)
{
    Window* w = FindWindowRecord(hwnd);
    if (!w)
        return 0;
    WORD previous = 0;
    switch (index) {
    case GWW_HINSTANCE:
        previous = w->instance;
        w->instance = value;
        return previous;
    case GWW_ID:
        previous = w->idOrMenu;
        w->idOrMenu = value;
        return previous;
    case GWW_HWNDPARENT:
        previous = (w->style & WS_CHILD) ? w->parent : w->owner;
        // Only an owner can be set this way. A child's parent is reported but stays, as the
        // children lists and links depend on it.
        if (!(w->style & WS_CHILD))
            w->owner = value;
        return previous;
    default: {
        BYTE* at = nullptr;
        if (!Extra(*w, index, 2, &at))
            return 0;
        previous = (WORD)ReadLE(at, 2);
        WriteLE(at, 2, value);
        return previous;
    }
    }
}

int WINAPI GetWindowText(HWND hwnd, LPSTR buffer, int cb)
{
    if (!FindWindowRecord(hwnd) || !buffer || cb <= 0)
        return 0;
    // Emptied first, so the caller has a valid string even if the window procedure writes nothing.
    buffer[0] = 0;
    return (int)SendMessage(hwnd, WM_GETTEXT, (WPARAM)cb, (LPARAM)buffer);
}

int WINAPI GetWindowTextLength(HWND hwnd)
{
    return FindWindowRecord(hwnd) ? (int)SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0) : 0;
}

void WINAPI SetWindowText(HWND hwnd, LPCSTR text)
{
    if (FindWindowRecord(hwnd))
        SendMessage(hwnd, WM_SETTEXT, 0, (LPARAM)text);
}

BOOL WINAPI IsWindowVisible(HWND hwnd)
{
    const Window* w = FindWindowRecord(hwnd);
    return w && IsShowing(*w) ? TRUE : FALSE;
}

BOOL WINAPI IsWindowEnabled(HWND hwnd)
{
    const Window* w = FindWindowRecord(hwnd);
    // Looks at the window's own bit alone: a child of a disabled window still counts as enabled.
    return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

// Returns whether the window was disabled before, not whether the call worked. Asking for the
// state it already has sends no message.
BOOL WINAPI EnableWindow(HWND hwnd, BOOL enable)
{
    Window* w = FindWindowRecord(hwnd);
    if (!w)
        return FALSE;
    const BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
    if (enable && wasDisabled) {
        w->style &= ~WS_DISABLED;
        SendMessage(hwnd, WM_ENABLE, TRUE, 0);
    } else if (!enable && !wasDisabled) {
        // Whatever mode it is in ends first.
        SendMessage(hwnd, WM_CANCELMODE, 0, 0);
        // The WM_CANCELMODE handler may have destroyed the window.
        if (!(w = FindWindowRecord(hwnd)))
            return FALSE;
        w->style |= WS_DISABLED;
        // A disabled window keeps neither the focus nor the capture; a
        // child of it keeps the focus.
        UserState* state = State();
        if (state->focus == hwnd)
            SetFocus(0);
        if (state->capture == hwnd)
            state->capture = 0;
        // SetFocus can run handlers too, so the window is checked once more before it is told.
        if (FindWindowRecord(hwnd))
            SendMessage(hwnd, WM_ENABLE, FALSE, 0);
    }
    return wasDisabled;
}
