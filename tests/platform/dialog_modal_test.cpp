// What a modal dialog box sends to its owner and itself, from DialogBox to
// EndDialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "desktop.h"
#include "kernel/scheduler.h"
#include "platform/dialog_test_template.h"
#include "platform/user_sequence.h"
#include "windows.h"

using desktop::SpyEvent;
using seq::Step;

namespace {

BOOL CALLBACK AboutProc(HWND hdlg, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG)
        return TRUE;
    if (message == WM_COMMAND && wParam == IDOK) {
        EndDialog(hdlg, 5);
        return TRUE;
    }
    return FALSE;
}

LRESULT CALLBACK OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// The records of the given messages only, for the given windows.
std::vector<desktop::SpyRecord> Only(const desktop::MessageSpy& spy, const std::vector<HWND>& windows,
                                     const std::vector<UINT>& messages)
{
    std::vector<desktop::SpyRecord> out;
    for (const auto& r : seq::Delivered(spy, windows))
        if (std::find(messages.begin(), messages.end(), r.message) != messages.end())
            out.push_back(r);
    return out;
}

class ModalDialog : public ::testing::Test {
protected:
    desktop::Session m_session;
};

TEST_F(ModalDialog, TheOwnerWaitsWhileTheDialogRuns)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = OwnerProc;
    wc.lpszClassName = "DialogOwner";
    ASSERT_NE(RegisterClass(&wc), 0);
    HWND owner = 0;
    int result = 0;
    desktop::MessageSpy spy;
    win16::Scheduler::Get()->Start("APP", [&] {
        owner = CreateWindow("DialogOwner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, 0, 0, 0, nullptr);
        spy.Clear();
        HGLOBAL templ = dialogtest::TemplateWriter(WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT, u"About", 10,
                                                   10, 120, 60)
                            .Item(dialogtest::kStatic, SS_LEFT, 100, u"Version 1", 4, 4, 60, 8)
                            .Item(dialogtest::kButton, BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, u"OK", 70, 30, 40, 14)
                            .Global();
        result = DialogBoxIndirect(0, templ, owner, AboutProc);
        GlobalFree(templ);
        MSG msg;
        while (GetMessage(&msg, 0, 0, 0))
            DispatchMessage(&msg);
    });
    desktop::RunUntilIdle();
    const auto dialogs = desktop::OpenDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    const HWND dlg = dialogs[0];
    const HWND label = GetDlgItem(dlg, 100), ok = GetDlgItem(dlg, IDOK);
    EXPECT_FALSE(IsWindowEnabled(owner));
    const std::vector<UINT> watched = {WM_CANCELMODE, WM_KILLFOCUS, WM_ENABLE,     WM_SETFONT,   WM_INITDIALOG,
                                       WM_SHOWWINDOW, WM_NCPAINT,   WM_CTLCOLOR,  WM_ENTERIDLE, WM_NCACTIVATE};
    seq::Expect(Only(spy, {owner, dlg, label, ok}, watched),
                {
                    // The owner: its mode ends, it loses the focus and is disabled, before the dialog is made.
                    {owner, WM_CANCELMODE},
                    {owner, WM_KILLFOCUS},
                    {owner, WM_ENABLE, SpyEvent::Sent, FALSE},
                    // The dialog: its font, for it and its controls, then WM_INITDIALOG.
                    {dlg, WM_SETFONT},
                    {label, WM_SHOWWINDOW, SpyEvent::Sent, TRUE},
                    {label, WM_SETFONT},
                    {ok, WM_SHOWWINDOW, SpyEvent::Sent, TRUE},
                    {ok, WM_SETFONT},
                    {dlg, WM_INITDIALOG},
                    // The focus given to its first control activates it; the
                    // dialog itself never holds the focus.
                    {owner, WM_NCACTIVATE, SpyEvent::Sent, FALSE},
                    {dlg, WM_NCACTIVATE, SpyEvent::Sent, TRUE},
                    // Shown, with its frame and those of its controls.
                    {dlg, WM_SHOWWINDOW, SpyEvent::Sent, TRUE},
                    {dlg, WM_NCPAINT},
                    {label, WM_NCPAINT},
                    {ok, WM_NCPAINT},
                    // Painted on the colours the dialog gives.
                    {dlg, WM_CTLCOLOR, SpyEvent::Sent, std::nullopt, true},
                    {dlg, WM_CTLCOLOR, SpyEvent::Sent, std::nullopt, true},
                    {dlg, WM_CTLCOLOR, SpyEvent::Sent, std::nullopt, true},
                    // Waiting for input, the owner hears that the dialog is idle.
                    {owner, WM_ENTERIDLE, SpyEvent::Sent, MSGF_DIALOGBOX},
                });

    spy.Clear();
    desktop::KeyDown(VK_RETURN);
    desktop::KeyUp(VK_RETURN);
    desktop::RunUntilIdle();
    EXPECT_EQ(result, 5);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_FALSE(IsWindow(dlg));
    EXPECT_EQ(GetActiveWindow(), owner);
    // EndDialog enables the owner first, then hides the dialog without
    // activating, and the owner takes the activation.
    seq::Expect(Only(spy, {owner, dlg}, {WM_ENABLE, WM_WINDOWPOSCHANGED, WM_NCACTIVATE, WM_ACTIVATE, WM_DESTROY}),
                {
                    {owner, WM_ENABLE, SpyEvent::Sent, TRUE},
                    {dlg, WM_WINDOWPOSCHANGED},
                    {dlg, WM_NCACTIVATE, SpyEvent::Sent, FALSE},
                    {dlg, WM_ACTIVATE, SpyEvent::Sent, WA_INACTIVE},
                    {owner, WM_NCACTIVATE, SpyEvent::Sent, TRUE},
                    {owner, WM_ACTIVATE, SpyEvent::Sent, WA_ACTIVE},
                    {dlg, WM_DESTROY},
                });
}

}  // namespace
