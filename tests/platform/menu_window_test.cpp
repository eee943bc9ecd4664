/*
 * Presses keys at a frame window in a booted desktop session and checks which menu and command
 * messages reach it, in what order, and whether they were sent or posted. The fixture builds a bar
 * with two popups and a frame whose window procedure appends to a list through a global pointer.
 * Press fills the input queue, then pumps it, and a global flag raised around TranslateAccelerator
 * lets the procedure mark what arrived inside that call. The first test leaves accelerators aside
 * and follows the life of a window's system menu copy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop.h"
#include "user/accel_table.h"
#include "user/menus.h"
#include "windows.h"

namespace {

struct Heard {
    UINT message;
    WPARAM wParam;
    DWORD lParam;
    bool posted;  // arrived after TranslateAccelerator returned
    bool operator==(const Heard&) const = default;
};
// Null outside a running test, and FrameProc then records nothing.
std::vector<Heard>* g_heard = nullptr;
bool g_translating = false;
HMENU g_disableOnInit = 0;  // the application greys this item when its menu opens

LRESULT CALLBACK FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (g_heard && (message == WM_COMMAND || message == WM_SYSCOMMAND || message == WM_INITMENU ||
                    message == WM_INITMENUPOPUP)) {
        g_heard->push_back({message, wParam, (DWORD)lParam, !g_translating});
        // Any nonzero handle turns this on, and the menu changed is the one named in wParam. The
        // item is greyed while TranslateAccelerator is still running, before it decides about the
        // command.
        if (message == WM_INITMENUPOPUP && g_disableOnInit)
            EnableMenuItem((HMENU)wParam, 57643, MF_BYCOMMAND | MF_GRAYED);
    }
    // DefWindowProc would act on SC_CLOSE and close the frame, which the rest of the test still
    // needs.
    if (message == WM_SYSCOMMAND)
        return 0;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class MenuWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_heard = &m_heard;
        g_disableOnInit = 0;
        WNDCLASS wc{};
        wc.lpfnWndProc = FrameProc;
        wc.lpszClassName = "MenuFrame";
        ASSERT_NE(RegisterClass(&wc), 0);
        m_bar = CreateMenu();
        m_file = CreatePopupMenu();
        m_edit = CreatePopupMenu();
        AppendMenu(m_file, MF_STRING, 57600, "&New\tCtrl+N");
        AppendMenu(m_edit, MF_STRING, 57643, "&Undo\tCtrl+Z");
        AppendMenu(m_bar, MF_POPUP, m_file, "&File");
        AppendMenu(m_bar, MF_POPUP, m_edit, "&Edit");
        m_frame = CreateWindow("MenuFrame", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, 0, m_bar, 0,
                               nullptr);
        ASSERT_NE(m_frame, 0);
    }
    // m_heard is destroyed before m_session, so messages sent while the session ends must not
    // reach it.
    void TearDown() override { g_heard = nullptr; }

    // Presses the keys (modifiers first) and runs the host's loop as an
    // application's: TranslateAccelerator first, then DispatchMessage.
    int Press(HACCEL accel, std::vector<UINT> keys)
    {
        // All keys are down before the first goes up, and all are up before the loop starts, so a
        // modifier counts only if translation goes by the key state at the time of the message.
        for (UINT key : keys)
            desktop::KeyDown(key);
        for (auto it = keys.rbegin(); it != keys.rend(); ++it)
            desktop::KeyUp(*it);
        int translated = 0;
        MSG msg;
        while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
            g_translating = true;
            const int done = TranslateAccelerator(m_frame, accel, &msg);
            g_translating = false;
            // A translated key is not dispatched. The command it posts comes out of a later
            // PeekMessage in this same loop and is dispatched with the flag down, so FrameProc
            // marks it as posted.
            if (done) {
                ++translated;
                continue;
            }
            DispatchMessage(&msg);
        }
        return translated;
    }

    std::vector<Heard> Commands() const
    {
        std::vector<Heard> out;
        for (const Heard& h : m_heard)
            if (h.message == WM_COMMAND || h.message == WM_SYSCOMMAND)
                out.push_back(h);
        return out;
    }

    desktop::Session m_session;
    std::vector<Heard> m_heard;
    HMENU m_bar = 0, m_file = 0, m_edit = 0;
    HWND m_frame = 0;
};

// Ctrl+N (a menu command), Ctrl+Z (Undo), F6 (in no menu), Alt+F4 (the system menu's Close).
HACCEL MakeAccelerators()
{
    return win16::AccelStore::Get()->Share({{FVIRTKEY | FCONTROL, 'N', 57600},
                                            {FVIRTKEY | FCONTROL, 'Z', 57643},
                                            {FVIRTKEY, VK_F6, 57680},
                                            {FVIRTKEY | FALT, VK_F4, SC_CLOSE}});
}

}  // namespace

TEST_F(MenuWindows, SystemMenuIsAPerWindowCopyThatRevertDiscards)
{
    const HMENU sys = GetSystemMenu(m_frame, FALSE);
    ASSERT_NE(sys, 0);
    const std::vector<UINT> ids = {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, 0, SC_CLOSE, 0,
                                   SC_TASKLIST};
    ASSERT_EQ(GetMenuItemCount(sys), (int)ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(GetMenuItemID(sys, (int)i), ids[i]) << i;
    char text[32];
    GetMenuString(sys, SC_CLOSE, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "&Close\tAlt+F4");
    EXPECT_EQ(GetSystemMenu(m_frame, FALSE), sys);  // the same copy until reverted
    // Changes the copy, so the full item count after the revert shows a newly made menu.
    DeleteMenu(sys, SC_SIZE, MF_BYCOMMAND);
    EXPECT_EQ(win16::SystemMenuOf(m_frame), sys);

    EXPECT_EQ(GetSystemMenu(m_frame, TRUE), 0);
    EXPECT_FALSE(IsMenu(sys));
    const HMENU fresh = GetSystemMenu(m_frame, FALSE);
    EXPECT_EQ(GetMenuItemCount(fresh), (int)ids.size());

    // WS_POPUP without WS_SYSMENU gives a window that has no system menu to copy.
    const HWND plain = CreateWindow("MenuFrame", "No system menu", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr);
    EXPECT_EQ(GetSystemMenu(plain, FALSE), 0);
    // The copy goes with its window.
    DestroyWindow(m_frame);
    GetSystemMenu(plain, FALSE);
    EXPECT_FALSE(IsMenu(fresh));
}

// Low word 0 and high word 1, that is 0x10000: the mark of a command that came from an accelerator
// instead of a menu choice.
constexpr LPARAM kAccel = MAKELPARAM(0, 1);

TEST_F(MenuWindows, AMenuCommandsAcceleratorInitialisesTheMenuThenPostsTheCommand)
{
    const HACCEL accel = MakeAccelerators();
    EXPECT_EQ(Press(accel, {VK_CONTROL, 'N'}), 1);
    // The two init messages arrive inside TranslateAccelerator and the command after it.
    // MAKELONG(0, FALSE) is position 0 in the bar, File, and not the system menu.
    const std::vector<Heard> expected = {{WM_INITMENU, m_bar, 0, false},
                                         {WM_INITMENUPOPUP, m_file, (DWORD)MAKELONG(0, FALSE), false},
                                         {WM_COMMAND, 57600, (DWORD)kAccel, true}};
    EXPECT_EQ(m_heard, expected);
    EXPECT_EQ(MakeAccelerators(), accel);  // the same table is shared
}

TEST_F(MenuWindows, ADisabledMenuCommandsAcceleratorDoesNothing)
{
    const HACCEL accel = MakeAccelerators();
    // Greyed when the menu opens, as a framework updates its Edit menu.
    g_disableOnInit = m_edit;
    // The key still counts as translated, so it is not dispatched as an ordinary key press.
    EXPECT_EQ(Press(accel, {VK_CONTROL, 'Z'}), 1);
    EXPECT_TRUE(Commands().empty());
    ASSERT_EQ(m_heard.size(), 2u);
    EXPECT_EQ(m_heard[1], (Heard{WM_INITMENUPOPUP, m_edit, (DWORD)MAKELONG(1, FALSE), false}));
}

TEST_F(MenuWindows, AcceleratorsOutsideTheMenusAndOfTheSystemMenu)
{
    const HACCEL accel = MakeAccelerators();
    EXPECT_EQ(Press(accel, {VK_F6}), 1);
    EXPECT_EQ(Commands(), (std::vector<Heard>{{WM_COMMAND, 57680, (DWORD)kAccel, true}}));
    m_heard.clear();
    EXPECT_EQ(Press(accel, {VK_MENU, VK_F4}), 1);
    EXPECT_EQ(Commands(), (std::vector<Heard>{{WM_SYSCOMMAND, SC_CLOSE, (DWORD)kAccel, true}}));
    m_heard.clear();
    // Keys that match nothing pass on.
    EXPECT_EQ(Press(accel, {'N'}), 0);
    EXPECT_TRUE(Commands().empty());
}

TEST_F(MenuWindows, AMinimisedOrDisabledWindowTakesNoMenuAccelerator)
{
    const HACCEL accel = MakeAccelerators();
    ShowWindow(m_frame, SW_MINIMIZE);
    m_heard.clear();
    Press(accel, {VK_CONTROL, 'N'});
    EXPECT_TRUE(Commands().empty());
    Press(accel, {VK_F6});  // in no menu: it still goes
    EXPECT_EQ(Commands().size(), 1u);
    // Restored first, so that only the disabled state can stop F6, which got through while
    // minimised.
    ShowWindow(m_frame, SW_RESTORE);
    EnableWindow(m_frame, FALSE);
    m_heard.clear();
    Press(accel, {VK_F6});
    EXPECT_TRUE(m_heard.empty());
}
