/*
 * Checks how a dialog finds, reads and sets its controls by id, and how it is created, closed and
 * given the focus. The fixture builds a modeless dialog from an in-memory template, and
 * RecordingProc notes message numbers in the vector behind g_messages while leaving the handling
 * to the dialog. Modal dialogs get their template through a global memory handle, which the test
 * frees itself. Two tests use a MessageSpy to prove that a certain message did not reach a dialog.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop.h"
#include "platform/dialog_test_template.h"
#include "windows.h"

using dialogtest::kButton;
using dialogtest::kEdit;

namespace {

std::vector<UINT>* g_messages = nullptr;

// Returning FALSE leaves each message to the dialog's default handling; the null test covers tests
// that run without the fixture.
BOOL CALLBACK RecordingProc(HWND, UINT message, WPARAM, LPARAM)
{
    if (g_messages)
        g_messages->push_back(message);
    return FALSE;
}

// A modeless dialog of the host: an edit, three radio buttons and a check box.
class DialogItems : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_messages = &m_messages;
        // Kept in a member because one test also runs the same template as a modal dialog. The
        // radio buttons are not automatic, so their checks change only when a test sets them.
        m_template = dialogtest::TemplateWriter(WS_POPUP | WS_CAPTION | WS_VISIBLE, u"Items", 0, 0, 100, 80)
                         .Item(kEdit, WS_TABSTOP, 10, u"", 2, 2, 50, 12)
                         .Item(kButton, BS_RADIOBUTTON | WS_GROUP, 20, u"A", 2, 20, 30, 10)
                         .Item(kButton, BS_RADIOBUTTON, 21, u"B", 2, 32, 30, 10)
                         .Item(kButton, BS_RADIOBUTTON, 22, u"C", 2, 44, 30, 10)
                         .Item(kButton, BS_CHECKBOX, 0xE900, u"High id", 40, 20, 50, 10);
        m_dlg = CreateDialogIndirectParam(0, m_template.Bytes(), 0, RecordingProc, 0);
        ASSERT_NE(m_dlg, 0);
    }
    // m_messages is destroyed before m_session, so the recorder is cut off before the session
    // takes the dialog down.
    void TearDown() override { g_messages = nullptr; }

    desktop::Session m_session;
    std::vector<UINT> m_messages;
    dialogtest::TemplateWriter m_template{0, u"", 0, 0, 0, 0};
    HWND m_dlg = 0;
};

}  // namespace

TEST_F(DialogItems, ItemsAreFoundByTheirIdsInTemplateOrder)
{
    HWND first = GetWindow(m_dlg, GW_CHILD);
    EXPECT_EQ(first, GetDlgItem(m_dlg, 10));
    EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), GetDlgItem(m_dlg, 20));
    // 0xE900 does not fit a signed 16-bit number; sign extension would give -5888.
    EXPECT_EQ(GetDlgCtrlID(GetDlgItem(m_dlg, 0xE900)), 0xE900);
    EXPECT_EQ(GetDlgItem(m_dlg, 99), 0);
    EXPECT_EQ(SendDlgItemMessage(m_dlg, 99, WM_GETTEXTLENGTH, 0, 0), 0);
    EXPECT_TRUE(IsWindowVisible(m_dlg));
    // The procedure saw WM_INITDIALOG; it never sees the creation messages before it.
    EXPECT_EQ(m_messages.front(), (UINT)WM_INITDIALOG);
}

TEST_F(DialogItems, IntegersReadBackAsWindowsReadsThem)
{
    struct Case {
        const char* text;
        BOOL isSigned;
        UINT value;
        BOOL translated;
    };
    // The accepted range is 0 to 65535 unsigned and -32768 to 32767 signed. Surrounding blanks are
    // allowed, but trailing letters, an empty text or a lone minus fail, and failure gives 0 with
    // translated FALSE.
    const std::vector<Case> cases = {
        {"42", FALSE, 42, TRUE},         {"  42  ", FALSE, 42, TRUE},  {"-7", TRUE, (UINT)-7, TRUE},
        {"-7", FALSE, 0, FALSE},         {"65535", FALSE, 65535, TRUE}, {"65536", FALSE, 0, FALSE},
        {"32767", TRUE, 32767, TRUE},    {"32768", TRUE, 0, FALSE},     {"-32768", TRUE, (UINT)-32768, TRUE},
        {"12ab", FALSE, 0, FALSE},       {"", FALSE, 0, FALSE},         {"-", TRUE, 0, FALSE},
    };
    for (const Case& c : cases) {
        SetDlgItemText(m_dlg, 10, c.text);
        BOOL translated = 99;
        EXPECT_EQ(GetDlgItemInt(m_dlg, 10, &translated, c.isSigned), c.value) << '"' << c.text << '"';
        EXPECT_EQ(translated, c.translated) << '"' << c.text << '"';
    }
    SetDlgItemInt(m_dlg, 10, (UINT)-5, TRUE);
    char text[16];
    EXPECT_EQ(GetDlgItemText(m_dlg, 10, text, sizeof text), 2);
    EXPECT_STREQ(text, "-5");
    SetDlgItemInt(m_dlg, 10, 65535, FALSE);
    GetDlgItemText(m_dlg, 10, text, sizeof text);
    EXPECT_STREQ(text, "65535");
    // A missing control must clear the flag, so it starts as TRUE.
    BOOL translated = TRUE;
    EXPECT_EQ(GetDlgItemInt(m_dlg, 99, &translated, FALSE), 0u);
    EXPECT_FALSE(translated);
}

TEST_F(DialogItems, ButtonsAreCheckedById)
{
    EXPECT_TRUE(CheckRadioButton(m_dlg, 20, 22, 21));
    EXPECT_EQ(IsDlgButtonChecked(m_dlg, 20), 0u);
    EXPECT_EQ(IsDlgButtonChecked(m_dlg, 21), 1u);
    // Checking 22 clears the rest of 20 to 22, so 21 loses its check.
    EXPECT_TRUE(CheckRadioButton(m_dlg, 20, 22, 22));
    EXPECT_EQ(IsDlgButtonChecked(m_dlg, 21), 0u);
    EXPECT_EQ(IsDlgButtonChecked(m_dlg, 22), 1u);
    EXPECT_TRUE(CheckDlgButton(m_dlg, 0xE900, 1));
    EXPECT_EQ(IsDlgButtonChecked(m_dlg, 0xE900), 1u);
    EXPECT_FALSE(CheckDlgButton(m_dlg, 99, 1));
}

TEST_F(DialogItems, DialogUnitsAreTwoPixelsEachWay)
{
    RECT rc{1, 2, 30, 40};
    MapDialogRect(m_dlg, &rc);
    EXPECT_EQ(rc.left, 2);
    EXPECT_EQ(rc.top, 4);
    EXPECT_EQ(rc.right, 60);
    EXPECT_EQ(rc.bottom, 80);
    // A horizontal unit is a quarter of 8 pixels and a vertical unit an eighth of 16, which makes
    // both 2.
    EXPECT_EQ(GetDialogBaseUnits(), (DWORD)MAKELONG(8, 16));
}

TEST_F(DialogItems, CloseAsksForCancelAndEndDialogHidesAModelessDialog)
{
    m_messages.clear();
    SendMessage(m_dlg, WM_CLOSE, 0, 0);
    MSG msg;
    // WM_CLOSE only posts the cancel command, so it waits in the queue; it is taken out here and
    // not dispatched, and the dialog stays open for EndDialog.
    ASSERT_TRUE(PeekMessage(&msg, m_dlg, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, (UINT)WM_COMMAND);
    EXPECT_EQ(msg.wParam, IDCANCEL);
    // For a modeless dialog EndDialog hides the window, and whoever created it must still destroy
    // it.
    EndDialog(m_dlg, 3);
    EXPECT_TRUE(IsWindow(m_dlg));
    EXPECT_FALSE(IsWindowVisible(m_dlg));
    DestroyWindow(m_dlg);
    EXPECT_FALSE(IsWindow(m_dlg));
}

TEST_F(DialogItems, AControlThatCannotBeCreatedFailsTheWholeDialog)
{
    // The first control can be created and the second cannot, so a half-built dialog has to be
    // taken down again.
    const auto broken = dialogtest::TemplateWriter(WS_POPUP, u"Broken", 0, 0, 10, 10)
                            .Item(kButton, 0, 1, u"fine", 0, 0, 5, 5)
                            .Item(u"NoSuchClass", 0, 2, u"x", 0, 0, 1, 1);
    // Top-level windows are the children of the desktop window, so a leftover dialog would raise
    // this count.
    auto topLevelCount = [] {
        int n = 0;
        for (HWND h = GetWindow(GetDesktopWindow(), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
            ++n;
        return n;
    };
    const int before = topLevelCount();
    EXPECT_EQ(CreateDialogIndirectParam(0, broken.Bytes(), 0, RecordingProc, 0), 0);
    EXPECT_EQ(topLevelCount(), before);
    HGLOBAL global = broken.Global();
    EXPECT_EQ(DialogBoxIndirectParam(0, global, 0, RecordingProc, 0), -1);
    GlobalFree(global);
}

TEST_F(DialogItems, TheFocusComesBackToItsControlWhenTheDialogIsActiveAgain)
{
    SetActiveWindow(m_dlg);
    SetFocus(GetDlgItem(m_dlg, 21));
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "OtherWindow";
    RegisterClass(&wc);
    const HWND other = CreateWindow("OtherWindow", "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 200, 100, 100, 0,
                                    0, 0, nullptr);
    SetActiveWindow(other);
    EXPECT_EQ(GetActiveWindow(), other);
    EXPECT_NE(GetFocus(), GetDlgItem(m_dlg, 21));
    SetActiveWindow(m_dlg);
    EXPECT_EQ(GetFocus(), GetDlgItem(m_dlg, 21));
}

namespace {

HWND g_endedAtOnce = 0;

BOOL CALLBACK EndsAtOnceProc(HWND hdlg, UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        g_endedAtOnce = hdlg;
        // The init parameter doubles as the dialog's result, so 77 passed in must come back as 77.
        EndDialog(hdlg, (int)lParam);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

TEST_F(DialogItems, ADialogEndedInWmInitDialogIsNeverShown)
{
    desktop::MessageSpy spy;
    HGLOBAL global = m_template.Global();
    EXPECT_EQ(DialogBoxIndirectParam(0, global, 0, EndsAtOnceProc, 77), 77);
    GlobalFree(global);
    // Without a handle the loop below would match nothing and pass for no reason.
    ASSERT_NE(g_endedAtOnce, 0);
    for (const auto& r : spy.Records())
        EXPECT_FALSE(r.hwnd == g_endedAtOnce && r.message == WM_SHOWWINDOW);
}

namespace {

// Activated again, a dialog gives the focus straight back to its control;
// a dialog without one to take it keeps the focus itself.
TEST(DialogFocus, ActivationGivesTheFocusToTheControlOrElseTheDialog)
{
    desktop::Session session;
    const dialogtest::TemplateWriter withEdit =
        dialogtest::TemplateWriter(WS_POPUP | WS_CAPTION | WS_VISIBLE, u"Edit", 0, 0, 100, 40)
            .Item(kEdit, WS_TABSTOP, 10, u"", 2, 2, 50, 12);
    const dialogtest::TemplateWriter empty =
        dialogtest::TemplateWriter(WS_POPUP | WS_CAPTION | WS_VISIBLE, u"Empty", 0, 0, 100, 40);
    HWND edit = CreateDialogIndirectParam(0, withEdit.Bytes(), 0, RecordingProc, 0);
    HWND bare = CreateDialogIndirectParam(0, empty.Bytes(), 0, RecordingProc, 0);
    ASSERT_NE(edit, 0);
    ASSERT_NE(bare, 0);
    // The dialog created last is active, and having no controls it holds the focus itself.
    EXPECT_EQ(GetFocus(), bare);
    desktop::MessageSpy spy;
    SetActiveWindow(edit);
    EXPECT_EQ(GetFocus(), GetDlgItem(edit, 10));
    for (const auto& r : spy.Records())
        EXPECT_FALSE(r.hwnd == edit && r.message == WM_SETFOCUS) << "the dialog itself never had it";
}

}  // namespace
