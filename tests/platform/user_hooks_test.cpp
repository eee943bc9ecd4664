// The hooks besides WH_GETMESSAGE and WH_CALLWNDPROC: what each hears, when,
// and what its answer changes.
#include <functional>
#include <string>
#include <vector>

#include "dialog_test_template.h"
#include "user_fixture.h"
#include "user_sequence.h"

using desktop::MouseButton;
using desktop::SpyEvent;

namespace {

// One call of the CBT hook. lParam is left out because for several codes it points to data that
// belongs to the call; a test that needs it copies the data inside its own hook.
struct Heard {
    int code;
    WPARAM wParam;
};
std::vector<Heard> g_cbt;
// HCBT_MOVESIZE is 0, so "refuse nothing" has to be -1, which no CBT code equals.
int g_refuse = -1;  // the CBT code the hook answers TRUE to
HHOOK g_cbtHook = 0;

LRESULT CALLBACK CbtHook(int code, WPARAM wParam, LPARAM lParam)
{
    // The call is noted before the refusal is decided, so a refused action still shows up in
    // g_cbt. A refusal returns at once and the next hook is not called.
    g_cbt.push_back({code, wParam});
    if (code == g_refuse)
        return TRUE;
    return CallNextHookEx(g_cbtHook, code, wParam, lParam);
}

class Hooks : public usertest::Desktop {
protected:
    void SetUp() override
    {
        Desktop::SetUp();
        g_cbt.clear();
        g_refuse = -1;
    }

    void TearDown() override
    {
        // Runs also after an ASSERT has cut a test short, so a CBT hook left installed does not go
        // on hearing the next test. The handle is zeroed so that it is not unhooked twice.
        if (g_cbtHook)
            UnhookWindowsHookEx(g_cbtHook);
        g_cbtHook = 0;
    }

    static void Pump()
    {
        MSG msg;
        // Runs until the queue is empty. A caption press handed to DispatchMessage starts the move
        // loop inside that call, and the loop takes the events queued behind it; gestures are
        // therefore queued whole before Pump is called. PM_NOYIELD keeps the call from handing
        // control to other tasks.
        while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE | PM_NOYIELD)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }

    static bool Heard(int code)
    {
        for (const auto& h : g_cbt)
            if (h.code == code)
                return true;
        return false;
    }
};

// Each action the CBT hook hears of first: refused, it does not happen;
// allowed, it does.
TEST_F(Hooks, ACbtHookHearsOfEachActionFirstAndMayPreventIt)
{
    g_cbtHook = SetWindowsHookEx(WH_CBT, CbtHook, 0, GetCurrentTask());
    ASSERT_NE(g_cbtHook, 0u);
    struct Case {
        const char* name;
        int code;
        std::function<void(HWND main, HWND other, HWND child)> act;
        std::function<bool(HWND main, HWND other, HWND child)> happened;
    };
    // Static because the lambdas capture nothing: a static local can be used without a capture,
    // and the act lambda hands the new handle to the happened lambda through it.
    static HWND s_created;
    const Case cases[] = {
        {"creation", HCBT_CREATEWND,
         [](HWND, HWND, HWND) { s_created = CreateWindow("TestWindow", "New", WS_OVERLAPPED, 0, 0, 50, 50, 0, 0, 0, nullptr); },
         [](HWND, HWND, HWND) { return s_created != 0; }},
        {"destruction", HCBT_DESTROYWND, [](HWND, HWND, HWND child) { DestroyWindow(child); },
         [](HWND, HWND, HWND child) { return !IsWindow(child); }},
        {"activation", HCBT_ACTIVATE, [](HWND, HWND other, HWND) { SetActiveWindow(other); },
         [](HWND, HWND other, HWND) { return GetActiveWindow() == other; }},
        {"minimising", HCBT_MINMAX, [](HWND main, HWND, HWND) { ShowWindow(main, SW_MINIMIZE); },
         [](HWND main, HWND, HWND) { return IsIconic(main) != FALSE; }},
        {"the focus", HCBT_SETFOCUS, [](HWND, HWND, HWND child) { SetFocus(child); },
         [](HWND, HWND, HWND child) { return GetFocus() == child; }},
        {"a system command", HCBT_SYSCOMMAND,
         [](HWND main, HWND, HWND) { SendMessage(main, WM_SYSCOMMAND, SC_MAXIMIZE, 0); },
         [](HWND main, HWND, HWND) { return IsZoomed(main) != FALSE; }},
        {"a move by the caption", HCBT_MOVESIZE,
         [](HWND, HWND, HWND) {
             // Four events are queued, then Pump runs the move loop over them. The pointer goes 30
             // to the right, so an allowed move takes the left edge from 100 to 130.
             desktop::MouseMove(200, 60);
             desktop::MouseDown(MouseButton::Left);
             desktop::MouseMove(230, 90);
             desktop::MouseUp(MouseButton::Left);
             Pump();
         },
         [](HWND main, HWND, HWND) {
             RECT rc;
             GetWindowRect(main, &rc);
             return rc.left == 130;
         }},
    };
    for (const bool refuse : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (refuse ? " refused" : " allowed"));
            // Every case gets fresh windows, since the one before may have destroyed, minimised or
            // maximised its own. Main is made last and so is the active window, which leaves Other
            // inactive for the activation case.
            HWND other = Overlapped("Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 250, 200, 150);
            HWND main = Overlapped("Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 50, 300, 200);
            HWND child = Child(main, 1);
            Pump();
            desktop::MessageSpy spy;
            s_created = 0;
            // The hook is already installed while the windows are set up, so what it heard of that
            // is dropped, and g_refuse is set just around the act. Set earlier, it could stop the
            // setup's own creation or activation; left set, it could stop the cleanup below.
            g_cbt.clear();
            g_refuse = refuse ? c.code : -1;
            c.act(main, other, child);
            EXPECT_TRUE(Heard(c.code));
            EXPECT_EQ(c.happened(main, other, child), !refuse);
            g_refuse = -1;
            if (refuse && c.code == HCBT_CREATEWND) {
                for (const auto& r : spy.Records())
                    EXPECT_NE(r.message, (UINT)WM_NCCREATE) << "a refused window hears nothing";
            }
            for (HWND w : {s_created, main, other})
                if (IsWindow(w))
                    DestroyWindow(w);
            Pump();
        }
    }
}

