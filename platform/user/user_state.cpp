#include "user_state.h"

#include <algorithm>

#include "hooks.h"
#include "kernel/module_registry.h"
#include "kernel/scheduler.h"
#include "metrics.h"
#include "session/layers.h"
#include "window_ops.h"

namespace win16::user {

UserState* detail::g_booted = nullptr;

namespace {

std::unique_ptr<UserState> g_state;

LRESULT CALLBACK DesktopProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// A task's windows, hooks, timers and queue go with it; whoever waits for an
// answer from it gets 0.
void EndTask(HTASK task)
{
    UserState* state = State();
    if (!state)
        return;
    std::vector<HWND> mine;
    state->windows.ForEach([&](HWND hwnd, Window& w) {
        const Window* parent = FindWindowRecord(w.parent);
        const bool parentMine = parent && parent->task == task;
        if (w.task == task && !parentMine)
            mine.push_back(hwnd);
    });
    for (HWND hwnd : mine)
        DestroyWindow(hwnd);
    RemoveHooksOfTask(task);
    std::erase_if(state->timers, [&](const Timer& t) { return t.task == task; });
    if (state->input.lockedBy == task)
        state->input.lockedBy = 0;
    if (MessageQueue* queue = FindQueue(task)) {
        for (auto& sent : queue->inbox)
            sent->done = true;
        // A task ended while it answered (unwound at shutdown) answers 0.
        for (auto& sent : queue->answering)
            sent->done = true;
        state->queues[Scheduler::Get()->SlotOf(task)].reset();
    }
}

// A module's hooks and its classes without windows go with its code.
void ForgetModule(HMODULE module)
{
    UserState* state = State();
    if (!state)
        return;
    RemoveHooksOfModule(module);
    std::erase_if(state->classes, [&](const std::unique_ptr<WindowClass>& cls) {
        return cls->windows == 0 && cls->wc.hInstance && ModuleOfInstance(cls->wc.hInstance) == module;
    });
}

// Each copy of a program has an image of its own, so the classes it
// registered point into code that goes with it, those for every program
// too: a later copy given the same instance handle must not find them, and
// another copy may register them again.
void ForgetInstance(HINSTANCE instance)
{
    UserState* state = State();
    if (!state)
        return;
    std::erase_if(state->classes, [&](const std::unique_ptr<WindowClass>& cls) {
        return cls->windows == 0 && cls->wc.hInstance == instance;
    });
}

void DestroyWindowsOf(HTASK task)
{
    UserState* state = State();
    std::vector<HWND> topLevel;
    for (HWND hwnd : FindWindowRecord(state->desktop)->children)
        if (FindWindowRecord(hwnd)->task == task)
            topLevel.push_back(hwnd);
    for (HWND hwnd : topLevel)
        DestroyWindow(hwnd);
}

const bool g_registered =
    (RegisterLayer(LayerOrder::User,
                   {[] {
                        g_state = std::make_unique<UserState>();
                        detail::g_booted = g_state.get();
                        Scheduler::Get()->AddExitHandler([](HTASK task) { EndTask(task); });
                        AddModuleUnloadHandler([](HMODULE module) { ForgetModule(module); });
                        AddInstanceEndHandler([](HINSTANCE instance) { ForgetInstance(instance); });
                    },
                    [] {
                        if (g_state)
                            DestroyWindowsOf(Scheduler::Get()->Host());
                    },
                    [] {
                        detail::g_booted = nullptr;
                        g_state.reset();
                    }}),
     true);

}  // namespace

UserState::UserState()
{
    inputClockStep = metrics::kInputClockStep;
    auto cls = std::make_unique<WindowClass>();
    cls->atom = nextClassAtom++;
    cls->name = metrics::kDesktopClass;
    cls->global = true;
    cls->wc.lpfnWndProc = DesktopProc;
    cls->wc.hbrBackground = COLOR_BACKGROUND + 1;
    cls->wc.lpszClassName = cls->name.c_str();
    auto desk = std::make_unique<Window>();
    desk->cls = cls.get();
    desk->proc = DesktopProc;
    desk->style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN;
    desk->rect = RECT{0, 0, metrics::kScreenWidth, metrics::kScreenHeight};
    desk->client = desk->rect;
    cls->windows = 1;
    classes.push_back(std::move(cls));
    Window* raw = desk.get();
    desktop = windows.Add(std::move(desk));
    raw->hwnd = desktop;
}

UserState::~UserState()
{
    // Whatever is left has no task to run it: free it without messages.
    windows.ForEach([](HWND, Window& w) { ForgetWindowResources(w); });
}


MessageQueue& MakeQueue(HTASK task)
{
    // The table grows with the task slots handed out, so that a walk over
    // every queue (a window destroyed) is as long as the desktop's tasks
    // so far, not every task handle there can be.
    const std::size_t index = Scheduler::Get()->SlotOf(task);
    if (index >= g_state->queues.size())
        g_state->queues.resize(index + 1);
    auto& slot = g_state->queues[index];
    if (!slot)
        slot = std::make_unique<MessageQueue>();
    return *slot;
}

void SetUpdatePending(Window& w, bool pending)
{
    if (w.updatePending == pending)
        return;
    w.updatePending = pending;
    if (!w.task)
        return;
    if (pending) {
        ++QueueOf(w.task).windowsToPaint;
    } else if (MessageQueue* queue = FindQueue(w.task); queue && queue->windowsToPaint > 0) {
        --queue->windowsToPaint;
    }
}

HWND DesktopHandle() { return g_state ? g_state->desktop : 0; }

POINT ClientOrigin(const Window& w) { return ClientOriginAt(WindowOrigin(w), w); }

POINT WindowOrigin(const Window& w)
{
    const Window* parent = FindWindowRecord(w.parent);
    if (!parent)
        return POINT{w.rect.left, w.rect.top};
    return WindowOriginIn(ClientOrigin(*parent), w);
}

POINT WindowOriginIn(POINT parentClientOrigin, const Window& w)
{
    return POINT{(SHORT)(parentClientOrigin.x + w.rect.left), (SHORT)(parentClientOrigin.y + w.rect.top)};
}

POINT ClientOriginAt(POINT windowOrigin, const Window& w)
{
    return POINT{(SHORT)(windowOrigin.x + w.client.left), (SHORT)(windowOrigin.y + w.client.top)};
}

RECT ScreenRectAt(POINT windowOrigin, const Window& w)
{
    const POINT o = windowOrigin;
    return RECT{o.x, o.y, (SHORT)(o.x + w.rect.right - w.rect.left), (SHORT)(o.y + w.rect.bottom - w.rect.top)};
}

RECT ScreenClientRectAt(POINT clientOrigin, const Window& w)
{
    const POINT o = clientOrigin;
    return RECT{o.x, o.y, (SHORT)(o.x + w.client.right - w.client.left),
                (SHORT)(o.y + w.client.bottom - w.client.top)};
}

RECT ScreenRect(const Window& w) { return ScreenRectAt(WindowOrigin(w), w); }

RECT ScreenClientRect(const Window& w) { return ScreenClientRectAt(ClientOrigin(w), w); }

int CopyText(const std::string& text, LPSTR buffer, int cb)
{
    if (!buffer || cb <= 0)
        return 0;
    const size_t n = std::min(text.size(), (size_t)cb - 1);
    std::copy_n(text.data(), n, buffer);
    buffer[n] = 0;
    return (int)n;
}

bool IsTopLevel(const Window& w) { return w.parent == DesktopHandle(); }

HWND TopLevelOf(HWND hwnd)
{
    const Window* w = FindWindowRecord(hwnd);
    while (w && !IsTopLevel(*w))
        w = FindWindowRecord(w->parent);
    return w ? w->hwnd : 0;
}

bool IsShowing(const Window& w)
{
    for (const Window* at = &w; at; at = FindWindowRecord(at->parent))
        if (!(at->style & WS_VISIBLE))
            return false;
    return true;
}

}  // namespace win16::user
