/*
 * Keeps the list of window classes in the current UserState and answers questions about the class
 * of a window. FindClass does the look-up by string or atom for UnregisterClass and GetClassInfo,
 * while the GetClass functions that take a window reach the class through the window's record.
 * RegisterClass makes records that own their strings, so the caller's may go once it returns.
 */
#include "classes.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

#include "user_state.h"

namespace win16::user {

namespace {

// Class names compare as the atom table compares names: without regard to case.
bool SameName(const std::string& a, LPCSTR b) { return strcasecmp(a.c_str(), b) == 0; }

bool Matches(const WindowClass& cls, LPCSTR name)
{
    // An atom passed as a name is a small integer, not an address, so this test must come before
    // the compare reads a string.
    if (IS_INTRESOURCE(name))
        return cls.atom == (ATOM)(std::uintptr_t)name;
    return SameName(cls.name, name);
}

}  // namespace

WindowClass* FindClass(LPCSTR name, HINSTANCE h)
{
    UserState* state = State();
    if (!state || !name)
        return nullptr;
    for (auto& cls : state->classes)
        if (!cls->global && cls->wc.hInstance == h && Matches(*cls, name))
            return cls.get();
    for (auto& cls : state->classes)
        if (cls->global && Matches(*cls, name))
            return cls.get();
    return nullptr;
}

}  // namespace win16::user

using namespace win16::user;

ATOM WINAPI RegisterClass(const WNDCLASS FAR* wc)
{
    UserState* state = State();
    // Negative extra sizes are refused because the cast to size_t below would make them huge.
    if (!state || !wc || !wc->lpszClassName || IS_INTRESOURCE(wc->lpszClassName) || !wc->lpfnWndProc ||
        wc->cbClsExtra < 0 || wc->cbWndExtra < 0 || !*wc->lpszClassName)
        return 0;
    const bool global = (wc->style & CS_GLOBALCLASS) != 0;
    // A global name must be unique among the global classes, a local one only within its instance.
    // A local class may share a global one's name and then hides it in FindClass.
    for (auto& cls : state->classes)
        if (cls->global == global && (global || cls->wc.hInstance == wc->hInstance) &&
            SameName(cls->name, wc->lpszClassName))
            return 0;
    auto cls = std::make_unique<WindowClass>();
    cls->atom = state->nextClassAtom++;
    cls->name = wc->lpszClassName;
    cls->wc = *wc;
    cls->global = global;
    cls->extra.assign((size_t)wc->cbClsExtra, 0);
    // The copied struct still points at the caller's strings, so the record's own copies take
    // their place. An integer menu name stays as copied.
    cls->wc.lpszClassName = cls->name.c_str();
    if (wc->lpszMenuName && !IS_INTRESOURCE(wc->lpszMenuName)) {
        cls->menuName = wc->lpszMenuName;
        cls->wc.lpszMenuName = cls->menuName.c_str();
    }
    const ATOM atom = cls->atom;
    state->classes.push_back(std::move(cls));
    return atom;
}

BOOL WINAPI UnregisterClass(LPCSTR className, HINSTANCE h)
{
    UserState* state = State();
    WindowClass* cls = FindClass(className, h);
    // A class with windows stays, since their records point at it. A class with the same name as
    // the list's first entry stays too.
    if (!state || !cls || cls->windows > 0 || cls->name == state->classes.front()->name)
        return FALSE;
    std::erase_if(state->classes, [&](const auto& c) { return c.get() == cls; });
    return TRUE;
}

BOOL WINAPI GetClassInfo(HINSTANCE h, LPCSTR className, WNDCLASS FAR* wc)
{
    const WindowClass* cls = FindClass(className, h);
    if (!cls || !wc)
        return FALSE;
    *wc = cls->wc;
    return TRUE;
}

int WINAPI GetClassName(HWND hwnd, LPSTR buffer, int cb)
{
    const Window* w = FindWindowRecord(hwnd);
    if (!w || !buffer || cb <= 0)
        return 0;
    return CopyText(w->cls->name, buffer, cb);
}

namespace {

bool ReadExtra(const std::vector<BYTE>& extra, int index, int size, DWORD* out)
{
    // The whole value must lie inside: with 6 extra bytes, a 4-byte read works at index 2 and
    // fails at 3.
    if (index < 0 || (size_t)index + (size_t)size > extra.size())
        return false;
    // The lowest byte comes first: the bytes 0x34, 0x12 give 0x12, then 0x1234.
    DWORD value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | extra[(size_t)index + (size_t)i];
    *out = value;
    return true;
}

}  // namespace

LONG WINAPI GetClassLong(HWND hwnd, int index)
{
    const Window* w = FindWindowRecord(hwnd);
    if (!w)
        return 0;
    switch (index) {
    case GCL_WNDPROC:
        return ProcToken(w->cls->wc.lpfnWndProc);
    default: {
        DWORD value = 0;
        return ReadExtra(w->cls->extra, index, 4, &value) ? (LONG)value : 0;
    }
    }
}

WORD WINAPI GetClassWord(HWND hwnd, int index)
{
    const Window* w = FindWindowRecord(hwnd);
    if (!w)
        return 0;
    const WNDCLASS& wc = w->cls->wc;
    switch (index) {
    case GCW_HBRBACKGROUND:
        return wc.hbrBackground;
    case GCW_HCURSOR:
        return wc.hCursor;
    case GCW_HICON:
        return wc.hIcon;
    case GCW_HMODULE:
        return wc.hInstance;
    case GCW_CBWNDEXTRA:
        return (WORD)wc.cbWndExtra;
    case GCW_CBCLSEXTRA:
        return (WORD)wc.cbClsExtra;
    case GCW_STYLE:
        return wc.style;
    case GCW_ATOM:
        return w->cls->atom;
    default: {
        DWORD value = 0;
        return ReadExtra(w->cls->extra, index, 2, &value) ? (WORD)value : 0;
    }
    }
}
