// Physical input: the system queue, routing to windows, key state and
// TranslateMessage.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "desktop/input.h"
#include "frame.h"
#include "hooks.h"
#include "input.h"
#include "journal.h"
#include "metrics.h"
#include "queue.h"
#include "user_state.h"
#include "window_ops.h"

namespace win16::user {

namespace {

const UINT kShifted[] = {')', '!', '@', '#', '$', '%', '^', '&', '*', '('};

struct OemKey {
    UINT vkey;
    char plain;
    char shifted;
};
const OemKey kOemKeys[] = {{0xBA, ';', ':'}, {0xBB, '=', '+'}, {0xBC, ',', '<'},  {0xBD, '-', '_'},
                           {0xBE, '.', '>'}, {0xBF, '/', '?'}, {0xC0, '`', '~'},  {0xDB, '[', '{'},
                           {0xDC, '\\', '|'}, {0xDD, ']', '}'}, {0xDE, '\'', '"'}};

// Scan codes of the standard keyboard, by virtual key.
UINT ScanCode(UINT vkey)
{
    static const char* const kRows[] = {"1234567890", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    static const UINT kRowStart[] = {0x02, 0x10, 0x1E, 0x2C};
    for (int row = 0; row < 4; ++row)
        if (const char* at = std::strchr(kRows[row], (int)vkey); at && vkey)
            return kRowStart[row] + (UINT)(at - kRows[row]);
    switch (vkey) {
    case VK_ESCAPE: return 0x01;
    case VK_BACK: return 0x0E;
    case VK_TAB: return 0x0F;
    case VK_RETURN: return 0x1C;
    case VK_CONTROL: return 0x1D;
    case VK_SHIFT: return 0x2A;
    case VK_MENU: return 0x38;
    case VK_SPACE: return 0x39;
    case VK_CAPITAL: return 0x3A;
    case VK_HOME: return 0x47;
    case VK_UP: return 0x48;
    case VK_PRIOR: return 0x49;
    case VK_LEFT: return 0x4B;
    case VK_RIGHT: return 0x4D;
    case VK_END: return 0x4F;
    case VK_DOWN: return 0x50;
    case VK_NEXT: return 0x51;
    case VK_INSERT: return 0x52;
    case VK_DELETE: return 0x53;
    default: break;
    }
    if (vkey >= VK_F1 && vkey <= VK_F10)
        return 0x3B + (vkey - VK_F1);
    if (vkey == VK_F11 || vkey == VK_F12)
        return 0x57 + (vkey - VK_F11);
    for (const OemKey& k : kOemKeys)
        if (k.vkey == vkey) {
            static const UINT kOemScan[] = {0x27, 0x0D, 0x33, 0x0C, 0x34, 0x35, 0x29, 0x1A, 0x2B, 0x1B, 0x28};
            return kOemScan[&k - kOemKeys];
        }
    return 0;
}

// The character a key gives with this key state; 0 for none.
int CharOf(UINT vkey, const BYTE* keys)
{
    const bool shift = keys[VK_SHIFT] & 0x80;
    const bool control = keys[VK_CONTROL] & 0x80;
    const bool caps = keys[VK_CAPITAL] & 0x01;
    if (vkey >= 'A' && vkey <= 'Z') {
        if (control)
            return (int)(vkey - 'A' + 1);
        return (shift != caps) ? (int)vkey : (int)(vkey - 'A' + 'a');
    }
    if (control)
        return 0;
    if (vkey >= '0' && vkey <= '9')
        return shift ? (int)kShifted[vkey - '0'] : (int)vkey;
    if (vkey >= VK_NUMPAD0 && vkey <= VK_NUMPAD9)
        return (int)('0' + vkey - VK_NUMPAD0);
    switch (vkey) {
    case VK_SPACE: return ' ';
    case VK_RETURN: return '\r';
    case VK_BACK: return 0x08;
    case VK_TAB: return '\t';
    case VK_ESCAPE: return 0x1B;
    default: break;
    }
    for (const OemKey& k : kOemKeys)
        if (k.vkey == vkey)
            return shift ? k.shifted : k.plain;
    return 0;
}

bool IsKey(UINT message) { return message >= WM_KEYFIRST && message <= WM_KEYLAST; }

// The window an event goes to, from the state at the moment it is taken.
HWND TargetOf(const InputEvent& event)
{
    UserState* state = State();
    if (IsKey(event.message))
        return state->focus ? state->focus : state->active;
    if (state->capture)
        return state->capture;
    return WindowFromPoint(event.pt);
}

bool ButtonDown(UINT message)
{
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
}

struct MouseTarget {
    HWND hwnd;
    int hit;
};

// The window a mouse event goes to and its hit-test code. The capturing
// window takes everything as client input; a window that answers
// HTTRANSPARENT passes the mouse to the window beneath it in its task.
MouseTarget HitTarget(HWND hwnd, POINT pt)
{
    if (State()->capture == hwnd)
        return {hwnd, HTCLIENT};
    const HTASK task = FindWindowRecord(hwnd)->task;
    const LPARAM at = (LPARAM)(DWORD)MAKELONG(pt.x, pt.y);
    int hit = (int)(SHORT)SendMessage(hwnd, WM_NCHITTEST, 0, at);
    while (hit == HTTRANSPARENT) {
        const HWND beneath = WindowBeneath(hwnd, pt);
        const Window* b = FindWindowRecord(beneath);
        if (!b || b->task != task)
            return {hwnd, HTNOWHERE};
        hwnd = beneath;
        hit = (int)(SHORT)SendMessage(hwnd, WM_NCHITTEST, 0, at);
    }
    return {hwnd, hit};
}

// Mouse message for a window after its hit test: a client message, or the
// non-client one with the hit code.
MSG MouseMessage(HWND hwnd, int hit, const InputEvent& event, const BYTE* keys, bool remove)
{
    UserState* state = State();
    UINT message = event.message;
    if (ButtonDown(message)) {
        const Window* w = FindWindowRecord(hwnd);
        InputState& input = state->input;
        const bool dblclk = w && (hit != HTCLIENT || (w->cls->wc.style & CS_DBLCLKS)) &&
                            ContinuesDoubleClick(hwnd, message, event.time, event.pt);
        if (dblclk)
            message += WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
        // Only a press taken from the queue counts towards a double-click.
        if (remove && dblclk) {
            input.lastDownMessage = 0;
        } else if (remove) {
            input.lastDownMessage = message;
            input.lastDownWindow = hwnd;
            input.lastDownTime = event.time;
            input.lastDownPoint = event.pt;
        }
    }
    MSG msg{hwnd, message, 0, 0, event.time, event.pt};
    if (hit == HTCLIENT) {
        WPARAM flags = 0;
        if (keys[VK_LBUTTON] & 0x80) flags |= MK_LBUTTON;
        if (keys[VK_RBUTTON] & 0x80) flags |= MK_RBUTTON;
        if (keys[VK_MBUTTON] & 0x80) flags |= MK_MBUTTON;
        if (keys[VK_SHIFT] & 0x80) flags |= MK_SHIFT;
        if (keys[VK_CONTROL] & 0x80) flags |= MK_CONTROL;
        POINT client = event.pt;
        ScreenToClient(hwnd, &client);
        msg.wParam = flags;
        msg.lParam = (LPARAM)(DWORD)MAKELONG(client.x, client.y);
    } else {
        msg.message = message - WM_MOUSEMOVE + WM_NCMOUSEMOVE;
        msg.wParam = (WPARAM)hit;
        msg.lParam = (LPARAM)(DWORD)MAKELONG(event.pt.x, event.pt.y);
    }
    return msg;
}

int HitCode(const MSG& msg)
{
    if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST)
        return HTCLIENT;
    return (int)(SHORT)msg.wParam;
}

// A pressed child tells its parents, nearest first, with the point in each
// one's client coordinates; a window with WS_EX_NOPARENTNOTIFY tells none,
// and the notice goes no higher than it.
void NotifyParentsOfPress(HWND hwnd, const InputEvent& event)
{
    const Window* w = FindWindowRecord(hwnd);
    while (w && (w->style & WS_CHILD) && !(w->exStyle & WS_EX_NOPARENTNOTIFY)) {
        const HWND parent = w->parent;
        if (parent == DesktopHandle() || !FindWindowRecord(parent))
            return;
        POINT pt = event.pt;
        ScreenToClient(parent, &pt);
        SendMessage(parent, WM_PARENTNOTIFY, event.message, (LPARAM)(DWORD)MAKELONG(pt.x, pt.y));
        w = FindWindowRecord(parent);
    }
}

// What Windows does before a mouse message is taken: a pressed child tells
// its parents, a press activates the window's top-level window
// (WM_MOUSEACTIVATE may refuse or eat it), and the window picks the cursor.
// False when the message is eaten.
bool ActivateAndSetCursor(HWND hwnd, const InputEvent& event, const MSG& msg)
{
    const LRESULT MA_ACTIVATEANDEAT = 2, MA_NOACTIVATE = 3, MA_NOACTIVATEANDEAT = 4;
    UserState* state = State();
    const int hit = HitCode(msg);
    const LPARAM where = (LPARAM)(DWORD)MAKELONG(hit, msg.message);
    if (ButtonDown(event.message) && !state->capture) {
        NotifyParentsOfPress(hwnd, event);
        if (!FindWindowRecord(hwnd))
            return false;
    }
    // Every press in a window that is not the active one asks it (a child
    // asks its parents through DefWindowProc); only an inactive top-level
    // window is then activated.
    if (ButtonDown(event.message) && !state->capture && hwnd != state->active) {
        const Window* top = FindWindowRecord(hwnd);
        while (top && !IsTopLevel(*top))
            top = FindWindowRecord(top->parent);
        if (top) {
            const HWND topHwnd = top->hwnd;
            const LRESULT answer = SendMessage(hwnd, WM_MOUSEACTIVATE, topHwnd, where);
            if (answer != MA_NOACTIVATE && answer != MA_NOACTIVATEANDEAT && FindWindowRecord(topHwnd) &&
                topHwnd != state->active)
                ActivateWindow(topHwnd, WA_CLICKACTIVE);
            if (answer == MA_ACTIVATEANDEAT || answer == MA_NOACTIVATEANDEAT)
                return false;
        }
    }
    if (!state->capture && FindWindowRecord(hwnd))
        SendMessage(hwnd, WM_SETCURSOR, hwnd, where);
    return FindWindowRecord(hwnd) != nullptr;
}

void UpdateKeys(BYTE* keys, UINT message, UINT vkey)
{
    const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN || ButtonDown(message);
    if (down && !(keys[vkey] & 0x80))
        keys[vkey] ^= 0x01;
    keys[vkey] = (BYTE)((keys[vkey] & 0x01) | (down ? 0x80 : 0));
}

UINT ButtonKey(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN: case WM_LBUTTONUP: return VK_LBUTTON;
    case WM_RBUTTONDOWN: case WM_RBUTTONUP: return VK_RBUTTON;
    case WM_MBUTTONDOWN: case WM_MBUTTONUP: return VK_MBUTTON;
    default: return 0;
    }
}

// An event enters the system queue. The devices move the clock by one input
// step each; a journal playback keeps its own time, and while it plays the
// devices are not heard.
void Inject(InputEvent event)
{
    UserState* state = State();
    if (!state || (!event.played && PlaybackActive()))
        return;
    if (!event.played)
        state->tick += state->inputClockStep;
    event.time = state->tick;
    event.pt = state->input.cursor;
    auto& queue = state->input.systemQueue;
    // Moves that nobody has taken yet collapse into the newest.
    if (event.message == WM_MOUSEMOVE && !queue.empty() && queue.back().message == WM_MOUSEMOVE)
        queue.back() = event;
    else
        queue.push_back(event);
}

void InjectKey(UINT vkey, bool down, bool played = false)
{
    UserState* state = State();
    if (!state || vkey == 0 || vkey > 0xFF || (!played && PlaybackActive()))
        return;
    BYTE* keys = state->input.async;
    const bool wasDown = keys[vkey] & 0x80;
    const bool alt = (keys[VK_MENU] & 0x80) || (down && vkey == VK_MENU);
    const bool control = keys[VK_CONTROL] & 0x80;
    const bool system = (alt && !control) || vkey == VK_F10;
    InputState& input = state->input;
    bool systemUp = system;
    if (vkey == VK_MENU) {
        systemUp = !input.altUsed;
        input.altUsed = false;
    } else if (alt && down) {
        input.altUsed = true;
    }
    const UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (systemUp ? WM_SYSKEYUP : WM_KEYUP);
    DWORD data = 1 | ((DWORD)ScanCode(vkey) << 16);
    // Alt's own release carries no context bit.
    if (alt && !control && (down || vkey != VK_MENU))
        data |= 1ul << 29;
    if (wasDown || !down)
        data |= 1ul << 30;
    if (!down)
        data |= 1ul << 31;
    UpdateKeys(keys, message, vkey);
    Inject(InputEvent{message, (WPARAM)vkey, data, {}, 0, played});
}

void InjectButtonMessage(UINT message, bool played)
{
    UserState* state = State();
    if (!state || (!played && PlaybackActive()))
        return;
    UpdateKeys(state->input.async, message, ButtonKey(message));
    Inject(InputEvent{message, 0, 0, {}, 0, played});
}

void InjectButton(desktop::MouseButton button, bool down)
{
    const UINT base = button == desktop::MouseButton::Left    ? WM_LBUTTONDOWN
                      : button == desktop::MouseButton::Right ? WM_RBUTTONDOWN
                                                              : WM_MBUTTONDOWN;
    InjectButtonMessage(down ? base : base + 1, false);
}

POINT OnScreen(int x, int y)
{
    return POINT{(SHORT)std::clamp(x, 0, metrics::kScreenWidth - 1), (SHORT)std::clamp(y, 0, metrics::kScreenHeight - 1)};
}

// An event leaves the system queue: the key state follows it, and the
// journal hears of it.
void Consume(const InputEvent& head)
{
    UserState* state = State();
    UpdateKeys(state->input.sync, head.message, IsKey(head.message) ? head.vkey : ButtonKey(head.message));
    if (!state->input.systemQueue.empty())
        state->input.systemQueue.pop_front();
    JournalTaken(head);
}

// The WH_KEYBOARD and WH_MOUSE hooks see input before it is delivered. One
// that answers nonzero for a message being taken throws it away, and the
// WH_CBT hooks hear that it was skipped.
bool SkippedByHook(const InputEvent& head, const MSG& msg, bool remove)
{
    const int code = remove ? HC_ACTION : HC_NOREMOVE;
    LRESULT skip = 0;
    if (IsKey(head.message)) {
        if (!CallHookChain(WH_KEYBOARD, code, msg.wParam, msg.lParam, &skip) || !skip || !remove)
            return false;
        CbtPrevents(HCBT_KEYSKIPPED, msg.wParam, msg.lParam);
        return true;
    }
    MOUSEHOOKSTRUCT info{head.pt, msg.hwnd, (UINT)HitCode(msg), 0};
    if (!CallHookChain(WH_MOUSE, code, msg.message, (LPARAM)&info, &skip) || !skip || !remove)
        return false;
    CbtPrevents(HCBT_CLICKSKIPPED, msg.message, (LPARAM)&info);
    return true;
}

bool InFilter(UINT message, UINT first, UINT last)
{
    return (first == 0 && last == 0) || (message >= first && message <= last);
}

// The message range a raw event can become, for filtering before routing.
bool MayMatch(const InputEvent& event, UINT first, UINT last)
{
    if (first == 0 && last == 0)
        return true;
    if (IsKey(event.message))
        return InFilter(event.message, first, last) || InFilter(event.message + 4, first, last) ||
               (event.message >= 4 && InFilter(event.message - 4, first, last));
    return InFilter(event.message, first, last) || InFilter(event.message - WM_MOUSEMOVE + WM_NCMOUSEMOVE, first, last) ||
           InFilter(event.message + 2, first, last) ||
           InFilter(event.message + 2 - WM_MOUSEMOVE + WM_NCMOUSEMOVE, first, last);
}

// Another task holds the system queue (it has a mouse event in hand).
bool HeldByOtherTask(const InputState& input, HTASK task)
{
    return input.lockedBy && input.lockedBy != task && IsTask(input.lockedBy);
}

}  // namespace

