// A window's menu bar: which menu it shows and the room its items take.
#include "menubar.h"

#include <cstdint>

#include "frame.h"
#include "menus.h"
#include "metrics.h"
#include "user_state.h"

using namespace win16;
using namespace win16::user;

namespace win16::user {

std::vector<MenuBarItem> MenuBarLayout(HWND hwnd)
{
    std::vector<MenuBarItem> items;
    const Window* w = FindWindowRecord(hwnd);
    if (!w || !HasMenuBar(w->style, w->idOrMenu))
        return items;
    const FrameParts parts = PartsOf(w->rect.right - w->rect.left, w->rect.bottom - w->rect.top, w->style, w->exStyle,
                                     true, w->client);
    const int count = GetMenuItemCount(w->idOrMenu);
    int x = parts.menuBar.left;
    int rightAligned = count;  // the first MF_HELP item and those after it sit at the right end
    for (int i = 0; i < count; ++i) {
        const UINT state = GetMenuState(w->idOrMenu, (UINT)i, MF_BYPOSITION);
        if ((state & MF_HELP) && rightAligned == count)
            rightAligned = i;
        char raw[256];
        GetMenuString(w->idOrMenu, (UINT)i, raw, sizeof raw, MF_BYPOSITION);
        MenuBarItem item;
        for (const char* c = raw; *c; ++c) {
            if (*c == '&' && c[1])
                ++c;
            if (*c == '\t')
                break;
            item.text.push_back(*c);
        }
        // A bitmap item (a maximised MDI child's system-menu box or restore
        // button) is as wide as a caption button.
        const int width = (state & MF_BITMAP) ? metrics::kCaptionButtonWidth
                                              : ((int)item.text.size() + 2) * metrics::kCharWidth;
        if (state & MF_BITMAP) {
            const DWORD bitmap = FindMenu(w->idOrMenu)->items[(size_t)i].data;
            item.glyph = bitmap == (DWORD)(std::uintptr_t)kSystemBoxBitmap       ? MenuBarGlyph::SystemBox
                         : bitmap == (DWORD)(std::uintptr_t)kRestoreButtonBitmap ? MenuBarGlyph::RestoreButton
                                                                                 : MenuBarGlyph::None;
        }
        item.rect = RECT{(SHORT)x, parts.menuBar.top, (SHORT)(x + width), parts.menuBar.bottom};
        x += width;
        items.push_back(std::move(item));
    }
    if (rightAligned < count) {
        const int shift = parts.menuBar.right - x;
        for (int i = rightAligned; i < count && shift > 0; ++i)
            OffsetRect(&items[(size_t)i].rect, shift, 0);
    }
    return items;
}

}  // namespace win16::user

BOOL WINAPI SetMenu(HWND hwnd, HMENU menu)
{
    Window* w = FindWindowRecord(hwnd);
    if (!w || (w->style & WS_CHILD) || (menu && !IsMenu(menu)))
        return FALSE;
    w->idOrMenu = menu;
    // The frame is computed again; a hidden window draws nothing.
    SetWindowPos(hwnd, 0, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED |
                     (IsShowing(*w) ? 0 : SWP_NOREDRAW));
    return TRUE;
}

HMENU WINAPI GetMenu(HWND hwnd)
{
    const Window* w = FindWindowRecord(hwnd);
    return w ? w->idOrMenu : 0;
}

void WINAPI DrawMenuBar(HWND hwnd)
{
    const Window* w = FindWindowRecord(hwnd);
    if (!w || !HasMenuBar(w->style, w->idOrMenu))
        return;
    // The frame, menu bar included, is drawn again.
    SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}
