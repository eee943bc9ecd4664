#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "desktop.h"
#include "kernel/module_registry.h"
#include "kernel/resource_reader.h"
#include "platform/modules/testlib.h"

namespace {

class ModuleResources : public ::testing::Test {
protected:
    desktop::Session m_session;
    HINSTANCE m_instance = LoadLibrary("TESTLIB");
};

TEST_F(ModuleResources, LoadStringCutsToTheBufferAndReturnsTheLength)
{
    struct Case {
        UINT id;
        int cb;
        const char* text;
    };
    const Case cases[] = {
        { IDS_HELLO, 64, "Hello" },
        { IDS_HELLO, 6, "Hello" },
        { IDS_HELLO, 5, "Hell" },
        { IDS_HELLO, 1, "" },
        { IDS_SECOND_BLOCK, 64, "Second block" },
        { IDS_ANSI, 64, "Caf\xe9 \x80" },
        { IDS_LONG, 9, "A string" },
        { 0, 64, "" },
        { 2, 64, "" },
        { 16, 64, "" },
        { IDS_LONG + 1, 64, "" },
        { 0xFFFF, 64, "" },
    };
    for (const Case& c : cases) {
        char buffer[65];
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(LoadString(m_instance, c.id, buffer, c.cb), (int)std::strlen(c.text)) << c.id << " in " << c.cb;
        EXPECT_STREQ(buffer, c.text) << c.id << " in " << c.cb;
        EXPECT_EQ(buffer[c.cb], 'x') << "nothing written past the buffer";
    }
}

TEST_F(ModuleResources, LoadStringRejectsBadArguments)
{
    char buffer[8] = "keep";
    EXPECT_EQ(LoadString(m_instance, IDS_HELLO, buffer, 0), 0);
    EXPECT_STREQ(buffer, "keep");
    EXPECT_EQ(LoadString(m_instance, IDS_HELLO, buffer, -1), 0);
    EXPECT_EQ(LoadString(m_instance, IDS_HELLO, nullptr, 8), 0);
    for (HINSTANCE bad : { (HINSTANCE)0, (HINSTANCE)0xFFFF, (HINSTANCE)(m_instance + 8) }) {
        EXPECT_EQ(LoadString(bad, IDS_HELLO, buffer, sizeof buffer), 0);
        EXPECT_STREQ(buffer, "");
    }
    EXPECT_EQ(LoadString(GetModuleHandle("TESTLIB"), IDS_HELLO, buffer, sizeof buffer), 5)
        << "a module handle serves too";
}

TEST_F(ModuleResources, FindsLoadsAndFreesResources)
{
    const HRSRC menu = FindResource(m_instance, "testmenu", RT_MENU);
    ASSERT_NE(menu, 0);
    EXPECT_EQ(FindResource(m_instance, "TESTMENU", RT_MENU), menu) << "one handle per resource";
    const DWORD size = SizeofResource(m_instance, menu);
    EXPECT_GT(size, 4u);

    const HGLOBAL loaded = LoadResource(m_instance, menu);
    ASSERT_NE(loaded, 0);
    EXPECT_EQ(LoadResource(m_instance, menu), loaded) << "a second load shares the copy";
    const BYTE* bytes = static_cast<const BYTE*>(LockResource(loaded));
    ASSERT_NE(bytes, nullptr);
    win16::ResourceData data;
    ASSERT_TRUE(win16::FindResourceData(m_instance, RT_MENU, "TestMenu", &data));
    ASSERT_EQ(data.size, size);
    EXPECT_EQ(std::memcmp(bytes, data.data, size), 0);

    EXPECT_FALSE(FreeResource(loaded));
    EXPECT_NE(LockResource(loaded), nullptr) << "still loaded once";
    EXPECT_FALSE(FreeResource(loaded));
    EXPECT_EQ(LockResource(loaded), nullptr);
    EXPECT_TRUE(FreeResource(loaded)) << "a freed resource cannot be freed again";
}

TEST_F(ModuleResources, NumbersNamesAndTypes)
{
    const HRSRC data = FindResource(m_instance, MAKEINTRESOURCE(7), RT_RCDATA);
    ASSERT_NE(data, 0);
    EXPECT_EQ(FindResource(m_instance, "#7", RT_RCDATA), data);
    EXPECT_EQ(FindResource(m_instance, "#7", "#10"), data);
    EXPECT_EQ(SizeofResource(m_instance, data), 6u);
    const WORD* words = static_cast<const WORD*>(LockResource(LoadResource(m_instance, data)));
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words[0], WM_USER) << "the script's constants come from <windows.h>";
    EXPECT_EQ(words[2], 3);