POINT CursorPosition() { return State() ? State()->input.cursor : POINT{0, 0}; }

void InjectPlayedKey(UINT vkey, bool down) { InjectKey(vkey, down, true); }

void InjectPlayedMouse(UINT message, POINT pt)
{
    State()->input.cursor = OnScreen(pt.x, pt.y);
    if (message == WM_MOUSEMOVE)
        Inject(InputEvent{WM_MOUSEMOVE, 0, 0, {}, 0, true});
    else
        InjectButtonMessage(message, true);
}

bool ContinuesDoubleClick(HWND hwnd, UINT press, DWORD time, POINT pt)
{
    const InputState& input = State()->input;
    return input.lastDownMessage == press && input.lastDownWindow == hwnd &&
           time - input.lastDownTime <= (DWORD)metrics::kDoubleClickTime &&
           std::abs(pt.x - input.lastDownPoint.x) <= metrics::kDoubleClickDistance &&
           std::abs(pt.y - input.lastDownPoint.y) <= metrics::kDoubleClickDistance;
}

bool HasInput(HTASK task, HWND hwnd, UINT first, UINT last)
{
    UserState* state = State();
    if (!state || HeldByOtherTask(state->input, task))
        return false;
    // Whoever looks asks the playback hook for what comes next.
    if (PlaybackReady())
        return true;
    if (state->input.systemQueue.empty())
        return false;
    const InputEvent& head = state->input.systemQueue.front();
    const HWND target = TargetOf(head);
    const Window* w = FindWindowRecord(target);
    if (!w)
        return true;  // nobody's: whoever looks drops it
    return w->task == task && (!hwnd || hwnd == target) && MayMatch(head, first, last);
}

