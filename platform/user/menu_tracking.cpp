#include "menu_tracking.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "frame.h"
#include "input.h"
#include "menubar.h"
#include "menus.h"
#include "metrics.h"
#include "user_state.h"

namespace win16::user {

namespace {

const int kItemHeight = metrics::kCharHeight;
const char* const kAccelSeparator = "\t";

std::string ShownText(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        out.push_back(text[i]);
    }
    return out;
}

char Mnemonic(const std::string& text)
{
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '&' && text[i + 1] != '&')
            return (char)std::tolower((unsigned char)text[i + 1]);
        if (text[i] == '&')
            ++i;
    }
    return 0;
}

bool IsNavigationKey(WPARAM vkey)
{
    switch (vkey) {
    case VK_ESCAPE: case VK_RETURN: case VK_MENU: case VK_F10:
    case VK_UP: case VK_DOWN: case VK_LEFT: case VK_RIGHT:
        return true;
    default:
        return false;
    }
}

bool Selectable(const MenuItem& item) { return !(item.flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED)); }

// ---- The popup window, class "#32768" ----

LRESULT CALLBACK PopupProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        const HMENU menu = (HMENU)GetWindowWord(hwnd, 0);
        if (const Menu* m = FindMenu(menu)) {
            RECT client;
            GetClientRect(hwnd, &client);
            int y = 0;
            for (const MenuItem& item : m->items) {
                RECT row{0, (SHORT)y, client.right, (SHORT)(y + kItemHeight)};
                if (item.flags & MF_SEPARATOR) {
                    const std::string line((size_t)std::max(0, client.right / metrics::kCharWidth), '-');
                    DrawText(hdc, line.c_str(), -1, &row, DT_SINGLELINE | DT_NOPREFIX);
                } else {
                    // A grayed item shows in the grey of disabled things.
                    SetTextColor(hdc, GetSysColor((item.flags & MF_GRAYED) ? COLOR_GRAYTEXT : COLOR_MENUTEXT));
                    if (item.flags & MF_CHECKED)
                        DrawText(hdc, "*", 1, &row, DT_SINGLELINE | DT_NOPREFIX);
                    row.left = 2 * metrics::kCharWidth;
                    const size_t tab = item.text.find(kAccelSeparator);
                    const std::string label = item.text.substr(0, tab);
                    DrawText(hdc, label.c_str(), -1, &row, DT_SINGLELINE);
                    if (tab != std::string::npos) {
                        row.right = (SHORT)(row.right - metrics::kCharWidth);
                        const std::string accel = item.text.substr(tab + 1);
                        DrawText(hdc, accel.c_str(), -1, &row, DT_SINGLELINE | DT_RIGHT | DT_NOPREFIX);
                    }
                }
                y += kItemHeight;
            }
        }
        EndPaint(hwnd, &ps);
        return 0;
    }
    if (message == WM_MOUSEACTIVATE)
        return 3;  // MA_NOACTIVATE
    return DefWindowProc(hwnd, message, wParam, lParam);
}

bool PopupClass()
{
    WNDCLASS wc{};
    if (GetClassInfo(0, metrics::kMenuClass, &wc))
        return true;
    wc.style = CS_GLOBALCLASS | CS_SAVEBITS;
    wc.lpfnWndProc = PopupProc;
    wc.cbWndExtra = 2;
    wc.hbrBackground = COLOR_MENU + 1;
    wc.lpszClassName = metrics::kMenuClass;
    return RegisterClass(&wc) != 0;
}

// ---- The loop ----

// The timer that opens a cascading popup under a resting mouse.
const UINT kCascadeTimer = 0xFFFD;

SIZE PopupSize(const Menu& menu)
{
    size_t widest = 0;
    for (const MenuItem& item : menu.items) {
        const size_t tab = item.text.find(kAccelSeparator);
        size_t width = ShownText(item.text.substr(0, tab)).size();
        if (tab != std::string::npos)
            width += 2 + item.text.size() - tab - 1;
        widest = std::max(widest, width);
    }
    return SIZE{(SHORT)((int)(widest + 4) * metrics::kCharWidth + 2 * metrics::kBorder),
                (SHORT)((int)menu.items.size() * kItemHeight + 2 * metrics::kBorder)};
}

// An open popup window, innermost last, and its highlighted item.
struct Level {
    HMENU menu = 0;
    HWND window = 0;
    int index = -1;
};

