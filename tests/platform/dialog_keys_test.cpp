/*
 * Runs a modal dialog inside a scheduled program and drives it by simulated keys, checking focus,
 * default button, groups, mnemonics and the result. SetUp starts the task, which blocks in
 * DialogBoxIndirectParam while its modal loop waits for input; the key helpers then queue a key
 * and let the task run until it is idle. FindProc records what the dialog hears in the Seen behind
 * g_seen. The result fields are filled in once the dialog has ended, so m_done tells whether it is
 * still running.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "desktop.h"
#include "kernel/scheduler.h"
#include "platform/dialog_test_template.h"
#include "windows.h"

namespace {

using dialogtest::kButton;
using dialogtest::kEdit;
using dialogtest::kStatic;
using dialogtest::TemplateWriter;

// Tab and arrow keys follow the order of the items in the template, not these numbers.
enum : int { kLabel = 20, kName = 10, kMatchCase = 11, kUp = 12, kDown = 13, kOptions = 14, kDisabled = 15 };

// "&Name:" label, an edit, a check box, a group of two radio buttons, two
// buttons (one disabled), OK (default) and Cancel.
HGLOBAL FindDialog()
{
    // WS_GROUP on Up and on Options bounds the radio group to Up and Down. Down has no tab stop,
    // so Tab passes it by and the arrow keys, its mnemonic or the mouse reach it. The caller frees
    // the returned handle.
    return TemplateWriter(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, u"Find", 10, 10, 160, 90)
        .Item(kStatic, SS_LEFT, kLabel, u"&Name:", 4, 4, 30, 8)
        .Item(kEdit, WS_BORDER | WS_TABSTOP, kName, u"initial", 36, 4, 80, 12)
        .Item(kButton, BS_AUTOCHECKBOX | WS_TABSTOP, kMatchCase, u"&Match case", 4, 20, 60, 10)
        .Item(kButton, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, kUp, u"&Up", 4, 34, 40, 10)
        .Item(kButton, BS_AUTORADIOBUTTON, kDown, u"&Down", 4, 46, 40, 10)
        .Item(kButton, BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP, kOptions, u"&Options", 70, 34, 40, 14)
        .Item(kButton, BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, kDisabled, u"Off", 70, 50, 40, 14)
        .Item(kButton, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, IDOK, u"OK", 116, 4, 40, 14)
        .Item(kButton, BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL, u"Cancel", 116, 22, 40, 14)
        .Global();
}

struct Seen {
    std::vector<std::pair<WPARAM, DWORD>> commands;  // wParam, lParam
    HWND initFocus = 0;
    LPARAM initParam = 0;
};
Seen* g_seen = nullptr;

BOOL CALLBACK FindProc(HWND hdlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!g_seen)  // the test is over; the desktop is taking the dialog down
        return FALSE;
    switch (message) {
    case WM_INITDIALOG:
        g_seen->initFocus = (HWND)wParam;
        g_seen->initParam = lParam;
        return TRUE;
    case WM_COMMAND:
        g_seen->commands.emplace_back(wParam, (DWORD)lParam);
        // In Win16 wParam holds only the id, so it can be compared whole. The results 100 and 200
        // differ from the ids, which proves they came through EndDialog.
        if (wParam == IDOK || wParam == IDCANCEL)
            EndDialog(hdlg, wParam == IDOK ? 100 : 200);
        return TRUE;
    default:
        return FALSE;
    }
}

LRESULT CALLBACK OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// A program's task that owns a window and runs the dialog from it.
class DialogKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_seen = &m_seen;
        WNDCLASS wc{};
        wc.lpfnWndProc = OwnerProc;
        wc.lpszClassName = "DialogOwner";
        ASSERT_NE(RegisterClass(&wc), 0);
        win16::Scheduler::Get()->Start("APP", [this] {
            m_owner = CreateWindow("DialogOwner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, 0, 0, 0,
                                   nullptr);
            HGLOBAL templ = FindDialog();
            // Does not return until the dialog has ended, so the lines below run only when a test
            // closes it; 1234 arrives as lParam of WM_INITDIALOG.
            m_result = DialogBoxIndirectParam(0, templ, m_owner, FindProc, 1234);
            m_ownerEnabledAfter = IsWindowEnabled(m_owner);
            GlobalFree(templ);
            m_done = true;
            MSG msg;
            while (GetMessage(&msg, 0, 0, 0))
                DispatchMessage(&msg);
        });
        // Returns when the modal loop has nothing left to do, with the dialog open and waiting for
        // keys.
        desktop::RunUntilIdle();
        auto dialogs = desktop::OpenDialogs();
        ASSERT_EQ(dialogs.size(), 1u);
        m_dlg = dialogs[0];
    }

    // Must come before m_session is destroyed, since FindProc may still be called then and m_seen
    // is already gone.
    void TearDown() override { g_seen = nullptr; }

    void Key(UINT vkey)
    {
        desktop::KeyDown(vkey);
        desktop::KeyUp(vkey);
        desktop::RunUntilIdle();
    }

    void ShiftKey(UINT vkey)
    {
        desktop::KeyDown(VK_SHIFT);
        // Key runs the task to idle before Shift is released, so the dialog handles the key with
        // Shift still down.
        Key(vkey);
        desktop::KeyUp(VK_SHIFT);
        desktop::RunUntilIdle();
    }

    void AltKey(UINT vkey)
    {
        desktop::KeyDown(VK_MENU);
        Key(vkey);
        desktop::KeyUp(VK_MENU);
        desktop::RunUntilIdle();
    }

    int CommandsWith(WPARAM id) const
    {
        // The high word of lParam is the notification code; testing it leaves out commands with
        // the same id that are not clicks.
        return (int)std::count_if(m_seen.commands.begin(), m_seen.commands.end(),
                                  [id](const auto& c) { return c.first == id && HIWORD(c.second) == BN_CLICKED; });
    }

    int FocusId() const { return GetDlgCtrlID(GetFocus()); }
    HWND Item(int id) const { return GetDlgItem(m_dlg, id); }

    desktop::Session m_session;
    Seen m_seen;
    HWND m_owner = 0;
    HWND m_dlg = 0;
    int m_result = 0;
    bool m_done = false;
    BOOL m_ownerEnabledAfter = FALSE;
};

}  // namespace

TEST_F(DialogKeys, OpensWithTheFirstTabStopFocusedAndItsTextSelected)
{
    char className[16];
    GetClassName(m_dlg, className, sizeof className);
    EXPECT_STREQ(className, "#32770");
    EXPECT_EQ(m_seen.initParam, 1234);
    EXPECT_EQ(m_seen.initFocus, Item(kName));
    EXPECT_EQ(GetFocus(), Item(kName));
    EXPECT_EQ(SendMessage(Item(kName), EM_GETSEL, 0, 0), MAKELRESULT(0, 7));
    EXPECT_FALSE(IsWindowEnabled(m_owner));  // the owner waits while the dialog runs
    RECT client;
    GetClientRect(m_dlg, &client);
    EXPECT_EQ(client.right, 320);  // 160 dialog units of 2 pixels
    EXPECT_EQ(client.bottom, 180);
    RECT edit;
    GetWindowRect(Item(kName), &edit);
    POINT origin{0, 0};
    // GetWindowRect gives screen coordinates, so the dialog's client origin is subtracted: the
    // edit's x of 36 units is 72 pixels, and its height of 12 units is 24.
    ClientToScreen(m_dlg, &origin);
    EXPECT_EQ(edit.left - origin.x, 72);
    EXPECT_EQ(edit.bottom - edit.top, 24);
    EXPECT_EQ(SendMessage(m_dlg, DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));
}

TEST_F(DialogKeys, TabVisitsEnabledTabStopsInOrderAndShiftTabGoesBack)
{
    // The second radio button has no tab stop and the "Off" button is disabled.
    const std::vector<int> forward = {kMatchCase, kUp, kOptions, IDOK, IDCANCEL, kName, kMatchCase};
    for (int expected : forward) {
        Key(VK_TAB);
        EXPECT_EQ(FocusId(), expected);
    }
    // Starts from Match case, where the forward walk ended after wrapping past Cancel to the edit.
    const std::vector<int> backward = {kName, IDCANCEL, IDOK};
    for (int expected : backward) {
        ShiftKey(VK_TAB);
        EXPECT_EQ(FocusId(), expected);
    }
    EXPECT_FALSE(m_done);
}

TEST_F(DialogKeys, TypingReplacesTheSelectionAndTheDialogHearsEnChange)
{
    ASSERT_TRUE(desktop::TypeText("ab"));
    desktop::RunUntilIdle();
    EXPECT_EQ(desktop::DialogItemText(m_dlg, kName), "ab");
    const HWND edit = Item(kName);
    const std::pair<WPARAM, DWORD> change{kName, (DWORD)MAKELONG(edit, EN_CHANGE)};
    EXPECT_NE(std::find(m_seen.commands.begin(), m_seen.commands.end(), change), m_seen.commands.end());
}

TEST_F(DialogKeys, EnterPressesTheDefaultButtonAndEndsTheDialog)
{
    // The focus is in the edit, so Enter goes to the default button, OK.
    Key(VK_RETURN);
    ASSERT_TRUE(m_done);
    EXPECT_EQ(m_result, 100);
    EXPECT_TRUE(m_ownerEnabledAfter);
    EXPECT_FALSE(IsWindow(m_dlg));
    EXPECT_EQ(CommandsWith(IDOK), 1);
}

TEST_F(DialogKeys, EscapeIsCancel)
{
    // Fetched now because the dialog, and the button with it, is gone after Escape.
    const HWND cancel = Item(IDCANCEL);
    Key(VK_ESCAPE);
    ASSERT_TRUE(m_done);
    EXPECT_EQ(m_result, 200);
    const std::pair<WPARAM, DWORD> pressed{IDCANCEL, (DWORD)MAKELONG(cancel, BN_CLICKED)};
    EXPECT_NE(std::find(m_seen.commands.begin(), m_seen.commands.end(), pressed), m_seen.commands.end());
}

TEST_F(DialogKeys, EnterOnAFocusedPushButtonPressesThatButton)
{
    // With TRUE in lParam, wParam is the handle of the control to focus.
    SendMessage(m_dlg, WM_NEXTDLGCTL, (WPARAM)Item(kOptions), TRUE);
    desktop::RunUntilIdle();
    ASSERT_EQ(FocusId(), kOptions);
    // The focused push button shows as the default while it has the focus.
    EXPECT_EQ(GetWindowLong(Item(kOptions), GWL_STYLE) & 0x0F, BS_DEFPUSHBUTTON);
    // The low four bits of the style hold the button type; OK gives up its default look while
    // Options has it.
    EXPECT_EQ(GetWindowLong(Item(IDOK), GWL_STYLE) & 0x0F, BS_PUSHBUTTON);
    Key(VK_RETURN);
    EXPECT_FALSE(m_done);
    EXPECT_EQ(m_seen.commands.back(),
              (std::pair<WPARAM, DWORD>{kOptions, (DWORD)MAKELONG(Item(kOptions), BN_CLICKED)}));
    Key(VK_TAB);  // on to OK, then away from the buttons: OK is the default again
    Key(VK_TAB);
    Key(VK_TAB);
    EXPECT_EQ(FocusId(), kName);
    EXPECT_EQ(GetWindowLong(Item(IDOK), GWL_STYLE) & 0x0F, BS_DEFPUSHBUTTON);
    EXPECT_EQ(GetWindowLong(Item(kOptions), GWL_STYLE) & 0x0F, BS_PUSHBUTTON);
}

TEST_F(DialogKeys, ArrowsMoveWithinAGroupAndCheckAutomaticRadioButtons)
{
    Key(VK_TAB);
    Key(VK_TAB);
    ASSERT_EQ(FocusId(), kUp);
    // Moves to Down although it has no tab stop, and an automatic radio button is checked as it
    // gets the focus this way.
    Key(VK_DOWN);
    EXPECT_EQ(FocusId(), kDown);
    EXPECT_EQ(IsDlgButtonChecked(m_dlg, kDown), 1u);
    EXPECT_EQ(IsDlgButtonChecked(m_dlg, kUp), 0u);
    Key(VK_DOWN);  // the group wraps round
    EXPECT_EQ(FocusId(), kUp);
    EXPECT_EQ(IsDlgButtonChecked(m_dlg, kUp), 1u);
    EXPECT_EQ(IsDlgButtonChecked(m_dlg, kDown), 0u);
}

TEST_F(DialogKeys, SpaceClicksTheFocusedCheckBox)
{
    Key(VK_TAB);
    ASSERT_EQ(FocusId(), kMatchCase);
    Key(VK_SPACE);
    EXPECT_EQ(IsDlgButtonChecked(m_dlg, kMatchCase), 1u);
    EXPECT_EQ(m_seen.commands.back(),
              (std::pair<WPARAM, DWORD>{kMatchCase, (DWORD)MAKELONG(Item(kMatchCase), BN_CLICKED)}));
    Key(VK_SPACE);
    EXPECT_EQ(IsDlgButtonChecked(m_dlg, kMatchCase), 0u);
}

TEST_F(DialogKeys, MnemonicsReachTheirControls)
{
    AltKey('M');
    EXPECT_EQ(FocusId(), kMatchCase);
    EXPECT_EQ(IsDlgButtonChecked(m_dlg, kMatchCase), 1u);
    AltKey('N');  // a label hands the focus to the control after it
    EXPECT_EQ(FocusId(), kName);
    // OK has no ampersand in its caption, so O belongs to Options alone.
    AltKey('O');  // a push button is pressed
    EXPECT_EQ(m_seen.commands.back().first, kOptions);
    EXPECT_FALSE(m_done);
}

namespace {

std::vector<UINT>* g_hooked = nullptr;
HHOOK g_hook = 0;

LRESULT CALLBACK GetMessageHook(int code, WPARAM wParam, LPARAM lParam)
{
    // A negative code must be passed on untouched. Key releases are left out, so each key counts
    // once.
    if (code >= 0 && g_hooked) {
        const MSG* msg = (const MSG*)lParam;
        if (msg->message == WM_KEYDOWN)
            g_hooked->push_back(msg->wParam);
    }
    return CallNextHookEx(g_hook, code, wParam, lParam);
}

}  // namespace

TEST_F(DialogKeys, TheModalLoopTakesItsInputThroughHookedGetMessage)
{
    std::vector<UINT> hooked;
    g_hooked = &hooked;
    // No task is named, so the hook covers the program's task as well as the host's.
    g_hook = SetWindowsHookEx(WH_GETMESSAGE, GetMessageHook, 0, 0);
    Key(VK_TAB);
    Key(VK_RETURN);
    UnhookWindowsHookEx(g_hook);
    g_hooked = nullptr;
    // Both keys must appear, including the Enter that ends the dialog; a modal loop that read its
    // input some other way would leave the list empty.
    EXPECT_EQ(hooked, (std::vector<UINT>{VK_TAB, VK_RETURN}));
    EXPECT_TRUE(m_done);
}
