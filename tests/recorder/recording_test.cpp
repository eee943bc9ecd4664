// Recordings as the test driver makes them: TOLVEXDLL loaded with
// LoadLibrary and started with DORECORD, windows of two application tasks
// taking real input from their queues, the script handed over by UNDORECORD.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <windows.h>

#include "desktop.h"
#include "kernel/scheduler.h"
#include "platform/dialog_test_template.h"
#include "platform/modules/gallery.h"
#include "recorder/tolvexdll.h"
#include "recorder_unit.h"

namespace recorder_test {
namespace {

int g_escapeKeyDowns;

LRESULT CALLBACK AppWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KEYDOWN && wParam == VK_ESCAPE)
        g_escapeKeyDowns++;
    // Like most applications, a click puts the focus where it lands.
    if (message == WM_LBUTTONDOWN)
        SetFocus(hwnd);
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// An application task: it builds its windows, then takes its messages from
// its queue until the desktop ends.
void StartApp(const std::string& name, std::function<void()> createWindows)
{
    win16::Scheduler::Get()->Start(name, [createWindows] {
        for (const char* className : {"AppWindow", "AppEdit"}) {
            WNDCLASS wc = {};
            wc.style = CS_DBLCLKS;
            wc.lpfnWndProc = AppWindowProc;
            wc.lpszClassName = className;
            RegisterClass(&wc);
        }
        createWindows();
        MSG msg;
        while (GetMessage(&msg, 0, 0, 0)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    });
}

// TOLVEXDLL's exports, found as the test driver finds them.
struct Recorder {
    HINSTANCE library = 0;
    DORECORDPROC start = nullptr;
    UNDORECORDPROC stop = nullptr;
    HASDONEPROC hasDone = nullptr;

    // False, with the reason reported, when the library or an export is missing.
    bool Load()
    {
        library = LoadLibrary("TOLVEXDLL");
        EXPECT_GE(library, HINSTANCE_ERROR) << desktop::LastModuleError();
        if (library < HINSTANCE_ERROR)
            return false;
        start = (DORECORDPROC)(void (*)(void))GetProcAddress(library, "DORECORD");
        stop = (UNDORECORDPROC)(void (*)(void))GetProcAddress(library, "UNDORECORD");
        hasDone = (HASDONEPROC)(void (*)(void))GetProcAddress(library, "HASDONE");
        EXPECT_TRUE(start && stop && hasDone);
        return start && stop && hasDone;
    }

    // The script handed over, checked as the driver relies on it: a block of
    // the host's whose requested size is the text's length.
    std::string Stop()
    {
        HGLOBAL block = stop();
        EXPECT_NE(block, 0);
        auto info = desktop::FindGlobalBlock(block);
        EXPECT_TRUE(info.has_value());
        if (!info)
            return {};
        EXPECT_EQ(info->owner.kind, desktop::BlockOwner::Kind::Task);
        EXPECT_EQ(info->owner.handle, win16::Scheduler::Get()->Host());
        std::string script;
        if (info->requestedSize) {
            const char* text = (const char*)GlobalLock(block);
            script.assign(text, info->requestedSize);
            GlobalUnlock(block);
            EXPECT_EQ(script.find('\0'), std::string::npos);
        }
        GlobalFree(block);
        return script;
    }
};

class Recording : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_escapeKeyDowns = 0;
        ASSERT_TRUE(m_recorder.Load());
    }

    desktop::Session m_session;
    Recorder m_recorder;
};

// Screen points: "Notes - Editor" at (40,30), 400x300, its client area from
// (44,54); its edit at client (10,10); "Other Task" at (300,250), 250x150.
HWND g_notes, g_notesEdit, g_other;

void StartTwoApps()
{
    StartApp("OTHER", [] {
        g_other = CreateWindow("AppWindow", "Other Task", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 250, 250, 150, 0, 0, 0, nullptr);
    });
    // Started last, Notes is active, with the focus in its edit.
    StartApp("NOTES", [] {
        g_notes = CreateWindow("AppWindow", "Notes - Editor", WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_VISIBLE, 40, 30, 400, 300,
                               0, 0, 0, nullptr);
        g_notesEdit = CreateWindow("AppEdit", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 200, 24, g_notes, 0, 0, nullptr);
        SetScrollRange(g_notes, SB_VERT, 0, 100, FALSE);
        SetFocus(g_notesEdit);
    });
    desktop::RunUntilIdle();
}

void Click(int x, int y)
{
    desktop::MouseMove(x, y);
    desktop::MouseDown(desktop::MouseButton::Left);
    desktop::MouseUp(desktop::MouseButton::Left);
    desktop::RunUntilIdle();
}

