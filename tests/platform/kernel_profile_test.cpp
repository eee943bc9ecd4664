/*
 * Runs the profile calls against real files and compares the text they return, or the whole file
 * byte for byte. The fixture points WIN16_WINDOWS_DIR at a fresh directory, so a bare name such as
 * KERDANE.INI lands there. Tests seed a file with SetContent or let the API create it, then look
 * at the result through Get or Content. The last test does without the fixture and relies on the
 * variable being set before it starts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "windows.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a Windows directory of its own.
class ProfileFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps parallel runs apart, the test name keeps the tests of one run
        // apart. What an earlier process with the same id may have left there is removed before
        // use.
        m_dir = fs::temp_directory_path() / ("tolvex-profile-" + std::to_string(getpid()) + "-" + test->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        setenv("WIN16_WINDOWS_DIR", m_dir.c_str(), 1);
    }
    void TearDown() override
    {
        // Goes first, so the variable does not name a directory that is already deleted.
        unsetenv("WIN16_WINDOWS_DIR");
        fs::remove_all(m_dir);
    }

    // Binary mode keeps \r\n as it is on disk. A file that cannot be opened gives an empty string,
    // not an error.
    std::string Content(const std::string& name) const
    {
        std::ifstream in(m_dir / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    void SetContent(const std::string& name, const std::string& content) const
    {
        // The stream is a temporary: it is flushed and closed at the end of the statement, before
        // the next profile call reads the file.
        std::ofstream(m_dir / name, std::ios::binary) << content;
    }

    // cb may be smaller than the real buffer to test cutting, but must not exceed its 256 bytes.
    // The length check holds for a single value only; a key list contains NULs and would fail it,
    // so those tests call the API directly.
    static std::string Get(LPCSTR section, LPCSTR key, LPCSTR def = "none", int cb = 256, LPCSTR file = "KERDANE.INI")
    {
        char buffer[256];
        const int length = GetPrivateProfileString(section, key, def, buffer, cb, file);
        EXPECT_EQ(length, (int)std::strlen(buffer));
        return buffer;
    }

    fs::path m_dir;
};

TEST_F(ProfileFiles, WritingCreatesTheFileInWindowsLayout)
{
    ASSERT_FALSE(fs::exists(m_dir / "KERDANE.INI"));
    EXPECT_TRUE(WritePrivateProfileString("Recent File List", "File1", "C:\\DOCS\\A.KER", "KERDANE.INI"));
    EXPECT_TRUE(WritePrivateProfileString("Recent File List", "File2", "B.KER", "KERDANE.INI"));
    EXPECT_TRUE(WritePrivateProfileString("Settings", "PreviewPages", "1", "KERDANE.INI"));
    // The match ignores case and the line is replaced where it stands: the key takes its new
    // spelling, FILE1, while the section header keeps the old one.
    EXPECT_TRUE(WritePrivateProfileString("recent file list", "FILE1", "C.KER", "KERDANE.INI"));
    EXPECT_EQ(Content("KERDANE.INI"),
        "[Recent File List]\r\nFILE1=C.KER\r\nFile2=B.KER\r\n\r\n[Settings]\r\nPreviewPages=1\r\n");
}

TEST_F(ProfileFiles, ReadingMatchesSectionsAndKeysWithoutRegardToCase)
{
    // Blanks around the key and the value are dropped, and so are the quotes around File2. File3
    // exists without a value and reads as "", whereas the absent File4 gives the default.
    // PreviewPages is not found under Recent File List because a search ends at the next header.
    SetContent("KERDANE.INI",
        "; settings\r\n[Recent File List]\r\n  File1 = C:\\A.KER  \r\nFile2=\"quoted text\"\r\nFile3=\r\n"
        "[Settings]\r\nPreviewPages=2\r\n");
    struct Case {
        LPCSTR section;
        LPCSTR key;
        const char* value;
    };
    const Case cases[] = {
        {"Recent File List", "File1", "C:\\A.KER"},
        {"RECENT FILE LIST", "file1", "C:\\A.KER"},
        {"Recent File List", "File2", "quoted text"},
        {"Recent File List", "File3", ""},
        {"Recent File List", "File4", "none"},
        {"Recent File List", "PreviewPages", "none"},
        {"settings", "previewpages", "2"},
        {"Missing", "File1", "none"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Get(c.section, c.key), c.value) << c.section << "/" << c.key;
    // Cut to the buffer; the default too.
    EXPECT_EQ(Get("Recent File List", "File1", "none", 5), "C:\\A");
    // cb counts the NUL: 4 leaves three characters of "default".
    EXPECT_EQ(Get("Missing", "File1", "default", 4), "def");
    EXPECT_EQ(Get("Missing", "File1", nullptr), "");
    // The file was stored in capitals, so its name must match without regard to case even on a
    // file system that distinguishes it.
    EXPECT_EQ(Get("Settings", "PreviewPages", "none", 256, "kerdane.ini"), "2");
    EXPECT_EQ(Get("Settings", "PreviewPages", "none", 256, "OTHER.INI"), "none");
}

TEST_F(ProfileFiles, NullKeyListsTheKeysOfASection)
{
    SetContent("A.INI", "[S]\r\nalpha=1\r\n;comment\r\nbeta=2\r\n[T]\r\ngamma=3\r\n");
    char buffer[32];
    // The filler shows which bytes the call wrote; NULs left from before would hide a missing
    // terminator.
    std::memset(buffer, 'x', sizeof buffer);
    // "alpha" and "beta" with a NUL each make 6 + 5 = 11; the NUL that closes the list is not
    // counted. The comment line and the key of [T] stay out.
    EXPECT_EQ(GetPrivateProfileString("s", nullptr, "", buffer, sizeof buffer, "A.INI"), 11);
    EXPECT_EQ(std::string(buffer, 12), std::string("alpha\0beta\0\0", 12));

    // Cut short, the list still ends in two NULs.
    std::memset(buffer, 'x', sizeof buffer);
    // Of 9 bytes, 7 hold text and 2 the closing NULs: "alpha", its NUL and the "b" of beta. Byte 9
    // must still be the filler.
    EXPECT_EQ(GetPrivateProfileString("S", nullptr, "", buffer, 9, "A.INI"), 7);
    EXPECT_EQ(std::string(buffer, 10), std::string("alpha\0b\0\0x", 10));

    EXPECT_EQ(GetPrivateProfileString("Missing", nullptr, "", buffer, sizeof buffer, "A.INI"), 0);
    EXPECT_EQ(buffer[0], '\0');
}

TEST_F(ProfileFiles, NullValueDeletesAKeyAndNullKeyASection)
{
    const std::string original = "; kept\r\n[S]\r\nalpha=1\r\nbeta=2\r\n\r\n[T]\r\ngamma=3\r\n";
    SetContent("A.INI", original);
    // Deleting a key that is not there succeeds and leaves every byte as it was.
    EXPECT_TRUE(WritePrivateProfileString("S", "missing", nullptr, "A.INI"));
    EXPECT_EQ(Content("A.INI"), original);
    EXPECT_TRUE(WritePrivateProfileString("S", "ALPHA", nullptr, "A.INI"));
    EXPECT_EQ(Content("A.INI"), "; kept\r\n[S]\r\nbeta=2\r\n\r\n[T]\r\ngamma=3\r\n");
    // The header, its keys and the blank line after them go; the comment above the section stays.
    EXPECT_TRUE(WritePrivateProfileString("s", nullptr, nullptr, "A.INI"));
    EXPECT_EQ(Content("A.INI"), "; kept\r\n[T]\r\ngamma=3\r\n");
    EXPECT_EQ(Get("T", "gamma", "none", 256, "A.INI"), "3");
}

TEST_F(ProfileFiles, NewKeysGoAfterTheLastKeyOfTheirSection)
{
    // Bare \n endings and a last line without any. beta must land before the blank line that
    // separates the sections, and gamma=3 must be given an ending before delta can follow it.
    SetContent("A.INI", "[S]\nalpha=1\n\n[T]\ngamma=3");
    EXPECT_TRUE(WritePrivateProfileString("S", "beta", "2", "A.INI"));
    EXPECT_TRUE(WritePrivateProfileString("T", "delta", "4", "A.INI"));
    // Lines already there keep their own endings.
    EXPECT_EQ(Content("A.INI"), "[S]\nalpha=1\nbeta=2\r\n\n[T]\ngamma=3\r\ndelta=4\r\n");
}

TEST_F(ProfileFiles, IntegersAreTheLeadingDigitsIn16Bits)
{
    // 70000 keeps its low 16 bits: 70000 - 65536 = 4464. A minus sign is not a digit, so -5 reads
    // as 0. An empty value is also 0; the default of 7 is for a missing key alone.
    SetContent("A.INI", "[S]\r\nplain=42\r\ntrailing=12abc\r\nword=abc\r\nbig=70000\r\nnegative=-5\r\nempty=\r\n");
    struct Case {
        LPCSTR key;
        UINT value;
    };
    const Case cases[] = {
        {"plain", 42}, {"trailing", 12}, {"word", 0}, {"big", 4464}, {"negative", 0}, {"empty", 0}, {"missing", 7}};
    for (const Case& c : cases)
        EXPECT_EQ(GetPrivateProfileInt("S", c.key, 7, "A.INI"), c.value) << c.key;
    // The default is cut to 16 bits as well.
    EXPECT_EQ(GetPrivateProfileInt("S", "missing", -1, "A.INI"), 0xFFFFu);
}

TEST_F(ProfileFiles, TheSystemProfileIsWinIni)
{
    EXPECT_TRUE(WriteProfileString("windows", "Beep", "yes"));
    EXPECT_EQ(Content("WIN.INI"), "[windows]\r\nBeep=yes\r\n");
    char buffer[16];
    EXPECT_EQ(GetProfileString("Windows", "beep", "", buffer, sizeof buffer), 3);
    EXPECT_STREQ(buffer, "yes");
    EXPECT_EQ(GetProfileInt("windows", "missing", 9), 9u);
}

TEST_F(ProfileFiles, AFileWithAFolderIsUsedWhereItLies)
{
    // A path with a folder is taken as given, not looked up under the Windows directory.
    const std::string path = (m_dir / "sub" / "own.ini").string();
    fs::create_directories(m_dir / "sub");
    EXPECT_TRUE(WritePrivateProfileString("S", "k", "v", path.c_str()));
    EXPECT_EQ(Content("sub/own.ini"), "[S]\r\nk=v\r\n");
    EXPECT_EQ(Get("S", "k", "none", 256, path.c_str()), "v");
    // No folder is made on the caller's behalf.
    const std::string elsewhere = (m_dir / "absent" / "x.ini").string();
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", elsewhere.c_str()));
}

TEST_F(ProfileFiles, WritesThatWouldBreakTheFileAreRefused)
{
    const std::string original = "[S]\r\nk=v\r\n";
    SetContent("A.INI", original);
    struct Case {
        LPCSTR section;
        LPCSTR key;
        LPCSTR value;
        LPCSTR file;
    };
    // A line break in the value would plant a section [T], an equals sign in the key would move
    // the point where the line is split, and a bracket or line break in the section would end its
    // header early. The others lack a key, a section or a file name.
    const Case cases[] = {
        {"S", "k", "two\r\n[T]\r\nx=y", "A.INI"},
        {"S", "a=b", "v", "A.INI"},
        {"S", "", "v", "A.INI"},
        {"S]", "k", "v", "A.INI"},
        {"S\n", "k", "v", "A.INI"},
        {nullptr, "k", "v", "A.INI"},
        {"S", "k", "v", ""},
        {"S", "k", "v", nullptr},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, c.value, c.file));
    EXPECT_EQ(Content("A.INI"), original);
    // All three null only flushes, which always succeeds.
    EXPECT_TRUE(WritePrivateProfileString(nullptr, nullptr, nullptr, "A.INI"));
}

TEST_F(ProfileFiles, BadBuffersAreLeftAlone)
{
    char buffer[4] = "xyz";
    EXPECT_EQ(GetPrivateProfileString("S", "k", "def", buffer, 0, "A.INI"), 0);
    EXPECT_EQ(GetPrivateProfileString("S", "k", "def", nullptr, 10, "A.INI"), 0);
    EXPECT_STREQ(buffer, "xyz");
    // One byte has room for the NUL alone, so the buffer is emptied; with a size of 0 above, not
    // even that may be written.
    EXPECT_EQ(GetPrivateProfileString("S", "k", "def", buffer, 1, "A.INI"), 0);
    EXPECT_EQ(buffer[0], '\0');
}

// Programs write their profiles at every session end: a test that sets no
// Windows directory still gets an empty one of its own, so no profile
// passes between tests that run at once or one after the other.
TEST(TestWindowsDirectory, EveryTestStartsWithAnEmptyOneOfItsOwn)
{
    const char* configured = std::getenv("WIN16_WINDOWS_DIR");
    // Must stop the test here, since a path cannot be built from a null pointer.
    ASSERT_NE(configured, nullptr);
    const fs::path dir = configured;
    ASSERT_TRUE(fs::is_directory(dir));
    EXPECT_TRUE(fs::is_empty(dir));
    // The test's name in the path shows that the directory was made for this test and is not
    // shared.
    EXPECT_NE(dir.filename().string().find("EveryTestStartsWithAnEmptyOneOfItsOwn"), std::string::npos);
    EXPECT_TRUE(WritePrivateProfileString("Recent File List", "File1", "A.KER", "KERDANE.INI"));
    EXPECT_TRUE(fs::exists(dir / "KERDANE.INI"));
}

}  // namespace
