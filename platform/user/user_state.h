// The window system's state for one desktop, created at boot.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <memory>
#include <vector>

#include "kernel/handle_table.h"
#include "kernel/scheduler.h"
#include "window.h"

namespace win16::user {

struct SentMessage {
    HWND hwnd = 0;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    HTASK sender = 0;
    bool done = false;
    LRESULT result = 0;
};

struct MessageQueue {
    std::deque<MSG> posted;
    std::deque<std::shared_ptr<SentMessage>> inbox;
    // Messages from other tasks being answered now, innermost last.
    std::vector<std::shared_ptr<SentMessage>> answering;
    bool quit = false;
    int quitCode = 0;
    // How many of the task's windows have an update region: while none has,
    // no readiness check needs to look for one.
    int windowsToPaint = 0;
    DWORD lastTime = 0;
    DWORD lastPos = 0;
};

struct TreeLinks {
    HWND child = 0;  // the top of its children's z-order
    HWND below = 0;  // the sibling right below it
};

struct Timer {
    HWND hwnd = 0;
    UINT id = 0;
    HTASK task = 0;
    UINT elapse = 0;
    TIMERPROC proc = nullptr;
    DWORD due = 0;
};

struct Hook {
    HHOOK id = 0;
    int type = 0;
    HOOKPROC proc = nullptr;
    HINSTANCE instance = 0;
    HTASK installer = 0;
    HTASK task = 0;  // 0: every task
    HMODULE module = 0;  // whose code the procedure is
    bool removed = false;
    // Not removed and of every task: at the head of its chain, it runs
    // without a search.
    bool runsForEveryTask = false;
    // The neighbours in the chain of its type.
    Hook* older = nullptr;
    Hook* newer = nullptr;
};

// Every hook type's chain, newest first, and every hook by its handle.
// Handles count up from kFirstId, so a handle's place is a subtraction away.
struct HookChains {
    static constexpr HHOOK kFirstId = 0x00010001;
    static constexpr int kFirstType = WH_MSGFILTER;
    static constexpr int kLastType = WH_SHELL;

    std::array<Hook*, kLastType - kFirstType + 1> newest{};
    std::vector<std::unique_ptr<Hook>> byId;  // freed once purged
    HHOOK nextId = kFirstId;
    int callDepth = 0;
    // Hooks found to be the oldest of their chain, each at its handle modulo
    // the count. The oldest stays the oldest (a hook joins its chain as the
    // newest), so CallNextHookEx from it answers at once: the common call, as
    // a hook that passes a message on is usually alone in its chain.
    std::array<HHOOK, 4> knownOldest{};
    // Removed hooks stay in their chains while a hook runs, so that a walk
    // that reached them can still go on; they go when the last call returns.
    std::vector<Hook*> removed;
};

struct InputEvent {
    UINT message = 0;  // WM_KEYDOWN, WM_KEYUP, WM_MOUSEMOVE or a client button message
    WPARAM vkey = 0;
    DWORD keyData = 0;
    POINT pt{};
    DWORD time = 0;
    bool played = false;  // from a journal playback hook
};

// The event a journal playback hook gave, until it has been taken.
struct PlaybackState {
    bool loaded = false;  // the hook gave it
    bool queued = false;  // it is in the system queue
    EVENTMSG event{};
    DWORD due = 0;        // when it may enter the system queue
};

struct InputState {
    std::deque<InputEvent> systemQueue;
    BYTE async[256]{};  // as injected: 0x80 down, 0x01 toggled
    BYTE sync[256]{};   // as of the last input message retrieved
    POINT cursor{};
    // Another key went down while Alt was held: Alt's release is then no
    // system key.
    bool altUsed = false;
    // The last button press, for double-clicks.
    UINT lastDownMessage = 0;
    HWND lastDownWindow = 0;
    DWORD lastDownTime = 0;
    POINT lastDownPoint{};
    // The task that took the last mouse event holds the system queue until
    // it asks for input again: no other task reads ahead of what it does
    // with the event (a move loop must still find the release).
    HTASK lockedBy = 0;
    PlaybackState playback;
};

// A loaded icon or cursor: a system one, or one from a module's resources.
// The one caret of the desktop: its window, size, place in that window's
// client area, and how many HideCaret calls wait for a ShowCaret (it shows
// at 0; CreateCaret makes it hidden).
struct Caret {
    HWND owner = 0;
    int width = 0;
    int height = 0;
    POINT at{};
    int hidden = 0;
};

struct IconRecord {
    HINSTANCE instance = 0;
    WORD id = 0;           // integer resource name
    std::string name;      // string resource name
    bool cursor = false;
};

class UserState {
public:
    UserState();
    ~UserState();