void Type(const std::string& text)
{
    ASSERT_TRUE(desktop::TypeText(text));
    desktop::RunUntilIdle();
}

void Key(UINT vkey)
{
    desktop::KeyDown(vkey);
    desktop::KeyUp(vkey);
    desktop::RunUntilIdle();
}

// Shift+Esc at a user's pace: each key is taken before the next is pressed.
void StopKey()
{
    desktop::KeyDown(VK_SHIFT);
    desktop::RunUntilIdle();
    desktop::KeyDown(VK_ESCAPE);
    desktop::RunUntilIdle();
    desktop::KeyUp(VK_ESCAPE);
    desktop::KeyUp(VK_SHIFT);
    desktop::RunUntilIdle();
}

TEST_F(Recording, AUserSessionInTwoApplications)
{
    StartTwoApps();
    ASSERT_EQ(m_recorder.start(), RECORD_STARTED);
    EXPECT_EQ(m_recorder.hasDone(), 0);

    Type("Hi");
    Key(VK_RETURN);
    Click(144, 154);  // Notes' client point (100,100)
    // A menu choice made with the mouse, as menu tracking tells the owner.
    SendMessage(g_notes, WM_INITMENU, 0, 0);
    SendMessage(g_notes, WM_MENUSELECT, 103, MAKELPARAM(MF_MOUSESELECT, 0x0234));
    SendMessage(g_notes, WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0));
    PostMessage(g_notes, WM_COMMAND, 103, 0);
    desktop::RunUntilIdle();
    SendMessage(g_notes, WM_VSCROLL, SB_LINEDOWN, 0);
    SendMessage(g_notes, WM_VSCROLL, SB_THUMBPOSITION, MAKELPARAM(29, 0));
    MoveWindow(g_notes, 60, 40, 400, 300, TRUE);
    Click(500, 380);  // Other Task's client point (196,106), clear of Notes
    Type("x");
    StopKey();
    Type("c");  // still recorded: only UNDORECORD stops
    SendMessage(g_other, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    desktop::RunUntilIdle();

    EXPECT_EQ(m_recorder.hasDone(), 1);
    EXPECT_EQ(g_escapeKeyDowns, 0) << "the stop key never reaches the application";
    std::string script = m_recorder.Stop();
    // Menu tracking flushes nothing, so the click before the choice is
    // written at the next flush, the scroll's. A press in another task's
    // window activates it before the press is taken; minimising that window
    // activates Notes again.
    EXPECT_EQ(script,
              "typetext{{\"Notes\",\">appedit\"},16,\"h\",-16,\"i\",13};\r\n"
              "SelectMenu{{\"Notes\"},103};\r\n"
              "lclick{{\"Notes\"},{100,100},0};\r\n"
              "vscrolllinedown({\"Notes\"});\r\n"
              "vscrollthumb{{\"Notes\"},28%};\r\n"
              "SetWindowRect{{\"Notes\"},{{60,40},{460,340}}};\r\n"
              "BringWindowToTop({\"Other Task\"});\r\n"
              "lclick{{\"Other Task\"},{196,106},0};\r\n"
              "typetext{{\"Other Task\"},\"x\",-16,\"c\"};\r\n"
              "minwindow({\"Other Task\"});\r\n"
              "BringWindowToTop({\"Notes\"});\r\n");
    ExpectWellFormed(script);
    EXPECT_EQ(m_recorder.hasDone(), 1) << "until the next recording starts";
}

}  // namespace
}  // namespace recorder_test

