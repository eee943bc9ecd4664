// The host's view of the window tree.
#include <cstdio>

#include "desktop/windows.h"
#include "user_state.h"

using namespace win16;
using namespace win16::user;

namespace {

desktop::WindowInfo Describe(const Window& w)
{
    desktop::WindowInfo info;
    info.hwnd = w.hwnd;
    info.className = w.cls ? w.cls->name : std::string();
    info.text = w.text;
    info.style = w.style;
    info.exStyle = w.exStyle;
    info.rect = ScreenRect(w);
    info.client = ScreenClientRect(w);
    info.owner = w.owner;
    info.task = w.task;
    info.idOrMenu = w.idOrMenu;
    for (const Property& prop : w.props) {
        char name[256] = "";
        if (prop.atom >= 0xC000)
            GlobalGetAtomName(prop.atom, name, sizeof name);
        else
            std::snprintf(name, sizeof name, "#%u", (unsigned)prop.atom);
        info.properties.push_back({name, prop.data});
    }
    for (HWND child : w.children)
        info.children.push_back(Describe(*FindWindowRecord(child)));
    return info;
}

}  // namespace

namespace desktop {

WindowInfo WindowTree()
{
    const Window* root = FindWindowRecord(DesktopHandle());
    return root ? Describe(*root) : WindowInfo{};
}

}  // namespace desktop
