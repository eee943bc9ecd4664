#include "recorder_unit.h"

#include "player/script_syntax.h"
#include "recorder/keyboard.h"
#include "recorder/mouse.h"
#include "recorder/recorder_state.h"
#include "recorder/tolvexdll.h"
#include "recorder/window_designator.h"

namespace recorder_test {

HookCall Input(std::string window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return {HookCall::Hook::Input, std::move(window), message, wParam, lParam};
}

HookCall Sent(std::string window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return {HookCall::Hook::Sent, std::move(window), message, wParam, lParam};
}

HookCall PosChanged(std::string window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    HookCall call = Sent(std::move(window), WM_WINDOWPOSCHANGED);
    call.pos.hwndInsertAfter = insertAfter;
    call.pos.x = (SHORT)x;
    call.pos.y = (SHORT)y;
    call.pos.cx = (SHORT)cx;
    call.pos.cy = (SHORT)cy;
    call.pos.flags = flags;
    return call;
}

HookCall KeyDown(std::string window, WPARAM key, DWORD keyData)
{
    return Input(std::move(window), WM_KEYDOWN, key, (LPARAM)keyData);
}

HookCall KeyUp(std::string window, WPARAM key)
{
    return Input(std::move(window), WM_KEYUP, key, (LPARAM)0xC0000001u);
}

HookCall Button(std::string window, UINT message, int x, int y)
{
    return Input(std::move(window), message, 0, MAKELPARAM(x, y));
}

HookCall Scroll(std::string window, UINT message, WPARAM code, int pos, std::string bar)
{
    HookCall call = Sent(std::move(window), message, code, MAKELPARAM(pos, 0));
    call.barWindow = std::move(bar);
    return call;
}

HookCall Capture(std::string window)
{
    return {HookCall::Hook::Capture, std::move(window), 0};
}

static LRESULT CALLBACK TableWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(hwnd, message, wParam, lParam);
}

std::vector<WindowRow> StandardTree()
{
    const DWORD child = WS_CHILD | WS_VISIBLE;
    return {
        {"main", "", "TestWindow", "Main - App", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 50, 300, 200},
        {"edit", "main", "TestEdit", "hello", child | WS_BORDER, 10, 10, 100, 20},
        {"list1", "main", "TestList", "", child, 10, 40, 100, 40},
        {"list2", "main", "TestList", "", child, 120, 40, 100, 40},
        {"view", "main", "Pane", "", child, 10, 90, 200, 60, "My_Sample_Window"},
        {"other", "", "TestWindow", "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 200, 200, 100},
    };
}

void RegisterTableClasses()
{
    for (const char* name : {"TestWindow", "TestEdit", "TestList", "MyStaticText", "Pane", "XLDESK", "OpusDesk", "#32772"}) {
        WNDCLASS wc = {};
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = TableWindowProc;
        wc.lpszClassName = name;
        RegisterClass(&wc);
    }
}

void RecorderUnit::SetUp()
{
    RegisterTableClasses();
    Restart();
}

void RecorderUnit::Restart()
{
    // What a successful start leaves: an empty block and a cleared state.
    if (scriptHandle)
        GlobalFree(scriptHandle);
    scriptHandle = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 1024);
    ASSERT_NE(scriptHandle, 0);
    scriptUsed = 0;
    scriptSize = 1024;
    getMsgHook = callWndHook = 0;
    stopRequested = 0;
    inputWindow = lastKeyWindow = lastToggleWindow = 0;
    keyCount = modifiersDown = modifiersChanged = lastKeyCode = 0;
    lastKeyData = 0;
    pendingMouseMsg = buttonHeld = pendingMenuId = menuActive = modifiersSinceClick = 0;
    ReleaseCapture();
}

void RecorderUnit::TearDown()
{
    GlobalFree(scriptHandle);
    scriptHandle = 0;
}

void RecorderUnit::Build(const std::vector<WindowRow>& rows)
{
    for (const auto& row : rows) {
        HWND parent = row.parent.empty() ? 0 : Window(row.parent);
        HWND hwnd = CreateWindow(row.className.c_str(), row.caption.c_str(), row.style, row.x, row.y, row.cx, row.cy,
                                 parent, 0, 0, nullptr);
        ASSERT_NE(hwnd, 0) << row.name;
        m_windows[row.name] = hwnd;
        if (!row.scriptName.empty()) {
            // As an application names its window for scripts.
            ATOM property = GlobalAddAtom("TolvexName");
            ATOM name = GlobalAddAtom(row.scriptName.c_str());
            SetProp(hwnd, MAKEINTATOM(property), name);
        }
    }
}

HWND RecorderUnit::Window(const std::string& name) const
{
    auto found = m_windows.find(name);
    return found == m_windows.end() ? 0 : found->second;
}

void RecorderUnit::Run(const std::vector<HookCall>& calls)
{
    for (const auto& call : calls) {
        HWND hwnd = Window(call.window);
        if (call.hook == HookCall::Hook::Capture) {
            if (hwnd)
                SetCapture(hwnd);
            else
                ReleaseCapture();
        } else if (call.hook == HookCall::Hook::Input) {
            MSG msg = {};
            msg.hwnd = hwnd;
            msg.message = call.message;
            msg.wParam = call.wParam;
            msg.lParam = call.lParam;
            TOLVEXGETMSGPROC(HC_ACTION, PM_REMOVE, (LPARAM)&msg);
        } else {
            WINDOWPOS pos = call.pos;
            CWPSTRUCT sent = {};
            sent.hwnd = hwnd;
            sent.message = call.message;
            sent.wParam = call.wParam;
            sent.lParam = call.lParam;
            if (call.message == WM_WINDOWPOSCHANGED) {
                pos.hwnd = hwnd;
                if (!call.insertAfterWindow.empty())
                    pos.hwndInsertAfter = Window(call.insertAfterWindow);
                sent.lParam = (LPARAM)&pos;
            }
            if (!call.barWindow.empty())
                sent.lParam = MAKELPARAM(LOWORD(call.lParam), Window(call.barWindow));
            TOLVEXSENDMSGPROC(HC_ACTION, 0, (LPARAM)&sent);
        }
    }
}

std::string RecorderUnit::Script() const
{
    const char* text = (const char*)GlobalLock(scriptHandle);
    std::string script = text ? std::string(text, (size_t)scriptUsed) : std::string();
    GlobalUnlock(scriptHandle);
    return script;
}

std::string RecorderUnit::Describe(const std::string& name) const
{
    std::vector<char> designator(DESIGNATOR_SIZE);
    DescribeWindow(Window(name), designator.data(), (int)designator.size());
    return designator.data();
}

void RecorderUnit::FlushPending()
{
    FlushTyping();
    FlushMouse();
}

void RecorderUnit::RunCases(const std::vector<ScriptCase>& cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Run(c.calls);
        FlushPending();
        std::string script = Script();
        EXPECT_EQ(script, c.script);
        ExpectWellFormed(script);
    }
}

void ExpectWellFormed(const std::string& script)
{
    tolvex::SyntaxError error;
    EXPECT_TRUE(tolvex::ParseScript(script, &error).has_value())
        << "at " << error.offset << ": " << error.message << "\n" << script;
}

}  // namespace recorder_test
