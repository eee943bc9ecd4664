/*
 * Drives the common file dialogs the way a user would and checks what the calls hand back. A
 * dialog call does not return until the user answers, so the fixture runs it in a task of its own
 * while the test types and presses buttons from outside. That input takes effect when RunUntilIdle
 * lets the task run, so the dialog tests call it before they read any result. The task writes its
 * results into a FileDialogCall that the test owns.
 */
#include <commdlg.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "desktop.h"
#include "kernel/scheduler.h"
#include "windows.h"

namespace {

// The task holds a reference to this, so it must outlive the dialog call. Set the upper fields
// before Open, which starts the task that reads them.
struct FileDialogCall {
    bool save = true;
    DWORD flags = 0;
    std::string initial;
    DWORD bufferSize = 128;
    // What came back.
    bool started = false;
    // Set last, so the other results are complete once it is true. While the dialog is up it stays
    // false, which is how a test tells a refused OK from a finished call.
    bool done = false;
    BOOL result = FALSE;
    DWORD error = 0;
    std::string file;
    UINT fileOffset = 0;
    UINT extension = 0;
};

class FileDialogs : public ::testing::Test {
protected:
    // Runs the dialog in a program's task and returns when it waits for the user.
    HWND Open(FileDialogCall& call)
    {
        win16::Scheduler::Get()->Start("APP", [&call] {
            char buffer[512] = {};
            std::snprintf(buffer, sizeof buffer, "%s", call.initial.c_str());
            OPENFILENAME ofn = {};
            ofn.lStructSize = sizeof ofn;
            // The literal's own terminator supplies the second null that ends the filter list.
            ofn.lpstrFilter = "All Files (*.*)\0*.*\0";
            ofn.lpstrFile = buffer;
            // The size claimed to the dialog, not the real one: it may be as small as a test likes
            // but must not exceed the 512 bytes of buffer.
            ofn.nMaxFile = call.bufferSize;
            ofn.lpstrTitle = call.save ? "File Save As" : "File Open";
            ofn.Flags = call.flags;
            call.started = true;
            call.result = call.save ? GetSaveFileName(&ofn) : GetOpenFileName(&ofn);
            call.error = CommDlgExtendedError();
            call.file = buffer;
            call.fileOffset = ofn.nFileOffset;
            call.extension = ofn.nFileExtension;
            call.done = true;
        });
        desktop::RunUntilIdle();
        auto dialogs = desktop::OpenDialogs();
        // The front entry is the topmost dialog. The result is 0 when none opened, so tests assert
        // on it before using the handle.
        return dialogs.empty() ? 0 : dialogs.front();
    }

    std::string Caption(HWND hwnd)
    {
        char text[64];
        GetWindowText(hwnd, text, sizeof text);
        return text;
    }

    desktop::Session m_session;
};

}  // namespace

TEST_F(FileDialogs, TheNameTypedIsReturnedOnOk)
{
    FileDialogCall call;
    call.initial = "start.txt";
    const HWND dlg = Open(call);
    ASSERT_NE(dlg, 0);
    EXPECT_EQ(Caption(dlg), "File Save As");
    EXPECT_EQ(desktop::DialogItemText(dlg, edt1), "start.txt");
    ASSERT_TRUE(desktop::SetDialogItemText(dlg, edt1, "docs\\report.ker"));
    ASSERT_TRUE(desktop::PressDialogButton(dlg, IDOK));
    desktop::RunUntilIdle();
    ASSERT_TRUE(call.done);
    EXPECT_TRUE(call.result);
    EXPECT_EQ(call.file, "docs\\report.ker");
    // "docs\" takes 5 characters, so the name starts at 5; "report." takes 7 more, so the
    // extension starts at 12.
    EXPECT_EQ(call.fileOffset, 5u);
    EXPECT_EQ(call.extension, 12u);
    EXPECT_TRUE(desktop::OpenDialogs().empty());
}

TEST_F(FileDialogs, CancelReturnsFalseWithoutAnError)
{
    FileDialogCall call;
    const HWND dlg = Open(call);
    ASSERT_NE(dlg, 0);
    // Without a name the edit shows the filter's pattern, which OK does not take.
    EXPECT_EQ(desktop::DialogItemText(dlg, edt1), "*.*");
    ASSERT_TRUE(desktop::PressDialogButton(dlg, IDOK));
    desktop::RunUntilIdle();
    EXPECT_FALSE(call.done);
    ASSERT_TRUE(desktop::PressDialogButton(dlg, IDCANCEL));
    desktop::RunUntilIdle();
    ASSERT_TRUE(call.done);
    EXPECT_FALSE(call.result);
    EXPECT_EQ(call.error, 0u);
    EXPECT_EQ(call.file, "");
}

TEST_F(FileDialogs, APathLongerThanTheBufferIsReportedNotCut)
{
    FileDialogCall call;
    call.bufferSize = 8;
    const HWND dlg = Open(call);
    ASSERT_NE(dlg, 0);
    // The edit takes no more than the buffer holds; set past that, OK reports the size needed.
    SendDlgItemMessage(dlg, edt1, EM_LIMITTEXT, 0, 0);
    desktop::SetDialogItemText(dlg, edt1, "longer-name.txt");
    desktop::PressDialogButton(dlg, IDOK);
    desktop::RunUntilIdle();
    ASSERT_TRUE(call.done);
    EXPECT_FALSE(call.result);
    EXPECT_EQ(call.error, (DWORD)FNERR_BUFFERTOOSMALL);
    // "longer-name.txt" has 15 characters and its terminator makes 16. The word's low byte comes
    // first, and its zero high byte ends the string copied into call.file.
    EXPECT_EQ((BYTE)call.file[0], 16);  // the size the path needs, in the first word
}

TEST_F(FileDialogs, OpenWantsAFileThatExists)
{
    // The process id keeps test runs going on at the same time from sharing a file.
    const std::string existing = (std::filesystem::temp_directory_path() /
                                  ("uctl_file_dialog_test-" + std::to_string(getpid()) + ".txt")).string();
    std::FILE* f = std::fopen(existing.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);

    FileDialogCall call;
    call.save = false;
    call.flags = OFN_FILEMUSTEXIST;
    const HWND dlg = Open(call);
    ASSERT_NE(dlg, 0);
    desktop::SetDialogItemText(dlg, edt1, existing + ".missing");
    desktop::PressDialogButton(dlg, IDOK);
    desktop::RunUntilIdle();
    // A message box says so, over the dialog; the dialog stays.
    auto dialogs = desktop::OpenDialogs();
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(Caption(dialogs[0]), "Open");
    desktop::PressDialogButton(dialogs[0], IDOK);
    desktop::RunUntilIdle();
    EXPECT_FALSE(call.done);
    desktop::SetDialogItemText(dlg, edt1, existing);
    desktop::PressDialogButton(dlg, IDOK);
    desktop::RunUntilIdle();
    ASSERT_TRUE(call.done);
    EXPECT_TRUE(call.result);
    EXPECT_EQ(call.file, existing);
    std::filesystem::remove(existing);
}

TEST_F(FileDialogs, AWrongStructureSizeIsAnError)
{
    OPENFILENAME ofn = {};
    // Any size other than the structure's own will do. The call is refused before a dialog opens,
    // so it can run here without a task.
    ofn.lStructSize = 12;
    EXPECT_FALSE(GetOpenFileName(&ofn));
    EXPECT_EQ(CommDlgExtendedError(), (DWORD)CDERR_STRUCTSIZE);
}