    EXPECT_EQ(FindResource(m_instance, MAKEINTRESOURCE(7), RT_MENU), 0);
    EXPECT_EQ(FindResource(m_instance, "NOSUCH", RT_MENU), 0);
    EXPECT_EQ(FindResource(m_instance, nullptr, RT_MENU), 0);
    EXPECT_EQ(FindResource(0, "TESTMENU", RT_MENU), 0);
}

TEST_F(ModuleResources, BadHandlesGiveNothing)
{
    const HRSRC menu = FindResource(m_instance, "TESTMENU", RT_MENU);
    for (HANDLE bad : { (HANDLE)0, (HANDLE)1, (HANDLE)0xFFFF, (HANDLE)(menu + 8) }) {
        EXPECT_EQ(LoadResource(m_instance, bad), 0);
        EXPECT_EQ(SizeofResource(m_instance, bad), 0u);
        EXPECT_EQ(LockResource(bad), nullptr);
        EXPECT_TRUE(FreeResource(bad));
        EXPECT_EQ(LoadResource(bad, menu), 0);
    }
    win16::ResourceData data { reinterpret_cast<const BYTE*>(&data), 9 };
    EXPECT_FALSE(win16::FindResourceData(0, RT_MENU, "TESTMENU", &data));
    EXPECT_EQ(data.data, nullptr);
    EXPECT_EQ(data.size, 0u);
}

TEST_F(ModuleResources, GoWithTheirModule)
{
    const HRSRC menu = FindResource(m_instance, "TESTMENU", RT_MENU);
    const HGLOBAL loaded = LoadResource(m_instance, menu);
    FreeLibrary(m_instance);
    EXPECT_EQ(LockResource(loaded), nullptr);
    EXPECT_EQ(SizeofResource(m_instance, menu), 0u);
    m_instance = LoadLibrary("TESTLIB");
    EXPECT_EQ(LoadResource(m_instance, menu), 0) << "a stale resource handle stays stale";
}


// Resource data may be cut short anywhere: every read within it succeeds,
// every read that would reach past it fails and leaves the cursor alone.
TEST(ResourceReader, ReadsWithinTheDataAndNeverPastIt)
{
    const BYTE data[] = { 0x34, 0x12, 'A', 0, 0xAC, 0x20, 0, 0, 'x' };
    win16::ResourceReader reader(data, sizeof data);
    WORD word = 0;
    DWORD dword = 0;
    std::string text;
    std::vector<BYTE> bytes;
    EXPECT_TRUE(reader.ReadWord(word));
    EXPECT_EQ(word, 0x1234);
    EXPECT_TRUE(reader.ReadUtf16String(text));
    EXPECT_EQ(text, "A\x80"); // the euro sign in code page 1252
    EXPECT_EQ(reader.Offset(), 8u);
    EXPECT_FALSE(reader.ReadWord(word));
    EXPECT_FALSE(reader.ReadUtf16String(text));
    EXPECT_FALSE(reader.ReadAnsiString(text));
    EXPECT_EQ(reader.Offset(), 8u);
    EXPECT_FALSE(reader.Seek(sizeof data + 1));
    EXPECT_TRUE(reader.Seek(2));
    EXPECT_TRUE(reader.ReadBytes(2, bytes));
    EXPECT_EQ(bytes, (std::vector<BYTE>{ 'A', 0 }));
    reader.Skip(100);
    EXPECT_FALSE(reader.ReadWord(word));
    EXPECT_FALSE(reader.ReadDword(dword));
    EXPECT_FALSE(reader.ReadBytes(1, bytes));
    EXPECT_FALSE(reader.WordAt(sizeof data - 1, word));
}

} // namespace

namespace {

LRESULT CALLBACK MenuClassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// A top-level window created without a menu gets its class's menu bar;
// a menu of its own, or being a child, keeps it off.
TEST_F(ModuleResources, AWindowWithoutAMenuTakesItsClassMenu)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = MenuClassProc;
    wc.hInstance = m_instance;
    wc.lpszMenuName = "TESTMENU";
    wc.lpszClassName = "MenuClass";
    ASSERT_NE(RegisterClass(&wc), 0);
    HWND top = CreateWindow("MenuClass", "Top", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, 0, 0, m_instance, nullptr);
    const HMENU menu = GetMenu(top);
    ASSERT_NE(menu, 0);
    char text[16];
    GetMenuString(menu, 0, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&File");
    HMENU own = CreateMenu();
    HWND withOwn = CreateWindow("MenuClass", "Own", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, 0, own, m_instance, nullptr);
    EXPECT_EQ(GetMenu(withOwn), own);
    HWND child = CreateWindow("MenuClass", "", WS_CHILD, 0, 0, 20, 20, top, (HMENU)5, m_instance, nullptr);
    EXPECT_EQ(GetDlgCtrlID(child), 5);
    DestroyWindow(top);
    DestroyWindow(withOwn);
    EXPECT_FALSE(IsMenu(menu)) << "the class menu goes with its window";
}

}  // namespace
