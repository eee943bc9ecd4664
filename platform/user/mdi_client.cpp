// The "MDIClient" window: it fills a frame's client area and keeps the
// frame's document windows. It creates and destroys them, activates them,
// lists them in the frame's Window menu, arranges them, and merges a
// maximised child into the frame.
#include <algorithm>
#include <cmath>

#include "controls/control_state.h"
#include "mdi.h"
#include "menubar.h"
#include "metrics.h"
#include "user_state.h"
#include "window_ops.h"

namespace win16::user {

namespace {

controls::ControlStates<MdiClient> g_clients;

SIZE ClientSize(HWND client)
{
    RECT rc;
    GetClientRect(client, &rc);
    return SIZE{rc.right, rc.bottom};
}

bool IsChildOf(const MdiClient& mdi, HWND child)
{
    return child && std::find(mdi.children.begin(), mdi.children.end(), child) != mdi.children.end();
}

// The client's children in z-order, top first, that a user can switch to.
std::vector<HWND> Switchable(HWND client, const MdiClient& mdi)
{
    std::vector<HWND> out;
    for (HWND h = GetWindow(client, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        if (IsChildOf(mdi, h) && IsWindowVisible(h) && IsWindowEnabled(h))
            out.push_back(h);
    return out;
}

// ---- The Window menu ----

void UnlistChildren(MdiClient& mdi)
{
    if (!mdi.windowMenu || !IsMenu(mdi.windowMenu) || mdi.listedAt < 0) {
        mdi.listedAt = -1;
        mdi.listed = 0;
        return;
    }
    for (int i = 0; i < mdi.listed && mdi.listedAt < GetMenuItemCount(mdi.windowMenu); ++i)
        DeleteMenu(mdi.windowMenu, (UINT)mdi.listedAt, MF_BYPOSITION);
    mdi.listedAt = -1;
    mdi.listed = 0;
}

void ListChildren(MdiClient& mdi)
{
    UnlistChildren(mdi);
    if (!mdi.windowMenu || !IsMenu(mdi.windowMenu) || mdi.children.empty())
        return;
    mdi.listedAt = GetMenuItemCount(mdi.windowMenu);
    AppendMenu(mdi.windowMenu, MF_SEPARATOR, 0, nullptr);
    mdi.listed = 1;
    const int shown = std::min((int)mdi.children.size(), metrics::kMdiWindowMenuChildren);
    for (int i = 0; i < shown; ++i) {
        char title[metrics::kMaxWindowText + 1];
        GetWindowText(mdi.children[(size_t)i], title, sizeof title);
        const std::string text = "&" + std::to_string(i + 1) + " " + title;
        const UINT check = mdi.children[(size_t)i] == mdi.active ? MF_CHECKED : MF_UNCHECKED;
        AppendMenu(mdi.windowMenu, MF_STRING | check, mdi.firstChildId + (UINT)i, text.c_str());
        ++mdi.listed;
    }
    if ((int)mdi.children.size() > metrics::kMdiWindowMenuChildren) {
        AppendMenu(mdi.windowMenu, MF_STRING, mdi.firstChildId + (UINT)metrics::kMdiWindowMenuChildren,
                   "&More Windows...");
        ++mdi.listed;
    }
}

// ---- Merging a maximised child into the frame ----

void RetitleFrame(const MdiClient& mdi)
{
    // The frame's procedure hears its own title; DefFrameProc adds the child's.
    if (IsWindow(mdi.frame))
        SetWindowText(mdi.frame, mdi.frameTitle.c_str());
}

void Unmerge(MdiClient& mdi)
{
    const HWND child = mdi.maximized;
    if (!child)
        return;
    mdi.maximized = 0;
    const HMENU menu = mdi.mergedMenu;
    mdi.mergedMenu = 0;
    if (menu && IsMenu(menu)) {
        // Removed, not deleted: the system menu stays the child's.
        if (GetMenuItemCount(menu) > 0 && GetSubMenu(menu, 0) == GetSystemMenu(child, FALSE))
            RemoveMenu(menu, 0, MF_BYPOSITION);
        RemoveMenu(menu, SC_RESTORE, MF_BYCOMMAND);
        DrawMenuBar(mdi.frame);
    }
    RetitleFrame(mdi);
}

void Merge(MdiClient& mdi, HWND child)
{
    if (mdi.maximized == child)
        return;
    Unmerge(mdi);
    mdi.maximized = child;
    const HMENU menu = GetMenu(mdi.frame);
    const HMENU sysMenu = GetSystemMenu(child, FALSE);
    if (menu && sysMenu) {
        InsertMenu(menu, 0, MF_BYPOSITION | MF_POPUP | MF_BITMAP, (UINT)sysMenu, kSystemBoxBitmap);
        AppendMenu(menu, MF_HELP | MF_BITMAP, SC_RESTORE, kRestoreButtonBitmap);
        mdi.mergedMenu = menu;
        DrawMenuBar(mdi.frame);
    }
    RetitleFrame(mdi);
}

// An MDI child's system menu: closed with Ctrl+F4, and the next child with Ctrl+F6.
void MakeChildSystemMenu(HWND child)
{
    const HMENU menu = GetSystemMenu(child, FALSE);
    if (!menu)
        return;
    ModifyMenu(menu, SC_CLOSE, MF_BYCOMMAND | MF_STRING, SC_CLOSE, "&Close\tCtrl+F4");
    DeleteMenu(menu, SC_TASKLIST, MF_BYCOMMAND);
    AppendMenu(menu, MF_STRING, SC_NEXTWINDOW, "Nex&t\tCtrl+F6");
}

// ---- Placement ----

// Where the next child created with CW_USEDEFAULT goes: each one step below
// and right of the last, starting again at the top left when it would not fit.
RECT DefaultPlacement(HWND client, MdiClient& mdi, const MDICREATESTRUCT& mcs)
{
    const SIZE area = ClientSize(client);
    const int cx = mcs.cx == CW_USEDEFAULT ? area.cx * 3 / 4 : mcs.cx;
    const int cy = mcs.cx == CW_USEDEFAULT ? area.cy * 3 / 4 : mcs.cy;
    int x = mcs.x, y = mcs.y;
    if (mcs.x == CW_USEDEFAULT) {
        const int slots = std::max(1, (area.cy - cy) / metrics::kMdiCascadeStep + 1);
        const int n = mdi.defaultPlacements++ % slots;
        x = y = n * metrics::kMdiCascadeStep;
    }
    return RECT{(SHORT)x, (SHORT)y, (SHORT)(x + cx), (SHORT)(y + cy)};
}

// The area that arranged windows share: the client area above the row of icons.
SIZE ArrangeArea(HWND client, const MdiClient& mdi)
{
    SIZE area = ClientSize(client);
    if (std::any_of(mdi.children.begin(), mdi.children.end(), [](HWND h) { return IsIconic(h) && IsWindowVisible(h); }))
        area.cy = (SHORT)std::max(0, area.cy - metrics::kIconSpacingY);
    return area;
}

// The children that cascade and tile move: shown and not minimised, bottom
// of the z-order first.
std::vector<HWND> Arrangeable(HWND client, const MdiClient& mdi, bool skipDisabled)
{
    std::vector<HWND> out;
    for (HWND h = GetWindow(client, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        if (IsChildOf(mdi, h) && IsWindowVisible(h) && !IsIconic(h) && (!skipDisabled || IsWindowEnabled(h)))
            out.push_back(h);
    std::reverse(out.begin(), out.end());
    return out;
}

void Place(HWND child, int x, int y, int cx, int cy)
{
    SetWindowPos(child, 0, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Cascade(HWND client, MdiClient& mdi, WPARAM how)
{
    if (mdi.maximized)
        ShowWindow(mdi.maximized, SW_SHOWNORMAL);
    ArrangeIconicWindows(client);
    const std::vector<HWND> children = Arrangeable(client, mdi, (how & MDITILE_SKIPDISABLED) != 0);
    if (children.empty())
        return;
    const SIZE area = ArrangeArea(client, mdi);
    const int step = metrics::kMdiCascadeStep;
    // As many steps as leave each window at least half the area.
    const int slots = std::max(1, std::min((int)children.size(), (area.cy / 2) / step + 1));
    const int cx = area.cx - step * (slots - 1);
    const int cy = area.cy - step * (slots - 1);
    for (size_t i = 0; i < children.size(); ++i) {
        const int n = (int)i % slots;
        Place(children[i], n * step, n * step, cx, cy);
    }
}

// Tiling splits the area into groups (columns when vertical, rows when
// horizontal), about as many as the square root of the count, the last
// groups taking one window more when they do not divide evenly.
void Tile(HWND client, MdiClient& mdi, WPARAM how)
{
    if (mdi.maximized)
        ShowWindow(mdi.maximized, SW_SHOWNORMAL);
    ArrangeIconicWindows(client);
    std::vector<HWND> children = Arrangeable(client, mdi, (how & MDITILE_SKIPDISABLED) != 0);
    if (children.empty())
        return;
    // The top of the z-order takes the first place.
    std::reverse(children.begin(), children.end());
    const SIZE area = ArrangeArea(client, mdi);
    const int count = (int)children.size();
    const int groups = count <= 3 ? count : (int)std::ceil(std::sqrt((double)count));
    const bool horizontal = (how & MDITILE_HORIZONTAL) != 0;
    const int across = horizontal ? area.cy : area.cx;
    const int along = horizontal ? area.cx : area.cy;
    size_t next = 0;
    for (int g = 0; g < groups; ++g) {
        const int inGroup = count / groups + (g >= groups - count % groups ? 1 : 0);
        const int from = across * g / groups, to = across * (g + 1) / groups;
        for (int k = 0; k < inGroup; ++k) {
            const int start = along * k / inGroup, end = along * (k + 1) / inGroup;
            if (horizontal)
                Place(children[next++], start, from, end - start, to - from);
            else
                Place(children[next++], from, start, to - from, end - start);
        }
    }
}

// ---- Creating and destroying children ----

HWND CreateChild(HWND client, const MDICREATESTRUCT* mcs)
{
    MdiClient* mdi = FindMdiClient(client);
    if (!mdi || !mcs)
        return 0;
    // A new child is maximised when the active one is.
    const bool maximize = (mcs->style & WS_MAXIMIZE) || (mdi->maximized && !(mcs->style & WS_MINIMIZE));
    const bool minimize = (mcs->style & WS_MINIMIZE) != 0;
    const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | WS_SYSMENU | WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX |
                        WS_MAXIMIZEBOX | WS_VISIBLE | (mcs->style & (WS_HSCROLL | WS_VSCROLL | WS_DISABLED));
    const RECT rc = DefaultPlacement(client, *mdi, *mcs);
    const UINT id = mdi->firstChildId + (UINT)mdi->children.size();
    const HWND child = CreateWindowEx(WS_EX_NOPARENTNOTIFY, mcs->szClass, mcs->szTitle, style, rc.left, rc.top,
                                      rc.right - rc.left, rc.bottom - rc.top, client, (HMENU)id, mcs->hOwner,
                                      (void FAR*)mcs);
    if (!child || !(mdi = FindMdiClient(client)))
        return 0;
    MakeChildSystemMenu(child);
    mdi->children.push_back(child);
    ListChildren(*mdi);
    MdiActivate(client, child);
    if (IsWindow(child) && maximize)
        ShowWindow(child, SW_SHOWMAXIMIZED);
    else if (IsWindow(child) && minimize)
        ShowWindow(child, SW_SHOWMINNOACTIVE);
    return IsWindow(child) ? child : 0;
}

void DestroyChild(HWND client, HWND child)
{
    MdiClient* mdi = FindMdiClient(client);
    if (!mdi || !IsChildOf(*mdi, child))
        return;
    MdiForgetChild(client, child);
    DestroyWindow(child);
}

// ---- Switching ----

void Next(HWND client, MdiClient& mdi, HWND from, bool previous)
{
    if (!from)
        from = mdi.active;
    const std::vector<HWND> order = Switchable(client, mdi);
    if (order.size() < 2 || !IsChildOf(mdi, from))
        return;
    // Next: the child below this one, and this one goes to the bottom;
    // previous: the child at the bottom comes up.
    HWND target = order.back();
    if (!previous) {
        auto it = std::find(order.begin(), order.end(), from);
        target = (it == order.end() || it + 1 == order.end()) ? order.front() : *(it + 1);
    }
    if (target == from)
        return;
    MdiActivate(client, target);
    if (!previous && IsWindow(from))
        SetWindowPos(from, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

LRESULT SetFrameMenu(MdiClient& mdi, WPARAM refresh, LPARAM lParam)
{
    const HMENU old = GetMenu(mdi.frame);
    if (refresh) {
        ListChildren(mdi);
        return old;
    }
    const HMENU frameMenu = (HMENU)LOWORD((DWORD)lParam);
    const HMENU windowMenu = (HMENU)HIWORD((DWORD)lParam);
    const HWND maximized = mdi.maximized;
    UnlistChildren(mdi);
    Unmerge(mdi);
    if (frameMenu && frameMenu != old)
        SetMenu(mdi.frame, frameMenu);
    if (windowMenu)
        mdi.windowMenu = windowMenu;
    if (maximized && IsWindow(maximized))
        Merge(mdi, maximized);
    ListChildren(mdi);
    return old;
}

LRESULT CALLBACK MdiClientProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    MdiClient* mdi = FindMdiClient(hwnd);
    switch (message) {
    case WM_NCCREATE: {
        const CREATESTRUCT* cs = (const CREATESTRUCT*)lParam;
        MdiClient& created = g_clients.Attach(hwnd);
        created.frame = GetParent(hwnd);
        if (cs && cs->lpCreateParams) {
            const CLIENTCREATESTRUCT* ccs = (const CLIENTCREATESTRUCT*)cs->lpCreateParams;
            created.windowMenu = ccs->hWindowMenu;
            created.firstChildId = ccs->idFirstChild;
        }
        char title[metrics::kMaxWindowText + 1];
        GetWindowText(created.frame, title, sizeof title);
        created.frameTitle = title;
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    case WM_NCDESTROY:
        g_clients.Detach(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    default:
        break;
    }
    if (!mdi)
        return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_DESTROY:
        // The frame's menu outlives the children whose menus it holds; the
        // children, going too, hand the activation to no one.
        Unmerge(*mdi);
        UnlistChildren(*mdi);
        mdi->children.clear();
        mdi->active = 0;
        return 0;
    case WM_MDICREATE:
        return (LRESULT)CreateChild(hwnd, (const MDICREATESTRUCT*)lParam);
    case WM_MDIDESTROY:
        DestroyChild(hwnd, (HWND)wParam);
        return 0;
    case WM_MDIACTIVATE:
        if (IsChildOf(*mdi, (HWND)wParam))
            MdiActivate(hwnd, (HWND)wParam);
        return 0;
    case WM_MDINEXT:
        Next(hwnd, *mdi, (HWND)wParam, lParam != 0);
        return 0;
    case WM_MDIGETACTIVE:
        return (LRESULT)(DWORD)MAKELONG(mdi->active, mdi->active && mdi->active == mdi->maximized ? 1 : 0);
    case WM_MDIMAXIMIZE:
        if (IsChildOf(*mdi, (HWND)wParam))
            ShowWindow((HWND)wParam, SW_SHOWMAXIMIZED);
        return 0;
    case WM_MDIRESTORE:
        if (IsChildOf(*mdi, (HWND)wParam))
            ShowWindow((HWND)wParam, SW_RESTORE);
        return 0;
    case WM_MDICASCADE:
        Cascade(hwnd, *mdi, wParam);
        return 0;
    case WM_MDITILE:
        Tile(hwnd, *mdi, wParam);
        return 0;
    case WM_MDIICONARRANGE:
        ArrangeIconicWindows(hwnd);
        return 0;
    case WM_MDISETMENU:
        return SetFrameMenu(*mdi, wParam, lParam);
    case WM_SIZE:
        // A maximised child keeps filling the client area.
        if (mdi->maximized && IsWindow(mdi->maximized)) {
            const MINMAXINFO info = AskMinMaxInfo(mdi->maximized);
            SetWindowPos(mdi->maximized, 0, info.ptMaxPosition.x, info.ptMaxPosition.y, info.ptMaxSize.x,
                         info.ptMaxSize.y, SWP_NOZORDER | SWP_NOACTIVATE);
        }
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_SETFOCUS:
        // The focus belongs to the active child, unless it is an icon.
        if (mdi->active && IsWindow(mdi->active) && !IsIconic(mdi->active))
            SetFocus(mdi->active);
        return 0;
    case WM_NCACTIVATE:
        // The active child's caption shows the frame's activation.
        if (mdi->active && IsWindow(mdi->active))
            SendMessage(mdi->active, WM_NCACTIVATE, wParam, lParam);
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_ERASEBKGND: {
        RECT rc;
        GetClientRect(hwnd, &rc);
        FillRect((HDC)wParam, &rc, (HBRUSH)(COLOR_APPWORKSPACE + 1));
        return 1;
    }
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

const bool g_registered = (controls::RegisterControlClass(metrics::kMdiClientClass, MdiClientProc, 0, 0), true);

}  // namespace

MdiClient* FindMdiClient(HWND client) { return g_clients.Find(client); }

MdiClient* MdiClientOfChild(HWND child, HWND* client)
{
    const HWND parent = GetParent(child);
    MdiClient* mdi = parent ? FindMdiClient(parent) : nullptr;
    if (client)
        *client = mdi ? parent : 0;
    return mdi && IsChildOf(*mdi, child) ? mdi : nullptr;
}

void MdiActivate(HWND client, HWND child)
{
    MdiClient* mdi = FindMdiClient(client);
    if (!mdi || mdi->active == child)
        return;
    const HWND old = mdi->active;
    const bool passMaximized = old && old == mdi->maximized && child && !IsIconic(child);
    // The maximised state passes from the old child to the new one.
    if (passMaximized)
        ShowWindow(old, SW_SHOWNOACTIVATE);
    if (!(mdi = FindMdiClient(client)))
        return;
    mdi->active = child;
    const LPARAM both = (LPARAM)(DWORD)MAKELONG(child, old);
    if (old && IsWindow(old)) {
        SendMessage(old, WM_NCACTIVATE, FALSE, 0);
        SendMessage(old, WM_MDIACTIVATE, FALSE, both);
    }
    if (!(mdi = FindMdiClient(client)) || mdi->active != child)
        return;
    ListChildren(*mdi);
    if (!child || !IsWindow(child)) {
        // With no child left the focus stays in the frame, on the client.
        if (GetFocus() && (GetFocus() == old || IsChild(client, GetFocus()) || !IsWindow(GetFocus())))
            SetFocus(client);
        return;
    }
    if (GetWindow(client, GW_CHILD) != child)
        SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    const bool frameActive = GetActiveWindow() == mdi->frame;
    SendMessage(child, WM_NCACTIVATE, frameActive, 0);
    SendMessage(child, WM_MDIACTIVATE, TRUE, both);
    if (passMaximized && IsWindow(child))
        ShowWindow(child, SW_SHOWMAXIMIZED);
    if (frameActive && IsWindow(child))
        SetFocus(IsIconic(child) ? client : child);
}

void MdiChildSized(HWND client, HWND child, WPARAM kind)
{
    MdiClient* mdi = FindMdiClient(client);
    if (!mdi || !IsChildOf(*mdi, child))
        return;
    if (kind == SIZE_MAXIMIZED)
        Merge(*mdi, child);
    else if (mdi->maximized == child)
        Unmerge(*mdi);
}

void MdiChildRetitled(HWND client, HWND child)
{
    MdiClient* mdi = FindMdiClient(client);
    if (!mdi || !IsChildOf(*mdi, child))
        return;
    ListChildren(*mdi);
    if (mdi->maximized == child)
        RetitleFrame(*mdi);
}

void MdiForgetChild(HWND client, HWND child)
{
    MdiClient* mdi = FindMdiClient(client);
    if (!mdi || !IsChildOf(*mdi, child))
        return;
    if (mdi->active == child) {
        const std::vector<HWND> order = Switchable(client, *mdi);
        HWND next = 0;
        for (HWND h : order)
            if (h != child) {
                next = h;
                break;
            }
        MdiActivate(client, next);
        if (!(mdi = FindMdiClient(client)))
            return;
    }
    if (mdi->maximized == child)
        Unmerge(*mdi);
    auto it = std::find(mdi->children.begin(), mdi->children.end(), child);
    if (it == mdi->children.end())
        return;
    it = mdi->children.erase(it);
    // The children after it move up one id, so that the list stays in order.
    for (; it != mdi->children.end(); ++it)
        SetWindowWord(*it, GWW_ID, (WORD)(mdi->firstChildId + (UINT)(it - mdi->children.begin())));
    ListChildren(*mdi);
}

std::string MdiFrameCaption(const MdiClient& mdi, const std::string& title)
{
    if (!mdi.maximized || !IsWindow(mdi.maximized))
        return title;
    char child[metrics::kMaxWindowText + 1];
    GetWindowText(mdi.maximized, child, sizeof child);
    return title + " - [" + child + "]";
}

HWND MdiChildOfCommand(const MdiClient& mdi, UINT id)
{
    if (id < mdi.firstChildId || IsMoreWindowsCommand(mdi, id))
        return 0;
    const UINT index = id - mdi.firstChildId;
    return index < mdi.children.size() && (int)index < metrics::kMdiWindowMenuChildren ? mdi.children[index] : 0;
}

bool IsMoreWindowsCommand(const MdiClient& mdi, UINT id)
{
    return (int)mdi.children.size() > metrics::kMdiWindowMenuChildren &&
           id == mdi.firstChildId + (UINT)metrics::kMdiWindowMenuChildren;
}

}  // namespace win16::user

using namespace win16::user;

UINT WINAPI ArrangeIconicWindows(HWND hwnd)
{
    const win16::user::Window* parent = FindWindowRecord(hwnd);
    if (!parent)
        return 0;
    std::vector<HWND> icons;
    for (HWND h : parent->children) {
        const win16::user::Window* w = FindWindowRecord(h);
        if (w && (w->style & WS_MINIMIZE) && (w->style & WS_VISIBLE))
            icons.push_back(h);
    }
    // Bottom of the z-order first, so the order of the row stays that of the icons.
    std::reverse(icons.begin(), icons.end());
    const int width = parent->client.right - parent->client.left;
    const int perRow = std::max(1, width / win16::metrics::kIconSpacingX);
    for (size_t i = 0; i < icons.size(); ++i) {
        const win16::user::Window* again = FindWindowRecord(hwnd);
        if (!again)
            break;
        // Rows fill from the bottom up.
        RECT slot = IconSlot(*again, (int)i % perRow);
        OffsetRect(&slot, 0, -((int)i / perRow) * win16::metrics::kIconSpacingY);
        SetWindowPos(icons[i], 0, slot.left, slot.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The height of a row of icons, as Windows answers.
    return icons.empty() ? 0 : (UINT)win16::metrics::kIconSpacingY;
}