// Where a screen point lies among the open popups: a level and an item of
// it (-1 for its border), or level -1 for none.
struct ItemPlace {
    int level = -1;
    int index = -1;
};

class MenuLoop {
public:
    MenuLoop(HWND owner, HMENU bar, bool systemMenu) : m_owner(owner), m_bar(bar), m_system(systemMenu) {}

    // The bar's items in screen coordinates; a system menu is one item, its box.
    void Layout(const RECT& sysBox)
    {
        m_barItems.clear();
        const POINT origin = WindowOrigin(*FindWindowRecord(m_owner));
        if (m_system) {
            m_barItems.push_back(sysBox);
            return;
        }
        for (const MenuBarItem& item : MenuBarLayout(m_owner)) {
            RECT rc = item.rect;
            OffsetRect(&rc, origin.x, origin.y);
            m_barItems.push_back(rc);
        }
    }

    void Run(POINT start, bool byMouse, char key)
    {
        // A letter that names no menu only beeps.
        const int named = key ? BarItemByMnemonic(key) : -1;
        if (key && named < 0) {
            MessageBeep(0);
            return;
        }
        SendMessage(m_owner, WM_INITMENU, m_bar, 0);
        if (byMouse) {
            const int index = BarItemAt(start);
            if (index >= 0)
                SelectBar(index, true, true);
            m_buttonDown = true;
        } else if (key) {
            SelectBar(named, false, true);
        } else {
            SelectBar(0, false, false);
        }
        SetCapture(m_owner);
        Loop();
    }

    // TrackPopupMenu: one popup at a point, no bar.
    void RunPopup(HMENU popup, POINT where, int align)
    {
        SendMessage(m_owner, WM_INITMENU, popup, 0);
        // align: 0 the left edge at where.x, 1 centred on it, 2 the right edge at it.
        OpenLevel(popup, 0, [where, align](SIZE size) {
            const int left = align == 1 ? where.x - size.cx / 2 : align == 2 ? where.x - size.cx : where.x;
            return POINT{(SHORT)left, (SHORT)Below(where.y, where.y, size)};
        });
        if (m_levels.empty()) {
            End(nullptr);
            return;
        }
        m_justOpened = GetAsyncKeyState(VK_LBUTTON) < 0 || GetAsyncKeyState(VK_RBUTTON) < 0;
        SetCapture(m_owner);
        Loop();
    }

private:
    int BarItemAt(POINT pt) const
    {
        for (size_t i = 0; i < m_barItems.size(); ++i)
            if (PtInRect(&m_barItems[i], pt))
                return (int)i;
        return -1;
    }

    int BarItemByMnemonic(char key) const
    {
        if (m_system)
            return key == ' ' ? 0 : -1;
        const Menu* bar = FindMenu(m_bar);
        if (!bar)
            return -1;
        for (size_t i = 0; i < bar->items.size(); ++i) {
            // '-' names a maximised MDI child's system menu, the bitmap
            // popup merged into its frame's bar.
            const UINT flags = bar->items[i].flags;
            if (key == '-' ? (flags & MF_POPUP) && (flags & MF_BITMAP)
                           : Mnemonic(bar->items[i].text) == std::tolower((unsigned char)key))
                return (int)i;
        }
        return -1;
    }

    // The popup of the selected bar item (the system menu itself for a system menu).
    HMENU PopupOf(int index) const
    {
        if (m_system)
            return m_bar;
        const Menu* bar = FindMenu(m_bar);
        if (!bar || index < 0 || (size_t)index >= bar->items.size())
            return 0;
        return bar->items[(size_t)index].popup;
    }

    int Innermost() const { return (int)m_levels.size() - 1; }

    const MenuItem* ItemOf(int level, int index) const
    {
        if (level < 0 || level > Innermost())
            return nullptr;
        const Menu* menu = FindMenu(m_levels[(size_t)level].menu);
        if (!menu || index < 0 || (size_t)index >= menu->items.size())
            return nullptr;
        return &menu->items[(size_t)index];
    }

    // The highlighted item of a level opens a popup of its own.
    bool HighlightOpensPopup(int level) const
    {
        const MenuItem* item = level >= 0 ? ItemOf(level, m_levels[(size_t)level].index) : nullptr;
        return item && (item->flags & MF_POPUP) && Selectable(*item);
    }

