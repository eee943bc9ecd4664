// Creating and destroying windows, and their place among their siblings.
#include <algorithm>

#include "classes.h"
#include "gdi/gdi.h"
#include "hooks.h"
#include "menus.h"
#include "metrics.h"
#include "user_state.h"
#include "window_ops.h"

namespace win16::user {

bool IsTopmost(const Window& w) { return (w.exStyle & WS_EX_TOPMOST) != 0; }

// Also moves a window that is already linked. It is erased from the list before any position is
// looked up, so it cannot appear twice and no iterator goes stale. A parent without a record
// leaves everything as it was.
void LinkWindow(Window& w, HWND insertAfter)
{
    Window* parent = FindWindowRecord(w.parent);
    if (!parent)
        return;
    auto& list = parent->children;
    std::erase(list, w.hwnd);
    auto at = list.end();
    if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST) {
        // Top of the window's group: topmost windows stay above the others.
        at = list.begin();
        if (!IsTopmost(w))
            while (at != list.end() && IsTopmost(*FindWindowRecord(*at)))
                ++at;
    } else if (insertAfter == HWND_BOTTOM) {
        at = list.end();
        // The bottom for a topmost window is the end of the topmost group, just before the first
        // ordinary window.
        if (IsTopmost(w))
            at = std::find_if(list.begin(), list.end(), [](HWND h) { return !IsTopmost(*FindWindowRecord(h)); });
    } else {
        auto after = std::find(list.begin(), list.end(), insertAfter);
        // A sibling that is not in the list puts the window at the front.
        at = after == list.end() ? list.begin() : after + 1;
    }
    list.insert(at, w.hwnd);
    Reindex(*parent);
}

void UnlinkWindow(Window& w)
{
    if (Window* parent = FindWindowRecord(w.parent)) {
        std::erase(parent->children, w.hwnd);
        Reindex(*parent);
    }
    // In no list, it has no sibling.
    State()->links[State()->windows.IndexOf(w.hwnd)].below = 0;
}

// Rebuilds zIndex and the flat links from the children list, so it must run after each change of
// that list. For children A, B, C the parent's child becomes A, A's below is B, B's is C and C's
// is 0, with zIndex 0, 1 and 2.
void Reindex(Window& parent)
{
    UserState* state = State();
    const auto& list = parent.children;
    state->links[state->windows.IndexOf(parent.hwnd)].child = list.empty() ? 0 : list.front();
    for (size_t i = 0; i < list.size(); ++i) {
        FindWindowRecord(list[i])->zIndex = i;
        state->links[state->windows.IndexOf(list[i])].below = i + 1 < list.size() ? list[i + 1] : 0;
    }
}

void ForgetWindowResources(Window& w)
{
    for (const Property& prop : w.props)
        if (prop.ownsAtom)
            GlobalDeleteAtom(prop.atom);
    w.props.clear();
    gdi::ForgetDisplayList(&w.drawn);
    // The class pointer is cleared after the count drops, so a second call cannot count the window
    // off twice.
    if (w.cls)
        --w.cls->windows;
    w.cls = nullptr;
}