bool TakeInput(HTASK task, HWND hwnd, UINT first, UINT last, bool remove, MSG* out)
{
    UserState* state = State();
    if (HeldByOtherTask(state->input, task))
        return false;
    state->input.lockedBy = 0;
    PumpPlayback();
    auto& queue = state->input.systemQueue;
    while (!queue.empty()) {
        const InputEvent head = queue.front();
        const HWND target = TargetOf(head);
        const Window* w = FindWindowRecord(target);
        if (!w) {
            Consume(head);
            continue;
        }
        if (w->task != task || (hwnd && hwnd != target) || !MayMatch(head, first, last))
            return false;
        if (!IsKey(head.message) && (w->style & WS_DISABLED)) {
            // A disabled window takes no mouse input: the event is lost.
            Consume(head);
            continue;
        }
        MSG msg{};
        HWND receiver = target;
        if (IsKey(head.message)) {
            msg = MSG{target, head.message, head.vkey, (LPARAM)head.keyData, head.time, head.pt};
            // Keys with no focus go to the active window as system keys.
            if (!state->focus && (msg.message == WM_KEYDOWN || msg.message == WM_KEYUP))
                msg.message += WM_SYSKEYDOWN - WM_KEYDOWN;
        } else {
            BYTE keys[256];
            std::memcpy(keys, state->input.sync, sizeof keys);
            if (const UINT vk = ButtonKey(head.message))
                UpdateKeys(keys, head.message, vk);
            const MouseTarget hit = HitTarget(target, head.pt);
            receiver = hit.hwnd;
            msg = MouseMessage(receiver, hit.hit, head, keys, remove);
        }
        if (!InFilter(msg.message, first, last))
            return false;
        if (remove && !IsKey(head.message))
            state->input.lockedBy = task;
        if (SkippedByHook(head, msg, remove) ||
            (remove && !IsKey(head.message) && !ActivateAndSetCursor(receiver, head, msg))) {
            Consume(head);
            continue;
        }
        if (remove)
            Consume(head);
        *out = msg;
        return true;
    }
    return false;
}

}  // namespace win16::user