    void SelectBar(int index, bool mouse, bool open)
    {
        CloseLevels(0);
        m_barIndex = index;
        const Menu* bar = FindMenu(m_bar);
        if (!m_system && bar && (size_t)index < bar->items.size()) {
            const MenuItem& item = bar->items[(size_t)index];
            UINT flags = (item.flags & ~MF_MOUSESELECT) | MF_HILITE | (mouse ? MF_MOUSESELECT : 0);
            SendMessage(m_owner, WM_MENUSELECT, item.popup ? item.popup : (WPARAM)item.id,
                        (LPARAM)(DWORD)MAKELONG(flags, m_bar));
        } else if (m_system) {
            SendMessage(m_owner, WM_MENUSELECT, m_bar,
                        (LPARAM)(DWORD)MAKELONG(MF_POPUP | MF_HILITE | MF_SYSMENU | (mouse ? MF_MOUSESELECT : 0), m_bar));
        }
        if (open)
            OpenPopup(index, !mouse);
    }

    // A popup's top: at below, or ending at above when it does not fit
    // below (an icon's menu opens above the icon).
    static int Below(int below, int above, SIZE size)
    {
        return below + size.cy > metrics::kScreenHeight ? std::max(0, above - size.cy) : below;
    }

    // The popup of a bar item, below it.
    void OpenPopup(int index, bool byKeyboard)
    {
        if (index < 0 || (size_t)index >= m_barItems.size())
            return;
        CloseLevels(0);
        const RECT under = m_barItems[(size_t)index];
        OpenLevel(PopupOf(index), m_system ? 0 : index, [under](SIZE size) {
            return POINT{under.left, (SHORT)Below(under.bottom, under.top, size)};
        });
        // Dropped from the keyboard, a menu shows its first item highlighted.
        if (byKeyboard && !m_levels.empty())
            MoveHighlight(1);
    }

    // The popup of a level's highlighted item, beside it: to the right of
    // its menu, or to the left where the screen ends.
    void OpenCascade(int level, bool byKeyboard)
    {
        KillTimer(m_owner, kCascadeTimer);
        if (!HighlightOpensPopup(level))
            return;
        CloseLevels((size_t)level + 1);
        const Level& parent = m_levels[(size_t)level];
        RECT rc;
        GetWindowRect(parent.window, &rc);
        const int row = rc.top + parent.index * kItemHeight;
        OpenLevel(ItemOf(level, parent.index)->popup, parent.index, [rc, row](SIZE size) {
            const int left = rc.right + size.cx <= metrics::kScreenWidth ? rc.right : std::max(0, rc.left - size.cx);
            const int top = std::max(0, std::min(row, metrics::kScreenHeight - size.cy));
            return POINT{(SHORT)left, (SHORT)top};
        });
        if (byKeyboard && Innermost() == level + 1)
            MoveHighlight(1);
    }

    // Opens a popup as the innermost level; index is the place of the item
    // that opens it in its menu. place gives the top-left for its size.
    template <class Place>
    void OpenLevel(HMENU popup, int index, Place place)
    {
        if (!popup || !FindMenu(popup) || !PopupClass())
            return;
        const bool systemPopup = m_system && m_levels.empty();
        SendMessage(m_owner, WM_INITMENUPOPUP, popup, (LPARAM)(DWORD)MAKELONG(index, systemPopup));
        const Menu* menu = FindMenu(popup);
        if (!menu || !IsWindow(m_owner))
            return;
        const SIZE size = PopupSize(*menu);
        const POINT at = place(size);
        const HWND window = CreateWindowEx(WS_EX_TOPMOST, metrics::kMenuClass, "", WS_POPUP | WS_BORDER, at.x, at.y,
                                           size.cx, size.cy, m_owner, 0, 0, nullptr);
        if (!window)
            return;
        SetWindowWord(window, 0, popup);
        m_levels.push_back(Level{popup, window, -1});
        ShowWindow(window, SW_SHOWNA);
        UpdateWindow(window);
    }

    // Closes the levels from 'from' on, the innermost first.
    void CloseLevels(size_t from)
    {
        while (m_levels.size() > from) {
            const HWND window = m_levels.back().window;
            m_levels.pop_back();
            DestroyWindow(window);
        }
    }

