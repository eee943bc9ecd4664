// KERDANE as a program: start-up, its menus, the about box, documents and the
// recent-file list kept in its profile file, and a second instance.
#include <fstream>
#include <set>
#include <sstream>

#include "desktop/dialogs.h"
#include "desktop/input.h"
#include "desktop/spy.h"
#include "framework/afxres.h"
#include "kerdane_fixture.h"

namespace kerdane_test {
namespace {

using AppTest = KerdaneTest;

HMENU Popup(HWND frame, int index) { return GetSubMenu(GetMenu(frame), index); }

// What the frame does when a popup opens, as menu tracking would ask it.
void OpenPopup(HWND frame, int index)
{
    SendMessage(frame, WM_INITMENUPOPUP, Popup(frame, index), MAKELPARAM(index, 0));
}

std::string ItemText(HMENU menu, int position)
{
    char text[300] = "";
    GetMenuString(menu, position, text, sizeof(text), MF_BYPOSITION);
    return text;
}

bool Grayed(HMENU menu, UINT id) { return (GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) != 0; }

void PressKey(UINT vkey)
{
    desktop::KeyDown(vkey);
    desktop::KeyUp(vkey);
    desktop::RunUntilIdle();
}

TEST_F(AppTest, StartsWithAnUntitledDocumentInAFrameOfItsOwn)
{
    EXPECT_EQ(WindowText(m_frame), kUntitledTitle);
    EXPECT_TRUE(IsWindowVisible(m_frame));
    EXPECT_EQ(GetParent(m_view), m_frame);
    EXPECT_EQ(GetWindowWord(m_view, GWW_ID), AFX_IDW_PANE_FIRST);
    EXPECT_EQ(GetWindow(m_view, GW_HWNDNEXT), 0) << "one view, no bars";
    // The view's client area is the frame's.
    RECT frameClient, viewClient;
    GetClientRect(m_frame, &frameClient);
    GetClientRect(m_view, &viewClient);
    EXPECT_EQ(viewClient.right, frameClient.right);
    EXPECT_EQ(viewClient.bottom, frameClient.bottom);
    // Created with CW_USEDEFAULT: the first such window on the desktop.
    RECT frameRect;
    GetWindowRect(m_frame, &frameRect);
    EXPECT_EQ(frameRect.left, 0);
    EXPECT_EQ(frameRect.top, 0);
    EXPECT_EQ(frameRect.right - frameRect.left, 480);
    EXPECT_EQ(frameRect.bottom - frameRect.top, 360);
}

TEST_F(AppTest, EditCommandsAreDisabledWhenTheirMenuOpens)
{
    OpenPopup(m_frame, 1);
    HMENU edit = Popup(m_frame, 1);
    for (UINT id : {ID_EDIT_UNDO, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE})
        EXPECT_TRUE(Grayed(edit, id)) << id;

    OpenPopup(m_frame, 0);
    HMENU file = Popup(m_frame, 0);
    for (UINT id : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_APP_EXIT})
        EXPECT_FALSE(Grayed(file, id)) << id;
    EXPECT_EQ(ItemText(file, 5), "Recent File");
    EXPECT_TRUE(Grayed(file, ID_FILE_MRU_FILE1));
}

TEST_F(AppTest, TheAboutBoxOpensAndClosesAnyNumberOfTimes)
{
    for (UINT closeKey : std::initializer_list<UINT>{VK_RETURN, VK_ESCAPE, 0}) {
        PostMessage(m_frame, WM_COMMAND, ID_APP_ABOUT, 0);
        desktop::RunUntilIdle();
        HWND about = FindWindow("#32770", "About Kerdane");
        ASSERT_NE(about, 0);
        EXPECT_EQ(GetWindow(about, GW_OWNER), m_frame);
        EXPECT_FALSE(IsWindowEnabled(m_frame)) << "the box is modal";
        HWND button = GetWindow(about, GW_CHILD);
        while (button != 0 && GetWindowWord(button, GWW_ID) != IDOK)
            button = GetWindow(button, GW_HWNDNEXT);
        EXPECT_EQ(WindowText(button), "OK");
        if (closeKey != 0)
            PressKey(closeKey);
        else
            PostMessage(about, WM_COMMAND, IDOK, 0);
        desktop::RunUntilIdle();
        EXPECT_FALSE(IsWindow(about));
        EXPECT_TRUE(IsWindowEnabled(m_frame));
    }
    ExpectValue(TakeBlock(Send(m_view, "GetValues")), ArrayBlock({IntBlock(1000), TextBlock("Present String")}));
}

TEST_F(AppTest, NewKeepsTheViewAndItsValues)
{
    HGLOBAL input = MakeBlock(ArrayBlock({IntBlock(7), TextBlock("seven")}));
    EXPECT_EQ(Send(m_view, "SetValues", input), 0);
    GlobalFree(input);
    PostMessage(m_frame, WM_COMMAND, ID_FILE_NEW, 0);
    desktop::RunUntilIdle();
    EXPECT_EQ(GetWindow(m_frame, GW_CHILD), m_view);
    EXPECT_EQ(WindowText(m_frame), kUntitledTitle);
    ExpectValue(TakeBlock(Send(m_view, "GetValues")), ArrayBlock({IntBlock(7), TextBlock("seven")}));
}

TEST_F(AppTest, ExitEndsTheProgramWithoutAQuestion)
{
    HGLOBAL input = MakeBlock(ArrayBlock({IntBlock(1), TextBlock("changed")}));
    EXPECT_EQ(Send(m_view, "SetValues", input), 0);
    GlobalFree(input);
    PostMessage(m_frame, WM_COMMAND, ID_APP_EXIT, 0);
    desktop::RunUntilIdle();
    EXPECT_FALSE(IsWindow(m_frame));
    EXPECT_EQ(FindWindow("#32770", NULL), 0) << "no message box asked to save";
}

TEST_F(AppTest, TheCommandLineOpensNothing)
{
    HWND frame2 = 0, view2 = 0;
    CloseKerdane(m_frame);
    ASSERT_TRUE(StartKerdane(&frame2, &view2, "KERDANE some.doc"));
    m_frame = frame2;
    EXPECT_EQ(WindowText(frame2), kUntitledTitle);
}

TEST_F(AppTest, TwoInstancesAnswerTheSameActListMessage)
{
    HWND frame2 = 0, view2 = 0;
    ASSERT_TRUE(StartKerdane(&frame2, &view2));
    ASSERT_NE(frame2, m_frame);
    for (HWND view : {m_view, view2}) {
        Bytes list = TakeBlock(Send(view, "ActList", 0));
        EXPECT_EQ(list.size(), 234u);
    }
    // Each instance has its own values.
    HGLOBAL input = MakeBlock(ArrayBlock({IntBlock(2), TextBlock("second")}));
    EXPECT_EQ(Send(view2, "SetValues", input), 0);
    GlobalFree(input);
    ExpectValue(TakeBlock(Send(m_view, "GetValues")), ArrayBlock({IntBlock(1000), TextBlock("Present String")}));
    CloseKerdane(frame2);
}

TEST_F(AppTest, ASavedDocumentIsListedInTheRecentFilesAlsoAfterARestart)
{
    const std::string path = (m_windowsDirectory.path() / "values.ker").string();
    PostMessage(m_frame, WM_COMMAND, ID_FILE_SAVE_AS, 0);
    desktop::RunUntilIdle();
    HWND dialog = FindWindow("#32770", "File Save As");
    ASSERT_NE(dialog, 0);
    ASSERT_TRUE(desktop::TypeText(path));
    PressKey(VK_RETURN);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(WindowText(m_frame), "Kerdane Windows Application - values.ker");

    OpenPopup(m_frame, 0);
    EXPECT_EQ(ItemText(Popup(m_frame, 0), 5), "&1 " + path);
    EXPECT_FALSE(Grayed(Popup(m_frame, 0), ID_FILE_MRU_FILE1));
    EXPECT_EQ(ItemText(Popup(m_frame, 0), 6), "") << "a separator follows the list";

    CloseKerdane(m_frame);
    std::ifstream profile(m_windowsDirectory.path() / "KERDANE.INI");
    std::stringstream text;
    text << profile.rdbuf();
    EXPECT_NE(text.str().find("[Recent File List]"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("File1=" + path), std::string::npos) << text.str();

    ASSERT_TRUE(StartKerdane(&m_frame, &m_view));
    OpenPopup(m_frame, 0);
    EXPECT_EQ(ItemText(Popup(m_frame, 0), 5), "&1 " + path);

    // Choosing it opens it: the title names the file, the values stay.
    PostMessage(m_frame, WM_COMMAND, ID_FILE_MRU_FILE1, 0);
    desktop::RunUntilIdle();
    EXPECT_EQ(WindowText(m_frame), "Kerdane Windows Application - values.ker");
    ExpectValue(TakeBlock(Send(m_view, "GetValues")), ArrayBlock({IntBlock(1000), TextBlock("Present String")}));
}

TEST_F(AppTest, TheEndOfWindowsWritesTheRecentFilesWithoutExit)
{
    const std::string path = (m_windowsDirectory.path() / "ended.ker").string();
    PostMessage(m_frame, WM_COMMAND, ID_FILE_SAVE_AS, 0);
    desktop::RunUntilIdle();
    ASSERT_NE(FindWindow("#32770", "File Save As"), 0);
    ASSERT_TRUE(desktop::TypeText(path));
    PressKey(VK_RETURN);
    const auto profile = m_windowsDirectory.path() / "KERDANE.INI";
    EXPECT_FALSE(std::filesystem::exists(profile)) << "nothing written while the program runs";

    EXPECT_TRUE(desktop::EndSession()) << "an unmodified document lets Windows end";
    std::ifstream in(profile);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("File1=" + path), std::string::npos) << text.str();
}

TEST_F(AppTest, CtrlOOpensAFileThroughTheOpenDialog)
{
    const std::string path = (m_windowsDirectory.path() / "some.ker").string();
    std::ofstream(path) << "whatever is in it";
    HGLOBAL input = MakeBlock(ArrayBlock({IntBlock(5), TextBlock("five")}));
    EXPECT_EQ(Send(m_view, "SetValues", input), 0);
    GlobalFree(input);

    desktop::KeyDown(VK_CONTROL);
    PressKey('O');
    desktop::KeyUp(VK_CONTROL);
    desktop::RunUntilIdle();
    HWND dialog = FindWindow("#32770", "File Open");
    ASSERT_NE(dialog, 0);
    ASSERT_TRUE(desktop::TypeText(path));
    PressKey(VK_RETURN);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(WindowText(m_frame), "Kerdane Windows Application - some.ker");
    EXPECT_EQ(GetWindow(m_frame, GW_CHILD), m_view) << "the same view";
    ExpectValue(TakeBlock(Send(m_view, "GetValues")), ArrayBlock({IntBlock(5), TextBlock("five")}));
    // Opening the file listed it first in the recent files.
    OpenPopup(m_frame, 0);
    EXPECT_EQ(ItemText(Popup(m_frame, 0), 5), "&1 " + path);

    // Saving a document with a name asks nothing and writes the file, which
    // holds nothing of the program's.
    desktop::KeyDown(VK_CONTROL);
    PressKey('S');
    desktop::KeyUp(VK_CONTROL);
    desktop::RunUntilIdle();
    EXPECT_TRUE(desktop::OpenDialogs().empty());
    EXPECT_EQ(std::filesystem::file_size(path), 0u);

    // Cancelled, the dialog changes nothing.
    desktop::KeyDown(VK_CONTROL);
    PressKey('O');
    desktop::KeyUp(VK_CONTROL);
    desktop::RunUntilIdle();
    dialog = FindWindow("#32770", "File Open");
    ASSERT_NE(dialog, 0);
    PressKey(VK_ESCAPE);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(WindowText(m_frame), "Kerdane Windows Application - some.ker");
}

// The desktop ends two copies, the lower one brought to the front first: each
// copy's windows are destroyed through its own window procedures while its
// code is still loaded.
TEST(KerdaneShutdown, EndsTwoCopiesWithEveryWindowDestroyed)
{
    WindowsDirectory windowsDirectory;
    desktop::MessageSpy spy;
    std::set<HWND> windows;
    {
        desktop::Session session;
        for (int copy = 0; copy < 2; ++copy) {
            ASSERT_GE(WinExec("KERDANE", SW_SHOWNORMAL), 32u);
            desktop::RunUntilIdle();
        }
        const HWND upper = GetWindow(GetDesktopWindow(), GW_CHILD);
        const HWND lower = GetWindow(upper, GW_HWNDNEXT);
        for (HWND frame : {upper, lower}) {
            ASSERT_EQ(WindowText(frame), kUntitledTitle);
            windows.insert({frame, GetWindow(frame, GW_CHILD)});
        }
        RECT rect;
        GetWindowRect(lower, &rect);
        ASSERT_GT(rect.bottom, rect.top + 300) << "the click lands in the lower copy only";
        desktop::MouseMove(10, 300);
        desktop::MouseDown(desktop::MouseButton::Left);
        desktop::MouseUp(desktop::MouseButton::Left);
        desktop::RunUntilIdle();
        ASSERT_EQ(GetActiveWindow(), lower);
    }
    std::set<HWND> destroyed;
    for (const desktop::SpyRecord& record : spy.Records())
        if (record.message == WM_NCDESTROY)
            destroyed.insert(record.hwnd);
    EXPECT_EQ(destroyed, windows);
}

// Each copy's private image leaves no file behind in the folder for
// temporary files, not even while it runs, so no way of ending the driver
// can leave one there.
TEST(KerdaneImage, CopiesLeaveNoFileInTheTemporaryFolder)
{
    WindowsDirectory windowsDirectory;
    const std::filesystem::path temporary = windowsDirectory.path() / "tmp";
    std::filesystem::create_directories(temporary);
    const char* saved = getenv("TMPDIR");
    const std::string previous = saved ? saved : "";
    setenv("TMPDIR", temporary.c_str(), 1);
    {
        desktop::Session session;
        for (int copy = 0; copy < 2; ++copy) {
            EXPECT_GE(WinExec("KERDANE", SW_SHOWNORMAL), 32u);
            desktop::RunUntilIdle();
        }
        EXPECT_NE(FindWindow(NULL, kUntitledTitle), 0);
        EXPECT_TRUE(std::filesystem::is_empty(temporary));
    }
    EXPECT_TRUE(std::filesystem::is_empty(temporary));
    if (saved)
        setenv("TMPDIR", previous.c_str(), 1);
    else
        unsetenv("TMPDIR");
}

}  // namespace
}  // namespace kerdane_test