namespace {

// CW_USEDEFAULT in x decides for y too, and in cx for cy; the other value of the pair is then
// ignored. Only a window that is neither child nor popup gets real defaults, the rest get 0.
void Place(Window& w, int x, int y, int cx, int cy)
{
    const bool overlapped = !(w.style & (WS_CHILD | WS_POPUP));
    if (x == CW_USEDEFAULT) {
        if (overlapped) {
            // The counter's remainder steps the windows down a diagonal: the first lands at 0, the
            // second one step in, until the count wraps back to 0.
            const int n = State()->defaultPlacements++ % metrics::kDefaultPlacements;
            x = y = n * metrics::kDefaultPlacementStep;
        } else {
            x = y = 0;
        }
    }
    if (cx == CW_USEDEFAULT) {
        if (overlapped) {
            cx = metrics::kDefaultWidth;
            cy = metrics::kDefaultHeight;
        } else {
            cx = cy = 0;
        }
    }
    w.rect = RECT{(SHORT)x, (SHORT)y, (SHORT)(x + cx), (SHORT)(y + cy)};
}

void NotifyParent(Window& w, UINT event)
{
    if (!(w.style & WS_CHILD) || (w.exStyle & WS_EX_NOPARENTNOTIFY))
        return;
    // Built before anything is sent, because a handler may free w. The handle is in the low word,
    // the id in the high word; the DWORD cast keeps an id such as 0x8001 from spreading its sign
    // into a wider LPARAM.
    const LPARAM lParam = (LPARAM)(DWORD)MAKELONG(w.hwnd, w.idOrMenu);
    HWND parent = w.parent;
    // Each ancestor hears of it, up to the first top-level window.
    while (Window* p = FindWindowRecord(parent)) {
        if (p->hwnd == DesktopHandle())
            break;
        SendMessage(p->hwnd, WM_PARENTNOTIFY, event, lParam);
        // The handler may have destroyed this ancestor, so it is looked up again before its style
        // decides whether to climb on.
        p = FindWindowRecord(parent);
        if (!p || !(p->style & WS_CHILD) || (p->exStyle & WS_EX_NOPARENTNOTIFY))
            break;
        parent = p->parent;
    }
}

// WM_DESTROY to the window, then to its children.
void SendDestroy(HWND hwnd)
{
    SendMessage(hwnd, WM_DESTROY, 0, 0);
    Window* w = FindWindowRecord(hwnd);
    if (!w)
        return;
    // A copy, since WM_DESTROY handlers may change the list; each child is checked for a record
    // before its turn.
    const std::vector<HWND> children = w->children;
    for (HWND child : children)
        if (FindWindowRecord(child))
            SendDestroy(child);
}

// Children first, each with WM_NCDESTROY, then the window itself.
void FreeWindow(HWND hwnd)
{
    Window* w = FindWindowRecord(hwnd);
    if (!w)
        return;
    // Takes the front child each time instead of iterating: freeing a child unlinks it, and its
    // handlers may destroy other windows, this one included.
    while (!w->children.empty()) {
        FreeWindow(w->children.front());
        w = FindWindowRecord(hwnd);
        if (!w)
            return;
    }
    SendMessage(hwnd, WM_NCDESTROY, 0, 0);
    w = FindWindowRecord(hwnd);
    if (!w)
        return;
    UserState* state = State();
    KillWindowTimers(hwnd);
    if (state->focus == hwnd)
        state->focus = 0;
    if (state->active == hwnd)
        state->active = 0;
    if (state->capture == hwnd)
        state->capture = 0;
    // Messages posted for the window are dropped from the queues of all tasks, not just its own. A
    // slot is null until its task first needs a queue.
    for (auto& queue : state->queues)
        if (queue)
            std::erase_if(queue->posted, [&](const MSG& m) { return m.hwnd == hwnd; });
    // A top-level window's menu and its system-menu copy go with it.
    const HMENU menu = (w->style & WS_CHILD) ? 0 : w->idOrMenu;
    // These three steps need the record, so they come before Remove; w must not be used after it.
    // The menu handle was read earlier for the same reason.
    UnlinkWindow(*w);
    ForgetWindowResources(*w);
    SetUpdatePending(*w, false);
    state->windows.Remove(hwnd);
    ++state->windowsFreed;
    // A window that is gone has no links: GetWindow answers 0 from them.
    state->links[state->windows.IndexOf(hwnd)] = TreeLinks{};
    ForgetWindowMenus(hwnd);
    if (menu)
        DestroyMenu(menu);
}

}  // namespace

}  // namespace win16::user

using namespace win16;
using namespace win16::user;

HWND WINAPI CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int cx, int cy, HWND parent,
                         HMENU menuOrId, HINSTANCE h, void FAR* param)
{
    return CreateWindowEx(0, className, windowName, style, x, y, cx, cy, parent, menuOrId, h, param);
}