    ItemPlace ItemAt(POINT pt) const
    {
        for (int level = Innermost(); level >= 0; --level) {
            RECT rc;
            GetWindowRect(m_levels[(size_t)level].window, &rc);
            if (!PtInRect(&rc, pt))
                continue;
            const int index = (pt.y - rc.top - metrics::kBorder) / kItemHeight;
            return ItemPlace{level, ItemOf(level, index) && pt.y >= rc.top + metrics::kBorder ? index : -1};
        }
        return ItemPlace{};
    }

    // Highlighting an item closes the popups opened beyond its menu.
    void Highlight(int level, int index, bool mouse)
    {
        if (m_levels[(size_t)level].index == index)
            return;
        CloseLevels((size_t)level + 1);
        KillTimer(m_owner, kCascadeTimer);
        m_levels[(size_t)level].index = index;
        const MenuItem* item = ItemOf(level, index);
        if (!item)
            return;
        const UINT flags = (item->flags & ~MF_MOUSESELECT) | MF_HILITE | (mouse ? MF_MOUSESELECT : 0) |
                           (m_system ? MF_SYSMENU : 0);
        SendMessage(m_owner, WM_MENUSELECT, item->popup ? item->popup : (WPARAM)item->id,
                    (LPARAM)(DWORD)MAKELONG(flags, m_levels[(size_t)level].menu));
    }

    // Ends the loop; a chosen command goes to the owner.
    void End(const MenuItem* chosen)
    {
        KillTimer(m_owner, kCascadeTimer);
        CloseLevels(0);
        if (GetCapture() == m_owner)
            ReleaseCapture();
        m_done = true;
        if (!IsWindow(m_owner))
            return;
        SendMessage(m_owner, WM_MENUSELECT, 0, (LPARAM)(DWORD)MAKELONG(0xFFFF, 0));
        // A system command is sent, as the caption buttons send theirs.
        if (chosen) {
            if (m_system)
                SendMessage(m_owner, WM_SYSCOMMAND, (WPARAM)chosen->id, 0);
            else
                PostMessage(m_owner, WM_COMMAND, (WPARAM)chosen->id, 0);
        }
    }

    // A bar item that is a command itself (an MDI child's restore button) rather than a popup.
    const MenuItem* BarCommand(int index) const
    {
        const Menu* bar = FindMenu(m_bar);
        if (m_system || !bar || index < 0 || (size_t)index >= bar->items.size())
            return nullptr;
        const MenuItem& item = bar->items[(size_t)index];
        return !(item.flags & MF_POPUP) && Selectable(item) ? &item : nullptr;
    }

    void ChooseBarCommand(int index)
    {
        const MenuItem chosen = *BarCommand(index);
        End(&chosen);
    }

    // An item that opens a popup opens it and chooses nothing; a command
    // ends the loop.
    void Choose(int level, int index, bool mouse)
    {
        const MenuItem* item = ItemOf(level, index);
        if (item && Selectable(*item) && (item->flags & MF_POPUP)) {
            Highlight(level, index, mouse);
            if (Innermost() == level)
                OpenCascade(level, !mouse);
        } else if (item && Selectable(*item)) {
            const MenuItem chosen = *item;
            End(&chosen);
        } else {
            End(nullptr);
        }
    }

    void Mouse(const MSG& msg)
    {
        POINT pt = MakePointFromLong((DWORD)msg.lParam);
        ClientToScreen(m_owner, &pt);
        const int bar = BarItemAt(pt);
        const ItemPlace at = ItemAt(pt);
        switch (msg.message) {
        case WM_MOUSEMOVE:
            if (bar >= 0 && bar != m_barIndex && (m_buttonDown || !m_levels.empty())) {
                SelectBar(bar, true, true);
            } else if (at.index >= 0 && m_levels[(size_t)at.level].index != at.index) {
                Highlight(at.level, at.index, true);
                // Resting on an item that opens a popup opens it.
                if (HighlightOpensPopup(at.level))
                    SetTimer(m_owner, kCascadeTimer, metrics::kMenuCascadeDelay, nullptr);
            }
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
            m_buttonDown = true;
            if (bar >= 0 && bar == m_barIndex && !m_levels.empty()) {
                End(nullptr);
            } else if (bar >= 0) {
                SelectBar(bar, true, true);
            } else if (at.index >= 0) {
                // A press on an item that opens a popup opens it at once.
                Highlight(at.level, at.index, true);
                if (Innermost() == at.level)
                    OpenCascade(at.level, false);
            }
            break;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
            m_buttonDown = false;
            if (at.index >= 0)
                Choose(at.level, at.index, true);
            else if (bar >= 0 && bar == m_barIndex && BarCommand(bar))
                ChooseBarCommand(bar);
            else if (bar < 0 && !m_justOpened)
                End(nullptr);
            m_justOpened = false;
            break;
        default:
            break;
        }
    }