using namespace win16;
using namespace win16::user;

namespace desktop {

void MouseMove(int x, int y)
{
    UserState* state = State();
    if (!state || PlaybackActive())
        return;
    state->input.cursor = OnScreen(x, y);
    Inject(InputEvent{WM_MOUSEMOVE, 0, 0, {}, 0});
}

void MouseDown(MouseButton button) { InjectButton(button, true); }
void MouseUp(MouseButton button) { InjectButton(button, false); }
void KeyDown(UINT vkey) { InjectKey(vkey, true); }
void KeyUp(UINT vkey) { InjectKey(vkey, false); }

bool TypeText(const std::string& text)
{
    struct Stroke {
        UINT vkey;
        bool shift;
    };
    std::vector<Stroke> strokes;
    for (unsigned char c : text) {
        Stroke stroke{0, false};
        if (c >= 'a' && c <= 'z')
            stroke = {(UINT)(c - 'a' + 'A'), false};
        else if (c >= 'A' && c <= 'Z')
            stroke = {(UINT)c, true};
        else if (c >= '0' && c <= '9')
            stroke = {(UINT)c, false};
        else if (c == ' ')
            stroke = {VK_SPACE, false};
        else if (c == '\r' || c == '\n')
            stroke = {VK_RETURN, false};
        else if (c == '\t')
            stroke = {VK_TAB, false};
        else {
            for (int d = 0; d < 10 && !stroke.vkey; ++d)
                if (kShifted[d] == c)
                    stroke = {(UINT)('0' + d), true};
            for (const OemKey& k : kOemKeys)
                if (!stroke.vkey && (k.plain == (char)c || k.shifted == (char)c))
                    stroke = {k.vkey, k.shifted == (char)c};
        }
        if (!stroke.vkey)
            return false;
        strokes.push_back(stroke);
    }
    for (const Stroke& s : strokes) {
        const bool shiftHeld = State() && (State()->input.async[VK_SHIFT] & 0x80);
        if (s.shift && !shiftHeld)
            KeyDown(VK_SHIFT);
        KeyDown(s.vkey);
        KeyUp(s.vkey);
        if (s.shift && !shiftHeld)
            KeyUp(VK_SHIFT);
    }
    return true;
}

}  // namespace desktop