    // Window handles from kFirstWindow by kWindowStep: known when compiling,
    // so a walk finds a window's slot without reading the table.
    static constexpr std::uint16_t kFirstWindow = 0x1000;
    static constexpr std::uint16_t kWindowStep = 4;
    static constexpr std::size_t kWindowSlots = HandleTable<Window>::SlotsFor(kFirstWindow, kWindowStep);
    HandleTable<Window> windows{kFirstWindow, kWindowStep};
    // Every window's first child and next sibling by its slot in windows,
    // kept as the tree changes (and 0 for a slot without a window): a walk of
    // the tree asks for both at every window, and this flat table answers
    // without reaching into the records.
    std::vector<TreeLinks> links = std::vector<TreeLinks>(kWindowSlots);
    std::vector<std::unique_ptr<WindowClass>> classes;
    ATOM nextClassAtom = 0xC000;
    HWND desktop = 0;
    int defaultPlacements = 0;
    // Counts the window records freed: who holds a record across a call that
    // may destroy windows looks it up again only when this moved.
    std::uint32_t windowsFreed = 0;

    // Each task's queue by its slot (Scheduler::SlotOf), made when first used.
    std::vector<std::unique_ptr<MessageQueue>> queues;
    std::vector<Timer> timers;
    UINT nextTimerId = 1;
    DWORD tick = 0;
    DWORD inputClockStep = 0;  // set at boot

    HookChains hooks;

    InputState input;
    HandleTable<IconRecord> icons{0x0F00, 2};
    HCURSOR cursor = 0;
    // Window procedures as 32-bit values (GWL_WNDPROC): a native pointer
    // does not fit in a LONG, so each procedure gets a token.
    std::vector<WNDPROC> procTokens;

    HWND active = 0;
    HWND focus = 0;
    HWND capture = 0;
    Caret caret;
};

namespace detail {
// Only the platform reads it: hidden, it is read without the symbol table.
[[gnu::visibility("hidden")]] extern UserState* g_booted;
}

// The booted desktop's window system; null when none is booted. Every walk
// over windows asks for their records, so these are inline.
inline UserState* State() { return detail::g_booted; }
inline Window* FindWindowRecord(HWND hwnd)
{
    UserState* state = State();
    return state ? state->windows.Find(hwnd) : nullptr;
}
// The task's queue if it has one.
inline MessageQueue* FindQueue(HTASK task)
{
    const std::size_t slot = Scheduler::Get()->SlotOf(task);
    auto& queues = State()->queues;
    return slot < queues.size() ? queues[slot].get() : nullptr;
}
// Makes the task's queue when it has none yet.
MessageQueue& MakeQueue(HTASK task);
inline MessageQueue& QueueOf(HTASK task)
{
    MessageQueue* queue = FindQueue(task);
    return queue ? *queue : MakeQueue(task);
}
// Gives w an update region or takes it away, and keeps its task's count.
void SetUpdatePending(Window& w, bool pending);
inline HTASK CurrentTask() { return Scheduler::Get()->Current(); }

}  // namespace win16::user