// The record is in the table and linked before any message goes out, so handlers can already find
// the window. Any of them may also destroy it: w is looked up again after the calls that can run
// one, and the result is 0 once the record is gone.
HWND WINAPI CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int cx,
                           int cy, HWND parent, HMENU menuOrId, HINSTANCE h, void FAR* param)
{
    UserState* state = State();
    if (!state)
        return 0;
    WindowClass* cls = FindClass(className, h);
    if (!cls)
        return 0;
    HWND parentHwnd = state->desktop;
    HWND owner = 0;
    if (style & WS_CHILD) {
        if (!FindWindowRecord(parent))
            return 0;
        parentHwnd = parent;
    } else if (parent) {
        if (!FindWindowRecord(parent))
            return 0;
        // For a window that is not a child, the parent argument names an owner, and that is always
        // a top-level window: given a button in a dialog box, the dialog box becomes the owner.
        owner = TopLevelOf(parent);
    }
    // A top-level window without a menu of its own gets its class's.
    if (!(style & WS_CHILD) && !menuOrId && cls->wc.lpszMenuName)
        menuOrId = LoadMenu(cls->wc.hInstance, cls->wc.lpszMenuName);
    auto record = std::make_unique<Window>();
    Window* w = record.get();
    w->cls = cls;
    w->parent = parentHwnd;
    w->owner = owner;
    w->task = CurrentTask();
    w->instance = h;
    w->proc = cls->wc.lpfnWndProc;
    // Built hidden, whatever the caller asked; ShowWindow at the end acts on WS_VISIBLE.
    w->style = style & ~WS_VISIBLE;
    w->exStyle = exStyle;
    w->idOrMenu = menuOrId;
    w->extra.assign((size_t)cls->wc.cbWndExtra, 0);
    Place(*w, x, y, cx, cy);
    w->normalRect = w->rect;
    const HWND hwnd = state->windows.Add(std::move(record));
    if (!hwnd)
        return 0;
    w->hwnd = hwnd;
    // Counted only once the table has taken the record; ForgetWindowResources counts it off again.
    ++cls->windows;
    // A new child goes to the bottom of its siblings, a new top-level window
    // to the top.
    LinkWindow(*w, (style & WS_CHILD) ? HWND_BOTTOM : HWND_TOP);

    CREATESTRUCT cs{};
    cs.lpCreateParams = param;
    cs.hInstance = h;
    cs.hMenu = menuOrId;
    cs.hwndParent = parent;
    // Place and size come from the record, so handlers see real numbers where the caller passed
    // CW_USEDEFAULT.
    cs.x = w->rect.left;
    cs.y = w->rect.top;
    cs.cx = (SHORT)(w->rect.right - w->rect.left);
    cs.cy = (SHORT)(w->rect.bottom - w->rect.top);
    cs.style = (LONG)style;
    cs.lpszName = windowName;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;

    // A CBT hook may refuse the window before it hears anything.
    CBT_CREATEWND cbt{&cs, (HWND)((style & WS_CHILD) ? HWND_BOTTOM : HWND_TOP)};
    if (CbtPrevents(HCBT_CREATEWND, hwnd, (LPARAM)&cbt)) {
        FreeWindow(hwnd);
        return 0;
    }
    if ((w = FindWindowRecord(hwnd)) == nullptr)
        return 0;

    if ((style & WS_THICKFRAME) || !(style & (WS_POPUP | WS_CHILD))) {
        const MINMAXINFO info = AskMinMaxInfo(hwnd);
        if ((w = FindWindowRecord(hwnd)) == nullptr)
            return 0;
        // Only the upper limit is applied here. With a width of 900 and a maximum of 640, right
        // becomes left + 640, and cs carries 640 into WM_NCCREATE and WM_CREATE.
        const SHORT newCx = std::min(cs.cx, info.ptMaxTrackSize.x);
        const SHORT newCy = std::min(cs.cy, info.ptMaxTrackSize.y);
        w->rect.right = (SHORT)(w->rect.left + newCx);
        w->rect.bottom = (SHORT)(w->rect.top + newCy);
        cs.cx = newCx;
        cs.cy = newCy;
    }
    // Zero from WM_NCCREATE refuses the window, while WM_CREATE refuses with -1. Either way it is
    // destroyed, unless the handler has already done so.
    if (!SendMessage(hwnd, WM_NCCREATE, 0, (LPARAM)&cs)) {
        if (FindWindowRecord(hwnd))
            DestroyWindow(hwnd);
        return 0;
    }
    if ((w = FindWindowRecord(hwnd)) == nullptr)
        return 0;
    // The client rectangle must be known before WM_CREATE, whose handler may ask for it.
    CalcClientRect(*w, true);
    if (SendMessage(hwnd, WM_CREATE, 0, (LPARAM)&cs) == -1) {
        if (FindWindowRecord(hwnd))
            DestroyWindow(hwnd);
        return 0;
    }
    if ((w = FindWindowRecord(hwnd)) == nullptr)
        return 0;
    if (style & (WS_CHILD | WS_POPUP)) {
        SendMessage(hwnd, WM_SIZE, SIZE_RESTORED,
                    (LPARAM)(DWORD)MAKELONG(w->client.right - w->client.left, w->client.bottom - w->client.top));
        if ((w = FindWindowRecord(hwnd)) == nullptr)
            return 0;
        // WM_MOVE gives the client area's corner in the parent's client coordinates: a window at
        // 10 whose client area starts 4 in reports 14.
        SendMessage(hwnd, WM_MOVE, 0,
                    (LPARAM)(DWORD)MAKELONG(w->rect.left + w->client.left, w->rect.top + w->client.top));
    } else {
        w->sizeMovePending = true;
    }
    if ((w = FindWindowRecord(hwnd)) == nullptr)
        return 0;
    if (style & (WS_MINIMIZE | WS_MAXIMIZE)) {
        // The bits come off first, so the state is entered from the normal placement. If both were
        // asked for, minimising wins, here and in the ShowWindow call below.
        w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
        TakeCreationState(hwnd, (style & WS_MINIMIZE) ? SW_MINIMIZE : SW_MAXIMIZE);
        if ((w = FindWindowRecord(hwnd)) == nullptr)
            return 0;
    }
    NotifyParent(*w, WM_CREATE);
    if (FindWindowRecord(hwnd) && (style & WS_VISIBLE))
        ShowWindow(hwnd, (style & WS_MINIMIZE) ? SW_SHOWMINIMIZED : (style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOW);
    return FindWindowRecord(hwnd) ? hwnd : 0;
}

BOOL WINAPI DestroyWindow(HWND hwnd)
{
    Window* w = FindWindowRecord(hwnd);
    // The destroying flag makes a nested call for the same window, say from its own WM_DESTROY
    // handler, return FALSE instead of starting over.
    if (!w || hwnd == DesktopHandle() || w->destroying)
        return FALSE;
    // The hook is asked before the flag is set, so a window it protects can still be destroyed
    // later.
    if (CbtPrevents(HCBT_DESTROYWND, hwnd, 0) || !(w = FindWindowRecord(hwnd)))
        return FALSE;
    w->destroying = true;
    // The parent hears of it first, while the child is still as it was.
    NotifyParent(*w, WM_DESTROY);
    // From here on, a record that has vanished means the window is gone as wanted, hence TRUE.
    if (!(w = FindWindowRecord(hwnd)))
        return TRUE;
    // Hidden first: a child as ShowWindow hides it, a top-level window
    // without WM_SHOWWINDOW and without handing the activation on yet.
    if (w->style & WS_VISIBLE) {
        if (w->style & WS_CHILD)
            ShowWindow(hwnd, SW_HIDE);
        else
            SetWindowPos(hwnd, 0, 0, 0, 0, 0,
                         SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        if (!FindWindowRecord(hwnd))
            return TRUE;
    }
    if (State()->active == hwnd) {
        ActivateOtherWindow(hwnd);
        if (!FindWindowRecord(hwnd))
            return TRUE;
    }
    // Owned windows go first.
    std::vector<HWND> owned;
    // Collected first and destroyed afterwards, because destroying removes entries from the table
    // being walked. A handle that has died by its turn just makes DestroyWindow return FALSE.
    State()->windows.ForEach([&](HWND other, Window& o) {
        if (o.owner == hwnd)
            owned.push_back(other);
    });
    for (HWND other : owned)
        DestroyWindow(other);
    if (!(w = FindWindowRecord(hwnd)))
        return TRUE;
    DestroyIconTitle(*w);
    // Two passes: the whole tree hears WM_DESTROY from the top down while the records still exist,
    // then FreeWindow frees it from the bottom up.
    SendDestroy(hwnd);
    FreeWindow(hwnd);
    return TRUE;
}