TEST_F(Hooks, TheCbtHookHearsWhatItIsAbout)
{
    HWND main = Overlapped("Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND child = Child(main, 7);
    Pump();
    // Copies of what lParam points to, taken during the call. They are static because a local
    // struct's member function cannot use the test's automatic variables.
    static CBT_CREATEWND s_create;
    static CREATESTRUCT s_cs;
    static CBTACTIVATESTRUCT s_activate;
    static RECT s_landing;
    static LPARAM s_lParam;
    struct Keep {
        static LRESULT CALLBACK Proc(int code, WPARAM wParam, LPARAM lParam)
        {
            s_lParam = lParam;
            if (code == HCBT_CREATEWND) {
                s_create = *(CBT_CREATEWND*)lParam;
                s_cs = *s_create.lpcs;
            } else if (code == HCBT_ACTIVATE) {
                s_activate = *(CBTACTIVATESTRUCT*)lParam;
            } else if (code == HCBT_MOVESIZE) {
                s_landing = *(RECT*)lParam;
            }
            // Passing on to CbtHook fills g_cbt as well, so the checks below read codes and their
            // order there and the data in the statics.
            return CbtHook(code, wParam, lParam);
        }
    };
    g_cbtHook = SetWindowsHookEx(WH_CBT, Keep::Proc, 0, 0);
    HWND made = CreateWindow("TestWindow", "Made", WS_CHILD, 5, 6, 70, 80, main, (HMENU)9, 0, nullptr);
    ASSERT_NE(made, 0);
    EXPECT_STREQ(s_cs.lpszName, "Made");
    EXPECT_EQ(s_cs.cx, 70);
    EXPECT_EQ(s_create.hwndInsertAfter, (HWND)HWND_BOTTOM) << "a new child goes to the bottom";
    // Made is a hidden child, so no activation or focus call follows its creation and the last
    // entry is the creation itself.
    EXPECT_EQ(g_cbt.back().wParam, made);

    // Other takes the activation from main, so that the click on main has a window to activate and
    // hWndActive can name the one that was active before.
    HWND other = Overlapped("Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 250, 200, 150);
    Pump();
    g_cbt.clear();
    desktop::MouseMove(150, 150);  // main's client area
    desktop::MouseDown(MouseButton::Left);
    desktop::MouseUp(MouseButton::Left);
    Pump();
    ASSERT_FALSE(g_cbt.empty());
    EXPECT_EQ(g_cbt[0].code, HCBT_ACTIVATE);
    EXPECT_EQ(g_cbt[0].wParam, main);
    EXPECT_EQ(s_activate.fMouse, TRUE);
    EXPECT_EQ(s_activate.hWndActive, other);

    g_cbt.clear();
    // The click left the focus with main, so this is one change from main to its child and gives
    // one call.
    SetFocus(child);
    ASSERT_EQ(g_cbt.size(), 1u);
    EXPECT_EQ(g_cbt[0].code, HCBT_SETFOCUS);
    EXPECT_EQ((HWND)s_lParam, main) << "the window losing the focus";

    g_cbt.clear();
    ShowWindow(main, SW_SHOWMAXIMIZED);
    ASSERT_FALSE(g_cbt.empty());
    EXPECT_EQ(g_cbt[0].code, HCBT_MINMAX);
    EXPECT_EQ(LOWORD(s_lParam), SW_SHOWMAXIMIZED);
    // Puts main back at 100..400 x 50..250 before the next gesture, which counts on (200, 60)
    // being on its caption.
    ShowWindow(main, SW_RESTORE);

    g_cbt.clear();
    desktop::MouseMove(200, 60);  // the caption
    desktop::MouseDown(MouseButton::Left);
    desktop::MouseMove(210, 70);
    desktop::MouseUp(MouseButton::Left);
    Pump();
    std::vector<int> codes;
    for (const auto& h : g_cbt)
        codes.push_back(h.code);
    // The press becomes SC_MOVE, heard first; the landing place is heard once the move ends. Main
    // is already active, so no HCBT_ACTIVATE comes between.
    EXPECT_EQ(codes, (std::vector<int>{HCBT_SYSCOMMAND, HCBT_MOVESIZE}));
    EXPECT_EQ(g_cbt[0].wParam & 0xFFF0, (WPARAM)SC_MOVE);
    // The pointer moves 10 by 10, so the rectangle the hook is given has gone from (100, 50) to
    // (110, 60).
    EXPECT_EQ(s_landing.left, 110);
    EXPECT_EQ(s_landing.top, 60);
}

// Both input hooks write entries of this type to one list, which keeps keys and mouse messages in
// a single order. For a key, hwnd and hit stay 0.
struct KeyOrMouse {
    int code;
    WPARAM wParam;
    HWND hwnd;
    UINT hit;
};
std::vector<KeyOrMouse> g_input;
HHOOK g_keyHook = 0, g_mouseHook = 0;
WPARAM g_skipKey = 0;
UINT g_skipMouse = 0;

LRESULT CALLBACK KeyboardHook(int code, WPARAM wParam, LPARAM lParam)
{
    g_input.push_back({code, wParam, 0, 0});
    if (code == HC_ACTION && wParam == g_skipKey)
        return TRUE;
    return CallNextHookEx(g_keyHook, code, wParam, lParam);
}

LRESULT CALLBACK MouseHook(int code, WPARAM wParam, LPARAM lParam)
{
    const MOUSEHOOKSTRUCT* info = (const MOUSEHOOKSTRUCT*)lParam;
    g_input.push_back({code, wParam, info->hwnd, info->wHitTestCode});
    if (code == HC_ACTION && wParam == g_skipMouse)
        return TRUE;
    return CallNextHookEx(g_mouseHook, code, wParam, lParam);
}

// The input hooks hear each key and mouse message before it is taken; one
// they skip never arrives, and the CBT hook hears that it was skipped.
TEST_F(Hooks, KeyboardAndMouseHooksSeeInputFirstAndMaySkipIt)
{
    HWND main = Overlapped("Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE);  // client from (104, 74)
    SetFocus(main);
    Pump();
    g_input.clear();
    g_skipKey = 'B';
    g_skipMouse = WM_RBUTTONDOWN;
    g_keyHook = SetWindowsHookEx(WH_KEYBOARD, KeyboardHook, 0, 0);
    g_mouseHook = SetWindowsHookEx(WH_MOUSE, MouseHook, 0, GetCurrentTask());
    g_cbtHook = SetWindowsHookEx(WH_CBT, CbtHook, 0, 0);
    desktop::MessageSpy spy;
    desktop::KeyDown('A');
    desktop::KeyDown('B');
    desktop::MouseMove(150, 60);  // the caption
    Pump();
    desktop::MouseMove(150, 150);
    desktop::MouseDown(MouseButton::Right);
    desktop::MouseUp(MouseButton::Right);
    Pump();
    // Both hooks come off before the first ASSERT, since TearDown removes just the CBT hook.
    UnhookWindowsHookEx(g_keyHook);
    UnhookWindowsHookEx(g_mouseHook);

    std::vector<UINT> taken;
    for (const auto& r : spy.Records())
        if (r.event == SpyEvent::Retrieved && r.hwnd == main)
            taken.push_back(r.message);
    // A's WM_CHAR comes from translating its WM_KEYDOWN. B gives neither, and the right press is
    // missing while its release still arrives.
    EXPECT_EQ(taken, (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_NCMOUSEMOVE, WM_MOUSEMOVE, WM_RBUTTONUP}));
    const struct {
        int code;
        WPARAM wParam;
        HWND hwnd;
        UINT hit;
    } expected[] = {
        {HC_ACTION, 'A', 0, 0},
        {HC_ACTION, 'B', 0, 0},
        {HC_ACTION, WM_NCMOUSEMOVE, main, HTCAPTION},
        {HC_ACTION, WM_MOUSEMOVE, main, HTCLIENT},
        {HC_ACTION, WM_RBUTTONDOWN, main, HTCLIENT},
        {HC_ACTION, WM_RBUTTONUP, main, HTCLIENT},
    };
    ASSERT_EQ(g_input.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(g_input[i].code, expected[i].code);
        EXPECT_EQ(g_input[i].wParam, expected[i].wParam);
        EXPECT_EQ(g_input[i].hwnd, expected[i].hwnd);
        EXPECT_EQ(g_input[i].hit, expected[i].hit);
    }
    // A skipped key is reported by its virtual key, a skipped click by its message; other CBT
    // codes are filtered out first.
    std::vector<std::pair<int, WPARAM>> skipped;
    for (const auto& h : g_cbt)
        if (h.code == HCBT_KEYSKIPPED || h.code == HCBT_CLICKSKIPPED)
            skipped.push_back({h.code, h.wParam});
    EXPECT_EQ(skipped, (std::vector<std::pair<int, WPARAM>>{{HCBT_KEYSKIPPED, 'B'}, {HCBT_CLICKSKIPPED, WM_RBUTTONDOWN}}));
}

// Code and message from both filters in the order they were called. The system's filter adds 100
// to its code, so MSGF_DIALOGBOX, which is 0, becomes 100 and the two can be told apart.
std::vector<std::pair<int, UINT>> g_filtered;
HHOOK g_filterHook = 0, g_sysFilterHook = 0;
WPARAM g_eatKey = 0;

LRESULT CALLBACK MsgFilter(int code, WPARAM wParam, LPARAM lParam)
{
    const MSG* msg = (const MSG*)lParam;
    g_filtered.push_back({code, msg->message});
    if (msg->message == WM_KEYDOWN && msg->wParam == g_eatKey)
        return TRUE;
    return CallNextHookEx(g_filterHook, code, wParam, lParam);
}

LRESULT CALLBACK SysMsgFilter(int code, WPARAM wParam, LPARAM lParam)
{
    const MSG* msg = (const MSG*)lParam;
    g_filtered.push_back({code + 100, msg->message});
    return CallNextHookEx(g_sysFilterHook, code, wParam, lParam);
}

// The modal loops pass what they take to the message filters, the
// system's first, each with the loop's code; a message a filter handles is
// not the loop's.
TEST_F(Hooks, ModalLoopsPassTheirMessagesThroughTheMessageFilters)
{
    HMENU file = CreatePopupMenu();
    AppendMenu(file, MF_STRING, 101, "&New");
    AppendMenu(file, MF_STRING, 102, "&Open");
    HMENU bar = CreateMenu();
    AppendMenu(bar, MF_POPUP, file, "&File");
    HWND main = CreateWindow("TestWindow", "Main", WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_VISIBLE, 100, 50, 300, 200, 0,
                             bar, 0, nullptr);
    SetScrollRange(main, SB_VERT, 0, 100, FALSE);
    Pump();
    g_filterHook = SetWindowsHookEx(WH_MSGFILTER, MsgFilter, 0, GetCurrentTask());
    g_sysFilterHook = SetWindowsHookEx(WH_SYSMSGFILTER, SysMsgFilter, 0, 0);
    EXPECT_EQ(SetWindowsHookEx(WH_SYSMSGFILTER, SysMsgFilter, 0, GetCurrentTask()), 0u) << "the system's only";
    const struct {
        const char* name;
        std::function<void()> gesture;
        int code;
    } cases[] = {
        {"the menu",
         [] {
             // Alt pressed and released alone enters the menu bar, and Escape leaves it, so the
             // menu loop ends by itself and Pump returns.
             desktop::KeyDown(VK_MENU);
             desktop::KeyUp(VK_MENU);
             desktop::KeyDown(VK_ESCAPE);
             desktop::KeyUp(VK_ESCAPE);
         },
         MSGF_MENU},
        {"a move",
         [] {
             desktop::MouseMove(200, 60);
             desktop::MouseDown(MouseButton::Left);
             desktop::MouseUp(MouseButton::Left);
         },
         MSGF_MOVE},
        {"a size",
         [] {
             desktop::MouseMove(399, 150);
             desktop::MouseDown(MouseButton::Left);
             desktop::MouseUp(MouseButton::Left);
         },
         MSGF_SIZE},
        {"a scroll bar",
         [] {
             // x 387 is in the scroll bar, 379..396, the 17 pixels left of the sizing frame.
             desktop::MouseMove(387, 240);
             desktop::MouseDown(MouseButton::Left);
             desktop::MouseUp(MouseButton::Left);
         },
         MSGF_SCROLLBAR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_filtered.clear();
        desktop::AdvanceClock(1000);
        c.gesture();
        Pump();
        ASSERT_GE(g_filtered.size(), 2u);
        // Entries come in pairs, the system's filter at the even index and the task's after it,
        // both with the same message. The i + 1 in the condition keeps an odd count from reading
        // past the end.
        for (size_t i = 0; i + 1 < g_filtered.size(); i += 2) {
            EXPECT_EQ(g_filtered[i].first, c.code + 100) << "the system's filter first";
            EXPECT_EQ(g_filtered[i + 1].first, c.code);
            EXPECT_EQ(g_filtered[i].second, g_filtered[i + 1].second);
        }
        EXPECT_EQ(GetCapture(), 0);
    }

    // A modal dialog's loop, ended by Escape.
    g_filtered.clear();
    // DialogBoxIndirect does not return until the dialog has ended, so the keys that end it are
    // queued beforehand.
    desktop::KeyDown(VK_ESCAPE);
    desktop::KeyUp(VK_ESCAPE);
    dialogtest::TemplateWriter box(WS_POPUP | WS_CAPTION | WS_VISIBLE, u"Box", 10, 10, 100, 50);
    box.Item(dialogtest::kButton, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, IDOK, u"OK", 10, 10, 40, 14);
    struct Cancel {
        static BOOL CALLBACK Proc(HWND hdlg, UINT message, WPARAM wParam, LPARAM)
        {
            // Escape arrives as WM_COMMAND with IDCANCEL although the template has just an OK
            // button.
            if (message == WM_COMMAND && wParam == IDCANCEL)
                EndDialog(hdlg, IDCANCEL);
            return message == WM_INITDIALOG;
        }
    };
    HGLOBAL templ = box.Global();
    EXPECT_EQ(DialogBoxIndirect(0, templ, main, Cancel::Proc), IDCANCEL);
    GlobalFree(templ);
    ASSERT_GE(g_filtered.size(), 2u);
    EXPECT_EQ(g_filtered[0], (std::pair<int, UINT>{MSGF_DIALOGBOX + 100, WM_KEYDOWN}));
    EXPECT_EQ(g_filtered[1], (std::pair<int, UINT>{MSGF_DIALOGBOX, WM_KEYDOWN}));

    // A key the filter handles never reaches the menu: Down opens nothing.
    g_eatKey = VK_DOWN;
    desktop::KeyDown(VK_MENU);
    desktop::KeyUp(VK_MENU);
    desktop::KeyDown(VK_DOWN);
    desktop::KeyUp(VK_DOWN);
    desktop::KeyDown(VK_RETURN);  // opens File; Down would have opened it before
    desktop::KeyUp(VK_RETURN);
    desktop::KeyDown(VK_RETURN);  // chooses New, its first item
    desktop::KeyUp(VK_RETURN);
    desktop::MessageSpy spy;
    Pump();
    int popups = 0;
    for (const auto& r : spy.Records())
        popups += r.event == SpyEvent::Sent && r.message == WM_INITMENUPOPUP;
    EXPECT_EQ(popups, 1);
    UnhookWindowsHookEx(g_filterHook);
    UnhookWindowsHookEx(g_sysFilterHook);
    // Has to come after both filters are removed: they read msg->message, and this call passes a
    // null MSG. With no filter left the answer is FALSE.
    EXPECT_FALSE(CallMsgFilter(nullptr, MSGF_MENU));
}

}  // namespace