namespace recorder_test {
namespace {

DWORD MemoryInUse()
{
    DWORD inUse = 0;
    for (const auto& info : desktop::GlobalBlocks())
        inUse += info.size;
    return inUse;
}

TEST_F(Recording, StartAndStop)
{
    StartTwoApps();
    ASSERT_EQ(m_recorder.start(), RECORD_STARTED);
    EXPECT_EQ(m_recorder.start(), RECORD_ALREADY_RUNNING) << "a second start changes nothing";
    SendMessage(g_other, WM_CLOSE, 0, 0);
    EXPECT_EQ(m_recorder.Stop(), "closewindow({\"Other Task\"});\r\n");
    EXPECT_EQ(m_recorder.stop(), 0) << "no recording runs: nothing to hand over";

    // A recording in which nothing happened hands over an empty text.
    ASSERT_EQ(m_recorder.start(), RECORD_STARTED);
    EXPECT_EQ(m_recorder.hasDone(), 0);
    HGLOBAL first = m_recorder.stop();
    ASSERT_NE(first, 0);
    EXPECT_EQ(desktop::FindGlobalBlock(first)->requestedSize, 0u);

    // The next recording starts a block of its own; the last one stays the caller's.
    ASSERT_EQ(m_recorder.start(), RECORD_STARTED);
    Type("a");
    HGLOBAL second = m_recorder.stop();
    EXPECT_NE(second, first);
    EXPECT_TRUE(desktop::FindGlobalBlock(first).has_value());
    EXPECT_EQ(desktop::FindGlobalBlock(second)->requestedSize, std::string("typetext{{\"Notes\",\">appedit\"},\"a\"};\r\n").size());
    GlobalFree(first);
    GlobalFree(second);
}

TEST_F(Recording, AStartWithoutMemoryInstallsNothing)
{
    StartTwoApps();
    desktop::SetGlobalMemoryLimit(MemoryInUse());
    EXPECT_EQ(m_recorder.start(), RECORD_FAILED);
    desktop::SetGlobalMemoryLimit(64u << 20);
    Type("a");  // no hook sees it
    ASSERT_EQ(m_recorder.start(), RECORD_STARTED) << "the failed start left no recording behind";
    Type("b");
    EXPECT_EQ(m_recorder.Stop(), "typetext{{\"Notes\",\">appedit\"},\"b\"};\r\n");
}

TEST_F(Recording, ShiftEscapeWithAltHeldIsOnlyAKey)
{
    StartTwoApps();
    ASSERT_EQ(m_recorder.start(), RECORD_STARTED);
    for (UINT key : {VK_MENU, VK_SHIFT, VK_ESCAPE}) {
        desktop::KeyDown(key);
        desktop::RunUntilIdle();
    }
    for (UINT key : {VK_ESCAPE, VK_SHIFT, VK_MENU}) {
        desktop::KeyUp(key);
        desktop::RunUntilIdle();
    }
    EXPECT_EQ(m_recorder.hasDone(), 0);
    // Alt+Shift+Esc switches to the window at the bottom; the releases stay
    // with the window of the last key pressed.
    std::string script = m_recorder.Stop();
    EXPECT_EQ(script, "typetext{{\"Notes\",\">appedit\"},18,16,27};\r\nBringWindowToTop({\"Other Task\"});\r\n"
                      "typetext{{\"Notes\",\">appedit\"},-18,-16};\r\n");
    ExpectWellFormed(script);
}

// Unloaded while recording, the library takes its hooks and its block along.
TEST_F(Recording, UnloadingWhileRecording)
{
    StartTwoApps();
    const size_t blocks = desktop::GlobalBlocks().size();
    ASSERT_EQ(m_recorder.start(), RECORD_STARTED);
    Type("abc");
    FreeLibrary(m_recorder.library);
    Type("def");
    SendMessage(g_notes, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(desktop::GlobalBlocks().size(), blocks);
}

// Statements written in an application's task grow a block that stays the
// test driver's, after that task has ended too.
TEST_F(Recording, TheScriptOutlivesTheTaskThatGrewIt)
{
    StartTwoApps();
    ASSERT_EQ(m_recorder.start(), RECORD_STARTED);
    std::string expected;
    for (int i = 0; i < 200; i++) {
        SendMessage(g_other, WM_HSCROLL, SB_PAGERIGHT, 0);
        expected += "hscrollpageright({\"Other Task\"});\r\n";
    }
    PostMessage(g_other, WM_QUIT, 0, 0);
    desktop::RunUntilIdle();
    std::string script = m_recorder.Stop();
    EXPECT_EQ(script, expected);
    ExpectWellFormed(script);
}

}  // namespace
}  // namespace recorder_test

namespace recorder_test {
namespace {

void Press(UINT vkey)
{
    desktop::KeyDown(vkey);
    desktop::RunUntilIdle();
}

void Release(UINT vkey)
{
    desktop::KeyUp(vkey);
    desktop::RunUntilIdle();
}

void Mouse(desktop::MouseButton button, int x, int y, int toX, int toY)
{
    desktop::MouseMove(x, y);
    desktop::MouseDown(button);
    desktop::RunUntilIdle();
    desktop::MouseMove(toX, toY);
    desktop::MouseUp(button);
    desktop::RunUntilIdle();
}

// The screen point in the middle of item index of the open menu popup.
POINT MenuItem(int index)
{
    RECT rc = {};
    GetWindowRect(FindWindow("#32768", nullptr), &rc);
    return POINT{(SHORT)(rc.left + 20), (SHORT)(rc.top + 1 + index * 16 + 8)};
}

void ClickMenuItem(int index)
{
    POINT item = MenuItem(index);
    Click(item.x, item.y);
}

// Alt+Space opens the system menu; a letter chooses.
void SystemMenuKey(UINT mnemonic)
{
    Press(VK_MENU);
    Key(VK_SPACE);
    Release(VK_MENU);
    Key(mnemonic);
}

// Items of the standard system menu.
enum { kRestoreItem = 0, kMoveItem, kSizeItem, kMinimizeItem, kMaximizeItem, kCloseItem = 6 };

// A row: what the user does in the two applications of StartTwoApps, the
// script received, and whether the user asked to stop.
struct InputCase {
    const char* name;
    std::function<void()> act;
    std::string script;
    int stopRequested = 0;
};

// Runs a row in a desktop of its own: the two applications, what prepare
// does before the recording starts, then the row's actions.
void ExpectRecorded(const InputCase& c, const std::function<void()>& prepare = {})
{
    SCOPED_TRACE(c.name);
    desktop::Session session;
    Recorder recorder;
    ASSERT_TRUE(recorder.Load());
    StartTwoApps();
    if (prepare)
        prepare();
    ASSERT_EQ(recorder.start(), RECORD_STARTED);
    c.act();
    EXPECT_EQ(recorder.hasDone(), c.stopRequested);
    std::string script = recorder.Stop();
    EXPECT_EQ(script, c.script);
    ExpectWellFormed(script);
}

TEST(RecordedInput, WhatTheUserDoesIsWhatTheScriptSays)
{
    const std::string edit = "{\"Notes\",\">appedit\"}";
    const InputCase cases[] = {
        {"capitals and Enter", [] { Type("Hi"); Key(VK_RETURN); }, "typetext{" + edit + ",16,\"h\",-16,\"i\",13};\r\n"},
        {"Shift+Esc with Shift still held at the stop",
         [] { Type("abc"); Press(VK_SHIFT); Press(VK_ESCAPE); Release(VK_ESCAPE); },
         "typetext{" + edit + ",\"abc\",16};\r\n", 1},
        {"Shift+Esc with Shift released since",
         [] { Type("abc"); Press(VK_SHIFT); Press(VK_ESCAPE); Release(VK_ESCAPE); Release(VK_SHIFT); },
         "typetext{" + edit + ",\"abc\",-16};\r\n", 1},
        {"a drag in the client area", [] { Mouse(desktop::MouseButton::Left, 144, 154, 200, 200); },
         "ldrag{{\"Notes\"},{100,100},{156,146},0};\r\n"},
        {"a double-click", [] { Click(144, 154); Click(144, 154); }, "ldoubleclick{{\"Notes\"},{100,100},0};\r\n"},
        {"a click, then a Shift-click at the same place: one double-click",
         [] { Click(144, 154); Press(VK_SHIFT); Click(144, 154); Release(VK_SHIFT); },
         "ldoubleclick{{\"Notes\"},{100,100},shift};\r\n"},
        {"a middle click", [] { Mouse(desktop::MouseButton::Middle, 144, 154, 144, 154); }, "mclick{{\"Notes\"},{100,100},0};\r\n"},
        {"Shift held until the next action",
         [] {
             Press(VK_SHIFT);
             Click(144, 154);
             SendMessage(g_notes, WM_VSCROLL, SB_LINEDOWN, 0);
             Release(VK_SHIFT);
         },
         "lclick{{\"Notes\"},{100,100},shift};\r\nvscrolllinedown({\"Notes\"});\r\n"},
        {"a caption double-click maximises, another restores",
         [] {
             Click(100, 40);
             Click(100, 40);
             Click(100, 10);
             Click(100, 10);
         },
         "maxwindow({\"Notes\"});\r\n"
         "restorewindow({\"Notes\"});\r\nSetWindowRect{{\"Notes\"},{{40,30},{440,330}}};\r\n"},
        // Opened again, the window gives the focus back to its edit, so the
        // typing is the edit's.
        {"an icon opened again takes the typing back",
         [] {
             SendMessage(g_notes, WM_SYSCOMMAND, SC_MINIMIZE, 0);
             SendMessage(g_notes, WM_SYSCOMMAND, SC_RESTORE, 0);
             desktop::RunUntilIdle();
             Type("ab");
         },
         "minwindow({\"Notes\"});\r\nBringWindowToTop({\"Other Task\"});\r\n"
         "restorewindow({\"Notes\"});\r\nBringWindowToTop({\"Notes\"});\r\nSetWindowRect{{\"Notes\"},{{40,30},{440,330}}};\r\n"
         "typetext{" + edit + ",\"ab\"};\r\n"},
        // SC_CLOSE is posted, so only the WM_CLOSE it sends is written; the
        // Alt release comes after the window is gone.
        {"Alt+F4", [] { Press(VK_MENU); Press(VK_F4); Release(VK_F4); Release(VK_MENU); },
         "typetext{" + edit + ",18,115};\r\nclosewindow({\"Notes\"});\r\ntypetext{{},-18};\r\n"},
        // The system menu's box of Notes is at (44,34)..(62,52).
        // A system-menu choice is sent as WM_SYSCOMMAND: no SelectMenu, the
        // window statement instead.
        {"system menu Maximize with the mouse", [] { Click(50, 40); ClickMenuItem(kMaximizeItem); },
         "maxwindow({\"Notes\"});\r\n"},
        // Each system command flushes the typing before it.
        {"system menu Minimize with the keyboard", [] { SystemMenuKey('N'); },
         "typetext{" + edit + ",18,\" \"};\r\ntypetext{" + edit + ",-18,\"n\"};\r\n"
         "minwindow({\"Notes\"});\r\nBringWindowToTop({\"Other Task\"});\r\n"},
        // SC_CLOSE is sent, and then the WM_CLOSE it sends: one statement each.
        {"system menu Close with the mouse", [] { Click(50, 40); ClickMenuItem(kCloseItem); },
         "closewindow({\"Notes\"});\r\nclosewindow({\"Notes\"});\r\n"},
        {"a double-click on the system-menu box", [] { Click(50, 40); Click(50, 40); },
         "closewindow({\"Notes\"});\r\nclosewindow({\"Notes\"});\r\n"},
        // Switching raises the window switched to: BringWindowToTop. The
        // Alt+Tab box showing up moves a window, which ends the typing
        // before it; the loop takes the Alt release itself. The Task List's
        // own keys are its list box's.
        {"Alt+Esc", [] { Press(VK_MENU); Key(VK_ESCAPE); Release(VK_MENU); },
         "typetext{" + edit + ",18,27};\r\nBringWindowToTop({\"Other Task\"});\r\ntypetext{" + edit + ",-18};\r\n"},
        {"Alt+Tab", [] { Press(VK_MENU); Key(VK_TAB); Release(VK_MENU); },
         "typetext{" + edit + ",18,9};\r\ntypetext{" + edit + ",-18};\r\nBringWindowToTop({\"Other Task\"});\r\n"},
        {"the Task List of Ctrl+Esc",
         [] {
             Press(VK_CONTROL);
             Key(VK_ESCAPE);
             Release(VK_CONTROL);
             Key(VK_DOWN);
             Key(VK_RETURN);
         },
         "typetext{" + edit + ",17,27};\r\ntypetext{{\"Task List\",\">listbox\"},-17,40,13};\r\n"
         "BringWindowToTop({\"Other Task\"});\r\n"},
        // The loop's keys are typing the hooks see; the window moves once.
        {"a move with the keyboard", [] { SystemMenuKey('M'); Key(VK_RIGHT); Key(VK_DOWN); Key(VK_RETURN); },
         "typetext{" + edit + ",18,\" \"};\r\ntypetext{" + edit + ",-18,\"m\"};\r\ntypetext{" + edit +
             ",39,40,13};\r\nSetWindowRect{{\"Notes\"},{{48,38},{448,338}}};\r\n"},
        {"a size with the keyboard: the first Left picks the border", [] { SystemMenuKey('S'); Key(VK_LEFT); Key(VK_LEFT); Key(VK_RETURN); },
         "typetext{" + edit + ",18,\" \"};\r\ntypetext{" + edit + ",-18,\"s\"};\r\ntypetext{" + edit +
             ",37,37,13};\r\nSetWindowRect{{\"Notes\"},{{32,30},{440,330}}};\r\n"},
    };
    for (const auto& c : cases)
        ExpectRecorded(c);
}

// Notes minimised before the recording: its icon at (16,424)..(48,456). The
// press on the icon activates Notes, so its restore raises nothing.
TEST(RecordedInput, IconGestures)
{
    const InputCase cases[] = {
        // The icon's own move is written; its title window's is not.
        {"a drag moves the icon", [] { Mouse(desktop::MouseButton::Left, 32, 440, 132, 400); },
         "SetWindowRect{{\"Notes\"},{{116,384},{148,416}}};\r\n"},
        // The click, and the later one that closes the menu, write nothing.
        {"a click opens the system menu, a later click closes it",
         [] {
             Click(32, 440);
             desktop::AdvanceClock(1000);
             Click(32, 440);
         },
         ""},
        {"Restore from the icon's menu", [] { Click(32, 440); ClickMenuItem(kRestoreItem); },
         "restorewindow({\"Notes\"});\r\nSetWindowRect{{\"Notes\"},{{40,30},{440,330}}};\r\n"},
        // The double-click reaches the icon as a non-client message; only the
        // SC_RESTORE it sends is written.
        {"a double-click restores", [] { Click(32, 440); Click(32, 440); },
         "restorewindow({\"Notes\"});\r\nSetWindowRect{{\"Notes\"},{{40,30},{440,330}}};\r\n"},
    };
    for (const auto& c : cases)
        ExpectRecorded(c, [] {
            SendMessage(g_notes, WM_SYSCOMMAND, SC_MINIMIZE, 0);
            desktop::RunUntilIdle();
        });
}

}  // namespace
}  // namespace recorder_test

namespace recorder_test {
namespace {

// What a test driver running as an application task of its own received.
struct DriverTaskResult {
    int started = -1;
    int stopRequested = 0;
    bool blockIsTheDrivers = false;
    DWORD requestedSize = 0;
    std::string script;
    bool finished = false;
};

// A test driver task: it loads TOLVEXDLL, starts recording, polls HASDONE on
// a timer until the user asks to stop, and takes the script.
void StartDriverTask(DriverTaskResult& result)
{
    win16::Scheduler::Get()->Start("DRIVER", [&result] {
        HINSTANCE library = LoadLibrary("TOLVEXDLL");
        if (library < HINSTANCE_ERROR)
            return;
        auto start = (DORECORDPROC)(void (*)(void))GetProcAddress(library, MAKEINTRESOURCE(ORDINAL_DORECORD));
        auto stop = (UNDORECORDPROC)(void (*)(void))GetProcAddress(library, MAKEINTRESOURCE(ORDINAL_UNDORECORD));
        auto hasDone = (HASDONEPROC)(void (*)(void))GetProcAddress(library, MAKEINTRESOURCE(ORDINAL_HASDONE));
        result.started = start();
        SetTimer(0, 0, 10, nullptr);
        MSG msg;
        while (!hasDone() && GetMessage(&msg, 0, 0, 0))
            ;
        result.stopRequested = hasDone();
        HGLOBAL block = stop();
        if (auto info = desktop::FindGlobalBlock(block)) {
            result.blockIsTheDrivers = info->owner.handle == win16::Scheduler::Get()->Current();
            result.requestedSize = info->requestedSize;
            const char* text = (const char*)GlobalLock(block);
            result.script.assign(text ? text : "", text ? info->requestedSize : 0);
            GlobalUnlock(block);
        }
        GlobalFree(block);
        FreeLibrary(library);
        result.finished = true;
    });
}

TEST(DriverTask, RecordsUntilTheUserAsksToStop)
{
    desktop::Session session;
    StartTwoApps();
    DriverTaskResult result;
    StartDriverTask(result);
    desktop::RunUntilIdle();
    ASSERT_EQ(result.started, RECORD_STARTED);

    Type("Hi");
    Click(144, 154);
    SendMessage(g_notes, WM_HSCROLL, SB_PAGERIGHT, 0);
    SendMessage(g_notes, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    desktop::RunUntilIdle();
    EXPECT_FALSE(result.finished);
    StopKey();
    desktop::AdvanceClock(100);  // the driver's next look at HASDONE
    desktop::RunUntilIdle();

    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.stopRequested, 1);
    EXPECT_TRUE(result.blockIsTheDrivers);
    EXPECT_EQ(result.requestedSize, result.script.size());
    // The Shift of the stop key is a change that no typing came to take.
    EXPECT_EQ(result.script,
              "typetext{{\"Notes\",\">appedit\"},16,\"h\",-16,\"i\"};\r\n"
              "lclick{{\"Notes\"},{100,100},0};\r\n"
              "hscrollpageright({\"Notes\"});\r\n"
              "maxwindow({\"Notes\"});\r\n");
    ExpectWellFormed(result.script);
}

}  // namespace
}  // namespace recorder_test

namespace recorder_test {
namespace {

HWND g_settings, g_edit, g_list1, g_list2, g_ok, g_bar;

// A window of standard controls in an application task of its own.
void StartControlsApp()
{
    StartApp("SETTINGS", [] {
        g_settings = CreateWindow("AppWindow", "Settings", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 100, 100, 320, 220, 0,
                                  0, 0, nullptr);
        const DWORD child = WS_CHILD | WS_VISIBLE;
        g_edit = CreateWindow("Edit", "typed", child | WS_BORDER, 10, 10, 120, 24, g_settings, (HMENU)101, 0, nullptr);
        g_list1 = CreateWindow("ListBox", "", child | WS_BORDER, 10, 40, 100, 60, g_settings, (HMENU)102, 0, nullptr);
        g_list2 = CreateWindow("ListBox", "", child | WS_BORDER, 120, 40, 100, 60, g_settings, (HMENU)103, 0, nullptr);
        g_ok = CreateWindow("Button", "&OK", child | BS_PUSHBUTTON, 10, 120, 60, 24, g_settings, (HMENU)IDOK, 0, nullptr);
        g_bar = CreateWindow("ScrollBar", "", child | SBS_VERT, 260, 10, 17, 100, g_settings, (HMENU)104, 0, nullptr);
        SetScrollRange(g_bar, SB_CTL, 0, 10, FALSE);
    });
    desktop::RunUntilIdle();
}

POINT OnScreen(HWND hwnd, int x, int y)
{
    POINT point = {(SHORT)x, (SHORT)y};
    ClientToScreen(hwnd, &point);
    return point;
}

void ClickAt(HWND hwnd, int x, int y)
{
    POINT point = OnScreen(hwnd, x, y);
    Click(point.x, point.y);
}

TEST(RecordedControls, ControlsAreNamedByCaptionOrClassAndRank)
{
    desktop::Session session;
    Recorder recorder;
    ASSERT_TRUE(recorder.Load());
    StartControlsApp();
    ASSERT_EQ(recorder.start(), RECORD_STARTED);

    ClickAt(g_edit, 5, 5);
    Type("ab");
    ClickAt(g_list2, 20, 10);
    ClickAt(g_ok, 30, 12);
    ClickAt(g_bar, 8, 95);  // the down arrow
    ClickAt(g_bar, 8, 95);
    POINT thumb = OnScreen(g_bar, 8, 30), dropped = OnScreen(g_bar, 8, 60);
    Mouse(desktop::MouseButton::Left, thumb.x, thumb.y, dropped.x, dropped.y);  // the thumb, released at 6 of 0 to 10

    // The edit's text and the list boxes are content: class and rank; the
    // button by its caption; the scroll bar's presses become the parent's
    // scroll statements, not clicks.
    std::string script = recorder.Stop();
    EXPECT_EQ(script,
              "lclick{{\"Settings\",\">edit\"},{5,5},0};\r\n"
              "typetext{{\"Settings\",\">edit\"},\"ab\"};\r\n"
              "lclick{{\"Settings\",\">>listbox\"},{20,10},0};\r\n"
              "lclick{{\"Settings\",\"OK\"},{30,12},0};\r\n"
              "vscrolllinedown({\"Settings\"});\r\n"
              "vscrolllinedown({\"Settings\"});\r\n"
              "vscrollthumb{{\"Settings\"},60%};\r\n");
    ExpectWellFormed(script);
}

// A label passes the mouse to its dialog: the click is the dialog's.
TEST(RecordedControls, AClickOnADialogsLabelIsTheDialogs)
{
    desktop::Session session;
    Recorder recorder;
    ASSERT_TRUE(recorder.Load());
    static HWND label;
    StartApp("OPTIONS", [] {
        dialogtest::TemplateWriter options(WS_POPUP | WS_CAPTION | WS_VISIBLE, u"Options", 40, 40, 150, 60);
        options.Item(dialogtest::kStatic, WS_CHILD | WS_VISIBLE | SS_LEFT, 100, u"&Name:", 10, 10, 40, 10);
        options.Item(dialogtest::kEdit, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 101, u"", 60, 8, 80, 12);
        label = GetDlgItem(CreateDialogIndirect(0, options.Bytes(), 0, nullptr), 100);
    });
    desktop::RunUntilIdle();
    ASSERT_NE(label, 0);
    ASSERT_EQ(recorder.start(), RECORD_STARTED);
    ClickAt(label, 4, 6);  // the label at dialog units (10, 10): the dialog's client point (24, 26)
    std::string script = recorder.Stop();
    EXPECT_EQ(script, "lclick{{\"Options\"},{24,26},0};\r\n");
    ExpectWellFormed(script);
}

}  // namespace
}  // namespace recorder_test

namespace recorder_test {
namespace {

// KERDANE's view: the window that carries a script name.
BOOL CALLBACK FindNamedChild(HWND hwnd, LPARAM found)
{
    if (GetProp(hwnd, MAKEINTATOM(GlobalFindAtom("TolvexName"))))
        *(HWND*)found = hwnd;
    return TRUE;
}

TEST(RecordedKerdane, TheViewIsNamedByItsScriptName)
{
    desktop::Session session;
    Recorder recorder;
    ASSERT_TRUE(recorder.Load());
    ASSERT_GE(desktop::StartProgram("KERDANE"), HINSTANCE_ERROR) << desktop::LastModuleError();
    desktop::RunUntilIdle();
    HWND frame = FindWindow(nullptr, "Kerdane Windows Application - Untitled");
    ASSERT_NE(frame, 0);
    HWND view = 0;
    EnumChildWindows(frame, FindNamedChild, (LPARAM)&view);
    ASSERT_NE(view, 0);

    ASSERT_EQ(recorder.start(), RECORD_STARTED);
    ClickAt(view, 20, 30);
    Type("Go");
    StopKey();
    EXPECT_EQ(recorder.hasDone(), 1);
    // The frame passes its focus to the view, so the typing is the view's.
    std::string script = recorder.Stop();
    EXPECT_EQ(script,
              "lclick{{\"Kerdane Windows Application\",\"$my_sample_window\"},{20,30},0};\r\n"
              "typetext{{\"Kerdane Windows Application\",\"$my_sample_window\"},16,\"g\",-16,\"o\",-16};\r\n");
    ExpectWellFormed(script);
}

// Ctrl+C is the accelerator of Copy, disabled in the Edit menu: translating
// it sends the menu's first notifications and no command, and the clicks
// after it are the user's.
TEST(RecordedKerdane, ClicksAfterTheAcceleratorOfADisabledCommand)
{
    desktop::Session session;
    Recorder recorder;
    ASSERT_TRUE(recorder.Load());
    ASSERT_GE(desktop::StartProgram("KERDANE"), HINSTANCE_ERROR) << desktop::LastModuleError();
    desktop::RunUntilIdle();
    HWND frame = FindWindow(nullptr, "Kerdane Windows Application - Untitled");
    HWND view = 0;
    EnumChildWindows(frame, FindNamedChild, (LPARAM)&view);
    ASSERT_NE(view, 0);

    ASSERT_EQ(recorder.start(), RECORD_STARTED);
    Press(VK_CONTROL);
    Key('C');
    Release(VK_CONTROL);
    ClickAt(view, 20, 30);
    ClickAt(view, 60, 30);
    std::string script = recorder.Stop();
    EXPECT_EQ(script,
              "typetext{{\"Kerdane Windows Application\",\"$my_sample_window\"},17,\"c\",-17};\r\n"
              "lclick{{\"Kerdane Windows Application\",\"$my_sample_window\"},{20,30},0};\r\n"
              "lclick{{\"Kerdane Windows Application\",\"$my_sample_window\"},{60,30},0};\r\n");
    ExpectWellFormed(script);
}

}  // namespace
}  // namespace recorder_test

namespace recorder_test {
namespace {

// GALLERY's View menu holds Zoom, which holds More, which holds Tiny: a
// command three popups deep, chosen by clicks or by resting the mouse.
TEST(RecordedGallery, ACommandDeepInCascadingMenusIsSelectMenu)
{
    desktop::Session session;
    Recorder recorder;
    ASSERT_TRUE(recorder.Load());
    ASSERT_GE(desktop::StartProgram("GALLERY"), HINSTANCE_ERROR) << desktop::LastModuleError();
    desktop::RunUntilIdle();
    ASSERT_NE(FindWindow(GALLERY_CLASS, GALLERY_CAPTION), 0);

    ASSERT_EQ(recorder.start(), RECORD_STARTED);
    Click(160, 60);   // View
    Click(150, 80);   // Zoom
    Click(240, 112);  // More
    Click(310, 112);  // Tiny
    Click(160, 60);
    for (POINT rest : {POINT{150, 80}, POINT{240, 112}}) {  // Zoom, More
        desktop::MouseMove(rest.x, rest.y);
        desktop::RunUntilIdle();
        desktop::AdvanceClock(400);
        desktop::RunUntilIdle();
    }
    Click(310, 128);  // Huge
    Click(200, 250);  // the client area: recorded again once the menu is closed
    std::string script = recorder.Stop();
    EXPECT_EQ(script,
              "SelectMenu{{\"Gallery\"},311};\r\n"
              "SelectMenu{{\"Gallery\"},312};\r\n"
              "lclick{{\"Gallery\"},{156,178},0};\r\n");
    ExpectWellFormed(script);
}

}  // namespace
}  // namespace recorder_test