    // The timer of a resting mouse: the item it rests on opens its popup.
    void Rested()
    {
        KillTimer(m_owner, kCascadeTimer);
        if (Innermost() >= 0 && m_levels.back().index >= 0)
            OpenCascade(Innermost(), false);
    }

    // Moves the highlight in the innermost popup, over the separators.
    void MoveHighlight(int step)
    {
        const int level = Innermost();
        const Menu* menu = level >= 0 ? FindMenu(m_levels.back().menu) : nullptr;
        if (!menu || menu->items.empty())
            return;
        const int count = (int)menu->items.size();
        int index = m_levels.back().index;
        for (int tries = 0; tries < count; ++tries) {
            index = index < 0 ? (step > 0 ? 0 : count - 1) : (index + step + count) % count;
            if (!(menu->items[(size_t)index].flags & MF_SEPARATOR))
                break;
        }
        Highlight(level, index, false);
    }

    void Key(const MSG& msg)
    {
        const int inner = Innermost();
        if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
            const char c = (char)std::tolower((int)msg.wParam);
            if (const Menu* menu = inner >= 0 ? FindMenu(m_levels.back().menu) : nullptr) {
                for (size_t i = 0; i < menu->items.size(); ++i)
                    if (Mnemonic(menu->items[i].text) == c) {
                        Highlight(inner, (int)i, false);
                        Choose(inner, (int)i, false);
                        return;
                    }
            } else if (const int bar = BarItemByMnemonic(c); bar >= 0) {
                SelectBar(bar, false, true);
            }
            return;
        }
        if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN)
            return;
        const int count = (int)m_barItems.size();
        switch (msg.wParam) {
        case VK_ESCAPE:
            // A cascade closes back to its menu; the first popup back to the bar.
            if (inner > 0 || (inner == 0 && count > 0))
                CloseLevels((size_t)inner);
            else
                End(nullptr);
            break;
        case VK_MENU:
        case VK_F10:
            End(nullptr);
            break;
        case VK_RETURN:
            if (inner >= 0 && m_levels.back().index >= 0)
                Choose(inner, m_levels.back().index, false);
            else if (inner < 0 && BarCommand(m_barIndex))
                ChooseBarCommand(m_barIndex);
            else if (inner < 0)
                OpenPopup(m_barIndex, true);
            break;
        case VK_DOWN:
            if (inner < 0)
                OpenPopup(m_barIndex, true);
            else
                MoveHighlight(1);
            break;
        case VK_UP:
            MoveHighlight(-1);
            break;
        case VK_RIGHT:
            if (HighlightOpensPopup(inner)) {
                OpenCascade(inner, true);
                break;
            }
            [[fallthrough]];
        case VK_LEFT:
            if (msg.wParam == VK_LEFT && inner > 0) {
                CloseLevels((size_t)inner);
            } else if (count > 0) {
                const bool wasOpen = inner >= 0;
                SelectBar((m_barIndex + (msg.wParam == VK_RIGHT ? 1 : count - 1)) % count, false, wasOpen);
            }
            break;
        default:
            break;
        }
    }

    // The loop takes its input like any application; each message goes
    // through the WH_MSGFILTER hooks first, and the owner hears each time
    // the loop waits for input.
    void Loop()
    {
        while (!m_done) {
            if (!IsWindow(m_owner) || GetCapture() != m_owner) {
                End(nullptr);
                return;
            }
            MSG msg;
            if (!PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE | PM_NOYIELD)) {
                const HWND shown = m_levels.empty() ? 0 : m_levels.back().window;
                SendMessage(m_owner, WM_ENTERIDLE, MSGF_MENU, (LPARAM)(DWORD)MAKELONG(shown, 0));
                if (IsWindow(m_owner))
                    WaitMessage();
                continue;
            }
            if (msg.message == WM_QUIT) {
                End(nullptr);
                return;
            }
            const bool mouse = msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST;
            if (mouse && msg.message != WM_MOUSEMOVE && msg.hwnd == m_owner) {
                POINT pt = MakePointFromLong((DWORD)msg.lParam);
                ClientToScreen(m_owner, &pt);
                if (m_system && BarItemAt(pt) == 0 && (msg.message == WM_LBUTTONDOWN || msg.message == WM_LBUTTONDBLCLK) &&
                    ContinuesDoubleClick(m_owner, WM_LBUTTONDOWN, msg.time, msg.pt)) {
                    // The second press of a double-click on the system-menu
                    // box or the icon closes the menu and reaches the window
                    // as the double-click it is.
                    End(nullptr);
                    return;
                }
                if (BarItemAt(pt) < 0 && ItemAt(pt).level < 0 && msg.message != WM_LBUTTONUP &&
                    msg.message != WM_RBUTTONUP) {
                    // A press outside closes the menu and reaches the
                    // application as an ordinary message.
                    End(nullptr);
                    return;
                }
            }
            PeekMessage(&msg, 0, 0, 0, PM_REMOVE | PM_NOYIELD);
            if (CallMsgFilter(&msg, MSGF_MENU))
                continue;
            if (mouse) {
                Mouse(msg);
            } else if (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) {
                // Only keys the loop does not handle itself may be mnemonics.
                if (!IsNavigationKey(msg.wParam))
                    TranslateMessage(&msg);
                Key(msg);
            } else if (msg.message == WM_TIMER && msg.hwnd == m_owner && msg.wParam == kCascadeTimer) {
                Rested();
            } else {
                DispatchMessage(&msg);
            }
        }
    }

    HWND m_owner;
    HMENU m_bar;
    bool m_system;
    std::vector<RECT> m_barItems;
    int m_barIndex = -1;
    std::vector<Level> m_levels;
    bool m_buttonDown = false;
    // The release of the press that opened a popup menu does not close it.
    bool m_justOpened = false;
    bool m_done = false;
};

