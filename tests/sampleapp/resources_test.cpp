// KERDANE's resources as the program and the framework load them.
#include <string>

#include "desktop/windows.h"
#include "framework/afxres.h"
#include "sampleapp/resource.h"
#include "kerdane_fixture.h"

namespace kerdane_test {
namespace {

// Checks what KERDANE's module carries by asking Windows for it while the program runs. The
// inherited SetUp starts the program and finds its frame; the helpers take the module's instance
// from that frame, so they work only once SetUp has succeeded. Strings, icons, cursors,
// accelerators and version data come from that instance, some as handles and some as raw bytes
// whose size or fields are compared. The menu and the About box are read from the live windows
// instead, so those tests see what became of the resources at run time.
class ResourcesTest : public KerdaneTest {
protected:
    HINSTANCE Instance() const { return (HINSTANCE)GetWindowWord(m_frame, GWW_HINSTANCE); }

    std::string String(UINT id) const
    {
        // Starting empty lets an id with no string come back as "", which the presence loop in
        // StringTable relies on. Text past 255 characters would be cut.
        char text[256] = "";
        LoadString(Instance(), id, text, sizeof(text));
        return text;
    }

    // A resource's bytes.
    std::string Data(LPCSTR type, UINT id) const
    {
        HRSRC found = FindResource(Instance(), MAKEINTRESOURCE(id), type);
        if (found == 0)
            return {};
        HGLOBAL loaded = LoadResource(Instance(), found);
        const char* data = (const char*)LockResource(loaded);
        // The length is given explicitly because resource data may hold zero bytes, which would
        // end a C string early. The copy is made before FreeResource, while the locked pointer
        // still holds.
        std::string bytes(data, SizeofResource(Instance(), found));
        FreeResource(loaded);
        return bytes;
    }
};

// Puts a zero byte after each character, which gives little-endian UTF-16 without a terminator:
// "OK" becomes 4F 00 4B 00. This is right for ASCII text only.
std::string Utf16(const std::string& text)
{
    std::string wide;
    for (char c : text) {
        wide += c;
        wide += '\0';
    }
    return wide;
}

TEST_F(ResourcesTest, StringTable)
{
    const struct {
        UINT id;
        std::string text;
    } cases[] = {
        {2, "Kerdane Windows Application\nKerdan\nKerdan Document\n\n\nKerdan.Document\nKerdan Document"},
        {3, std::string(98, '/')},
        {99, "The following is a table of window acts, notice that the list ends with an exclamation mark"},
        {100, "SetValues"},
        {104, "!"},
        {105, std::string(98, '/')},
        {106, "ERROR in SetValue Window Act : Invalid Parameters."},
        {57344, "Kerdane Windows Application"},
        {57345, "Ready"},
        {57600, "Create a new document"},
        {61440, "File Open"},
        {61441, "File Save As"},
        {61442, "All Files (*.*)"},
        {61443, "Untitled"},
        {61700, "Failed to create empty document."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(String(c.id), c.text) << c.id;
    // For these ids only the presence of a string is checked, not its wording.
    for (UINT id : {59136u, 59141u, 61184u, 61203u, 61707u, 61712u, 61717u, 61728u, 61734u, 61836u, 61837u})
        EXPECT_NE(String(id), "") << id;
}

TEST_F(ResourcesTest, IconCursorsAcceleratorsAndVersion)
{
    // One 32 x 32 image of 16 colours.
    const std::string icons = Data(RT_GROUP_ICON, IDR_MAINFRAME);
    // A group resource is a 6-byte header and 14 bytes per image, so 20 bytes means exactly one
    // image. Stopping here on a mismatch keeps the reads below inside the data; bytes 6, 7 and 8
    // are the entry's width, height and colour count.
    ASSERT_EQ(icons.size(), 6u + 14u);
    EXPECT_EQ((BYTE)icons[6], 32);
    EXPECT_EQ((BYTE)icons[7], 32);
    EXPECT_EQ((BYTE)icons[8], 16);
    EXPECT_NE(LoadIcon(Instance(), MAKEINTRESOURCE(IDR_MAINFRAME)), 0);

    for (UINT id : {30977u, 30979u, 30980u, 30981u, 30982u, 30983u, 30984u, 30985u, 30986u, 30987u, 30988u})
        EXPECT_NE(LoadCursor(Instance(), MAKEINTRESOURCE(id)), 0) << id;
    for (UINT image = 2; image <= 12; image++)
        EXPECT_EQ(Data(RT_CURSOR, image).size(), 308u) << image;

    // Thirteen virtual-key entries of 8 bytes each.
    EXPECT_EQ(Data(RT_ACCELERATOR, IDR_MAINFRAME).size(), 13u * 8u);

    const std::string version = Data(RT_VERSION, 1);
    for (const char* text : {"040904E4", "KERDANE MFC Application", "1.0.001", "KERDANE.EXE"})
        EXPECT_NE(version.find(Utf16(text)), std::string::npos) << text;
}

TEST_F(ResourcesTest, TheMenuBarAsTheFrameLoadedIt)
{
    HMENU bar = GetMenu(m_frame);
    ASSERT_EQ(GetMenuItemCount(bar), 3);
    const struct {
        int popup;
        std::vector<std::pair<UINT, std::string>> items;  // id 0: separator
    } menus[] = {
        {0,
         {{ID_FILE_NEW, "&New\tCtrl+N"}, {ID_FILE_OPEN, "&Open...\tCtrl+O"}, {ID_FILE_SAVE, "&Save\tCtrl+S"},
          {ID_FILE_SAVE_AS, "Save &As..."}, {0, ""}, {ID_FILE_MRU_FILE1, "Recent File"}, {0, ""},
          {ID_APP_EXIT, "E&xit"}}},
        {1,
         {{ID_EDIT_UNDO, "&Undo\tCtrl+Z"}, {0, ""}, {ID_EDIT_CUT, "Cu&t\tCtrl+X"}, {ID_EDIT_COPY, "&Copy\tCtrl+C"},
          {ID_EDIT_PASTE, "&Paste\tCtrl+V"}}},
        {2, {{ID_APP_ABOUT, "&About Kerdane..."}}},
    };
    for (const auto& menu : menus) {
        HMENU popup = GetSubMenu(bar, menu.popup);
        // GetMenuItemCount gives -1 for a missing popup, so the comparison is signed and a
        // mismatch ends the test before any item is read.
        ASSERT_EQ(GetMenuItemCount(popup), (int)menu.items.size()) << menu.popup;
        for (size_t i = 0; i < menu.items.size(); i++) {
            EXPECT_EQ(GetMenuItemID(popup, (int)i), menu.items[i].first) << menu.popup << "/" << i;
            char text[64] = "";
            GetMenuString(popup, (UINT)i, text, sizeof(text), MF_BYPOSITION);
            EXPECT_EQ(std::string(text), menu.items[i].second) << menu.popup << "/" << i;
        }
    }
    // The loop has already found this item, which matters because GetMenuState answers with all
    // bits set for an item that does not exist.
    EXPECT_TRUE(GetMenuState(GetSubMenu(bar, 0), ID_FILE_MRU_FILE1, MF_BYCOMMAND) & MF_GRAYED);
}

TEST_F(ResourcesTest, TheAboutBoxTemplate)
{
    // Posted, not sent: a send returns only when the handler has finished, which for a modal box
    // is after it closes.
    PostMessage(m_frame, WM_COMMAND, ID_APP_ABOUT, 0);
    desktop::RunUntilIdle();
    HWND about = FindWindow("#32770", "About Kerdane");
    ASSERT_NE(about, 0);
    EXPECT_EQ((DWORD)GetWindowLong(about, GWL_STYLE) & ~WS_VISIBLE, 0x80C800C0u);

    // Dialog units are 2 pixels each way.
    struct Control {
        std::string className;
        std::string text;
        int id;
        RECT rect;  // dialog units
        DWORD style;
    };
    const Control expected[] = {
        {"Static", "", -1, {11, 17, 29, 37}, WS_CHILD | WS_VISIBLE | SS_ICON},
        {"Static", "Kerdane Application Version 1.0", -1, {40, 10, 159, 18}, WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
        {"Static", "Null Program to Illustrate Window Acts", -1, {40, 25, 159, 42},
         WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
        {"Button", "OK", IDOK, {176, 6, 208, 20}, WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON},
    };
    HWND control = GetWindow(about, GW_CHILD);
    for (const auto& c : expected) {
        ASSERT_NE(control, 0) << c.text;
        char className[32] = "";
        GetClassName(control, className, sizeof(className));
        EXPECT_EQ(std::string(className), c.className) << c.text;
        EXPECT_EQ(WindowText(control), c.text);
        // GetWindowWord returns 16 unsigned bits, so the id -1 arrives as 65535; the SHORT cast
        // restores the sign.
        EXPECT_EQ((SHORT)GetWindowWord(control, GWW_ID), c.id) << c.text;
        EXPECT_EQ((DWORD)GetWindowLong(control, GWL_STYLE), c.style) << c.text;
        RECT rect;
        GetWindowRect(control, &rect);
        // Template positions count from the dialog's client area, so the screen position is
        // converted first. The OK button at 176,6 must land on pixel 352,12 and measure 64 by 28.
        POINT topLeft = {rect.left, rect.top};
        ScreenToClient(about, &topLeft);
        EXPECT_EQ(topLeft.x, c.rect.left * 2) << c.text;
        EXPECT_EQ(topLeft.y, c.rect.top * 2) << c.text;
        EXPECT_EQ(rect.right - rect.left, (c.rect.right - c.rect.left) * 2) << c.text;
        EXPECT_EQ(rect.bottom - rect.top, (c.rect.bottom - c.rect.top) * 2) << c.text;
        control = GetWindow(control, GW_HWNDNEXT);
    }
    EXPECT_EQ(control, 0);
    EXPECT_NE(SendMessage(GetWindow(about, GW_CHILD), STM_GETICON, 0, 0), 0) << "the program's icon";
    PostMessage(about, WM_COMMAND, IDOK, 0);
    desktop::RunUntilIdle();
}

}  // namespace
}  // namespace kerdane_test
