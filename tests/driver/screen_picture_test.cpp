// The screen as a picture: `screen --png FILE` writes the desktop's PNG, and
// KERDANE's windows show in Windows 3.1's colours.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "desktop.h"
#include "driver/session_outcome.h"
#include "screen_probes.h"
#include "commdlg.h"
#include "windows.h"

namespace {

using screentest::Count;

using tolvex::ExitStatus;
using tolvex::testing::RunSessionText;

// FNV-1a over the pixels: a change anywhere on the screen changes it.
std::uint64_t Hash(const desktop::ScreenPicture& picture)
{
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (COLORREF c : picture.pixels) {
        hash ^= c;
        hash *= 0x100000001B3ull;
    }
    return hash;
}

class ScreenPicture : public ::testing::Test {
protected:
    desktop::Session m_session;
};

TEST_F(ScreenPicture, KerdaneStartsInWindowsColours)
{
    ASSERT_EQ(RunSessionText("start KERDANE\n", "t").status, ExitStatus::Ok);
    const desktop::ScreenPicture picture = desktop::ScreenPixels();
    // The frame at (0, 0), 480 x 360: caption, menu bar, then the view's two lines.
    EXPECT_GT(Count(picture, RECT{100, 4, 380, 23}, RGB(0, 0, 128)), 1000) << "the active caption";
    EXPECT_GT(Count(picture, RECT{100, 4, 380, 23}, RGB(255, 255, 255)), 100) << "the caption's text";
    EXPECT_GT(Count(picture, RECT{4, 42, 120, 74}, RGB(0, 0, 0)), 100) << "the view's text";
    EXPECT_EQ(picture.At(600, 400), RGB(192, 192, 192)) << "the desktop";
    // Drawn the same way, the screen is the same; a change to how anything
    // is drawn shows here: look at the picture, then take the new value.
    EXPECT_EQ(Hash(picture), 0x1e006f81781afd5aull) << std::hex << Hash(picture);
}

TEST_F(ScreenPicture, TheAboutBoxIsLightGreyWithBlackTextAndTheProgramsIcon)
{
    ASSERT_EQ(RunSessionText("start KERDANE\nclick left 115 31\nclick left 150 50\n", "t").status, ExitStatus::Ok);
    const std::vector<HWND> dialogs = desktop::OpenDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    RECT box;
    GetClientRect(dialogs[0], &box);
    POINT origin{0, 0};
    ClientToScreen(dialogs[0], &origin);
    const desktop::ScreenPicture picture = desktop::ScreenPixels();
    EXPECT_EQ(picture.At(origin.x + box.right - 5, origin.y + box.bottom - 5), RGB(192, 192, 192));
    const RECT text{(SHORT)(origin.x + 80), (SHORT)(origin.y + 20), (SHORT)(origin.x + 300), (SHORT)(origin.y + 40)};
    EXPECT_GT(Count(picture, text, RGB(0, 0, 0)), 100) << "the version line in black";
    EXPECT_EQ(Count(picture, text, RGB(255, 255, 255)), 0) << "on grey, not white";
    // The icon (at 11, 17 in dialog units) in its own colours.
    const RECT icon{(SHORT)(origin.x + 22), (SHORT)(origin.y + 34), (SHORT)(origin.x + 54), (SHORT)(origin.y + 66)};
    EXPECT_GT(Count(picture, icon, RGB(128, 0, 0)) + Count(picture, icon, RGB(0, 128, 0)) +
                  Count(picture, icon, RGB(0, 0, 255)) + Count(picture, icon, RGB(255, 0, 0)),
              0);
    ASSERT_EQ(RunSessionText("key return\n", "t").status, ExitStatus::Ok);
}

// The dialog's background colour just inside its client area's bottom right.
COLORREF DialogBackground(HWND dialog)
{
    RECT rc;
    GetClientRect(dialog, &rc);
    POINT corner{(SHORT)(rc.right - 3), (SHORT)(rc.bottom - 3)};
    ClientToScreen(dialog, &corner);
    return desktop::ScreenPixels().At(corner.x, corner.y);
}

TEST_F(ScreenPicture, TheFileDialogAndItsMessageBoxesTakeKerdanesDialogColours)
{
    // File, Open...: the file dialog, then a name that is not there.
    ASSERT_EQ(RunSessionText("start KERDANE\nclick left 25 31\nclick left 40 66\n", "t").status, ExitStatus::Ok);
    std::vector<HWND> dialogs = desktop::OpenDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(DialogBackground(dialogs[0]), RGB(192, 192, 192)) << "the file dialog";
    RECT edit;
    GetWindowRect(GetDlgItem(dialogs[0], edt1), &edit);
    EXPECT_EQ(desktop::ScreenPixels().At(edit.right - 4, edit.top + 4), RGB(255, 255, 255)) << "its edit stays white";
    ASSERT_EQ(RunSessionText("type \"nothere.kdn\"\nkey return\n", "t").status, ExitStatus::Ok);
    dialogs = desktop::OpenDialogs();
    ASSERT_EQ(dialogs.size(), 2u);
    const HWND box = dialogs[0] == GetActiveWindow() ? dialogs[0] : dialogs[1];
    EXPECT_EQ(DialogBackground(box), RGB(192, 192, 192)) << "the message box";
    RECT boxRect;
    GetWindowRect(box, &boxRect);
    EXPECT_GT(Count(desktop::ScreenPixels(), boxRect, RGB(255, 255, 0)), 200) << "with the exclamation icon";
    ASSERT_EQ(RunSessionText("key return\nkey escape\n", "t").status, ExitStatus::Ok);
    EXPECT_TRUE(desktop::OpenDialogs().empty());
}

TEST_F(ScreenPicture, AnOpenMenuShowsItsGrayedItemsGrey)
{
    // KERDANE's Edit menu: nothing to undo, cut, copy or paste yet.
    ASSERT_EQ(RunSessionText("start KERDANE\nclick left 75 31\n", "t").status, ExitStatus::Ok);
    const std::string text = desktop::ScreenText();
    EXPECT_NE(text.find("(&Copy) (Ctrl+C)"), std::string::npos) << text;
    const desktop::ScreenPicture picture = desktop::ScreenPixels();
    const RECT items{60, 76, 185, 122};
    EXPECT_GT(Count(picture, items, RGB(128, 128, 128)), 100);
    EXPECT_EQ(Count(picture, items, RGB(0, 0, 0)), 0);
    ASSERT_EQ(RunSessionText("key escape\nkey escape\n", "t").status, ExitStatus::Ok);
}

TEST_F(ScreenPicture, ScreenPngWritesTheScreensPictureOrSaysWhyNot)
{
    // A name of this process's own: other runs of the tests may be writing theirs.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("tolvex_screen_test_" + std::to_string(getpid()) + ".png");
    const tolvex::testing::Outcome written = RunSessionText("start KERDANE\nscreen --png " + file.string() + "\n", "t");
    ASSERT_EQ(written.status, ExitStatus::Ok) << written.err;
    EXPECT_EQ(written.out, "");
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, desktop::ScreenPng());
    std::filesystem::remove(file);

    const tolvex::testing::Outcome refused = RunSessionText("screen --png /nonexistent/folder/x.png\n", "t");
    EXPECT_EQ(refused.status, ExitStatus::Failed);
    EXPECT_EQ(refused.err, "tolvex: t:1:1: cannot write the picture '/nonexistent/folder/x.png'\n");
    const tolvex::testing::Outcome folder = RunSessionText("screen --png " + ::testing::TempDir() + "\n", "t");
    EXPECT_EQ(folder.status, ExitStatus::Failed);
    EXPECT_EQ(folder.err, "tolvex: t:1:1: cannot write the picture '" + ::testing::TempDir() + "': it is a folder\n");
    EXPECT_EQ(RunSessionText("screen --png\n", "t").status, ExitStatus::BadInput);
}

}  // namespace