RECT SystemBox(HWND hwnd)
{
    const Window* w = FindWindowRecord(hwnd);
    const FrameParts parts = PartsOf(w->rect.right - w->rect.left, w->rect.bottom - w->rect.top, w->style, w->exStyle,
                                     HasMenuBar(w->style, w->idOrMenu), w->client);
    RECT box = (w->style & WS_MINIMIZE) ? RECT{0, 0, (SHORT)(w->rect.right - w->rect.left),
                                                (SHORT)(w->rect.bottom - w->rect.top)}
                                         : parts.sysMenu;
    const POINT origin = WindowOrigin(*w);
    OffsetRect(&box, origin.x, origin.y);
    return box;
}

}  // namespace

void TrackMenuWithMouse(HWND hwnd, int hit, POINT start)
{
    const Window* w = FindWindowRecord(hwnd);
    if (!w)
        return;
    const bool system = hit == HTSYSMENU;
    const HMENU menu = system ? SystemMenuOf(hwnd) : (HasMenuBar(w->style, w->idOrMenu) ? w->idOrMenu : 0);
    if (!menu || !FindMenu(menu))
        return;
    MenuLoop loop(hwnd, menu, system);
    loop.Layout(SystemBox(hwnd));
    loop.Run(start, true, 0);
}

void TrackMenuWithKeyboard(HWND hwnd, char key)
{
    const Window* w = FindWindowRecord(hwnd);
    if (!w)
        return;
    // A window without a menu bar, an icon (which shows none) or a space
    // after Alt opens its system menu.
    const bool system = !HasMenuBar(w->style, w->idOrMenu) || (w->style & WS_MINIMIZE) || key == ' ';
    const HMENU menu = system ? SystemMenuOf(hwnd) : w->idOrMenu;
    if (!menu || !FindMenu(menu))
        return;
    MenuLoop loop(hwnd, menu, system);
    loop.Layout(SystemBox(hwnd));
    loop.Run(POINT{0, 0}, false, key);
}

}  // namespace win16::user

BOOL WINAPI TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT FAR* rc)
{
    using namespace win16;
    using namespace win16::user;
    (void)reserved;
    (void)rc;
    if (!FindMenu(menu) || !FindWindowRecord(owner))
        return FALSE;
    const UINT TPM_CENTERALIGN = 0x0004, TPM_RIGHTALIGN = 0x0008;
    const int align = (flags & TPM_RIGHTALIGN) ? 2 : (flags & TPM_CENTERALIGN) ? 1 : 0;
    MenuLoop loop(owner, menu, false);
    loop.RunPopup(menu, POINT{(SHORT)x, (SHORT)y}, align);
    return TRUE;
}