BOOL WINAPI TranslateMessage(const MSG FAR* msg)
{
    UserState* state = State();
    if (!state || !msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
        return FALSE;
    const int c = CharOf(msg->wParam, state->input.sync);
    if (!c)
        return FALSE;
    const Window* w = FindWindowRecord(msg->hwnd);
    if (!w)
        return FALSE;
    PostToTask(w->task, msg->hwnd, msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR, (WPARAM)c, msg->lParam);
    return TRUE;
}

int WINAPI GetAsyncKeyState(int vkey)
{
    UserState* state = State();
    if (!state || vkey < 0 || vkey > 0xFF)
        return 0;
    return (state->input.async[vkey] & 0x80) ? (int)(SHORT)0x8000 : 0;
}

int WINAPI GetKeyState(int vkey)
{
    UserState* state = State();
    if (!state || vkey < 0 || vkey > 0xFF)
        return 0;
    const BYTE k = state->input.sync[vkey];
    return (int)(SHORT)(((k & 0x80) ? 0xFF80 : 0) | (k & 0x01));
}

void WINAPI GetKeyboardState(BYTE FAR* keys)
{
    if (State() && keys)
        std::memcpy(keys, State()->input.sync, 256);
}

void WINAPI GetCursorPos(POINT FAR* pt)
{
    if (pt)
        *pt = CursorPosition();
}

void WINAPI SetCursorPos(int x, int y)
{
    if (UserState* state = State())
        state->input.cursor = OnScreen(x, y);
}

UINT WINAPI MapVirtualKey(UINT code, UINT mapType)
{
    if (mapType == 0)
        return ScanCode(code);
    if (mapType == 2) {
        BYTE none[256]{};
        return (UINT)CharOf(code, none);
    }
    return 0;
}

UINT WINAPI GetDoubleClickTime(void) { return metrics::kDoubleClickTime; }

int WINAPI ToAscii(UINT vkey, UINT scanCode, BYTE FAR* keyState, DWORD FAR* out, UINT flags)
{
    (void)flags;
    if (!keyState || !out || (scanCode & 0x8000))
        return 0;
    const int c = CharOf(vkey, keyState);
    if (!c)
        return 0;
    *out = (DWORD)c;
    return 1;
}
