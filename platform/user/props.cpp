// Window properties, keyed by a string (held as a global atom) or an
// integer atom.
#include <algorithm>

#include "user_state.h"

using namespace win16;
using namespace win16::user;

namespace {

// The atom a property name stands for; 0 when a string name has no atom.
ATOM KeyOf(LPCSTR name)
{
    if (!name)
        return 0;
    if (IS_INTRESOURCE(name))
        return (ATOM)(std::uintptr_t)name;
    // Looks the name up without adding a reference, so reading a property leaves the atom's count
    // alone.
    return GlobalFindAtom(name);
}

// The pointer leads into w.props and holds until that vector changes. Atom 0 stands for no key and
// matches nothing.
Property* Find(Window& w, ATOM atom)
{
    if (!atom)
        return nullptr;
    auto at = std::find_if(w.props.begin(), w.props.end(), [&](const Property& p) { return p.atom == atom; });
    return at == w.props.end() ? nullptr : &*at;
}

}  // namespace

BOOL WINAPI SetProp(HWND hwnd, LPCSTR name, HANDLE data)
{
    Window* w = FindWindowRecord(hwnd);
    if (!w || !name)
        return FALSE;
    // Replacing the data keeps the entry's existing atom reference, so no second one is added.
    if (Property* existing = Find(*w, KeyOf(name))) {
        existing->data = data;
        return TRUE;
    }
    Property prop;
    if (IS_INTRESOURCE(name)) {
        prop.atom = (ATOM)(std::uintptr_t)name;
        if (!prop.atom)
            return FALSE;
    } else {
        prop.atom = GlobalAddAtom(name);
        if (!prop.atom)
            return FALSE;
        // Marks the reference just taken, which RemoveProp must give back. Integer atoms are not
        // counted and stay unmarked.
        prop.ownsAtom = true;
    }
    prop.data = data;
    w->props.push_back(prop);
    return TRUE;
}

HANDLE WINAPI GetProp(HWND hwnd, LPCSTR name)
{
    Window* w = FindWindowRecord(hwnd);
    if (!w)
        return 0;
    const Property* prop = Find(*w, KeyOf(name));
    return prop ? prop->data : 0;
}

HANDLE WINAPI RemoveProp(HWND hwnd, LPCSTR name)
{
    Window* w = FindWindowRecord(hwnd);
    if (!w)
        return 0;
    const Property* prop = Find(*w, KeyOf(name));
    if (!prop)
        return 0;
    // Copied because the erase below invalidates the pointer, while the atom and data are still
    // needed.
    const Property removed = *prop;
    std::erase_if(w->props, [&](const Property& p) { return p.atom == removed.atom; });
    // Balances the one GlobalAddAtom made when the entry was created.
    if (removed.ownsAtom)
        GlobalDeleteAtom(removed.atom);
    return removed.data;
}
