/*
 * Exercises CString and AfxExtractSubString through the text and lengths they report. A CString
 * carries its own length, so a NUL may sit inside it. It lends out its buffer for direct writing
 * between GetBuffer and ReleaseBuffer, which settles the length again. A copy keeps its text when
 * the original changes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framework/afxstr.h"

TEST(CString, ConcatenatesCopiesAndCompares)
{
    CString a("1000\r\n");
    CString b(a);
    a += "Present String";
    EXPECT_STREQ((LPCSTR)a, "1000\r\nPresent String");
    EXPECT_EQ(a.GetLength(), 20);
    EXPECT_STREQ((LPCSTR)b, "1000\r\n");
    b = a;
    EXPECT_TRUE(b == "1000\r\nPresent String");
    a += a;  // appending itself reads the text before the buffer moves
    EXPECT_EQ(a.GetLength(), 40);
    EXPECT_EQ(std::string((LPCSTR)a), std::string((LPCSTR)b) + (LPCSTR)b);

    CString empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_STREQ((LPCSTR)empty, "");
    empty = (LPCSTR)NULL;
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(CString, KeepsEmbeddedNulsWhenBuiltByCount)
{
    // The file dialogs' filter is a list of NUL-separated texts.
    CString filter("All Files (*.*)");
    filter += '\0';
    // Appended at the counted length, past the NUL: 15 + 1 + 3 + 1 gives the 20 checked below.
    filter += "*.*";
    filter += '\0';
    ASSERT_EQ(filter.GetLength(), 20);
    EXPECT_EQ(std::string((LPCSTR)filter, 20), std::string("All Files (*.*)\0*.*\0", 20));
}

TEST(CString, BufferTakesItsLengthFromReleaseBuffer)
{
    CString text;
    LPSTR buffer = text.GetBuffer(128);
    std::strcpy(buffer, "-5\r\n");
    text.ReleaseBuffer(4);
    EXPECT_EQ(text.GetLength(), 4);
    // Asking for the buffer again keeps the text, so only the 5 at index 1 changes.
    text.GetBuffer(10)[1] = '7';
    text.ReleaseBuffer();  // from the NUL
    EXPECT_STREQ((LPCSTR)text, "-7\r\n");
}

TEST(CString, PartsAndSearches)
{
    CString path("/tmp/dir/KERDAN.DOC");
    EXPECT_EQ(path.ReverseFind('/'), 8);
    EXPECT_EQ(path.Find('x'), -1);
    EXPECT_STREQ((LPCSTR)path.Mid(9), "KERDAN.DOC");
    EXPECT_STREQ((LPCSTR)path.Left(4), "/tmp");
    EXPECT_STREQ((LPCSTR)path.Left(99), (LPCSTR)path);
    EXPECT_STREQ((LPCSTR)path.Mid(99), "");
}

TEST(AfxExtractSubString, ReadsTheDocumentStringByIndex)
{
    const char* docString =
        "Kerdane Windows Application\nKerdan\nKerdan Document\n\n\nKerdan.Document\nKerdan Document";
    // Six newlines make seven fields, 0 to 6. An empty field still counts as found, as 3 and 4
    // show; index 7 does not, and must clear the old text from sub.
    const struct {
        int index;
        bool found;
        const char* text;
    } cases[] = {
        {0, true, "Kerdane Windows Application"}, {1, true, "Kerdan"}, {2, true, "Kerdan Document"},
        {3, true, ""}, {4, true, ""}, {5, true, "Kerdan.Document"}, {6, true, "Kerdan Document"},
        {7, false, ""},
    };
    for (const auto& c : cases) {
        CString sub("stale");
        EXPECT_EQ(AfxExtractSubString(sub, docString, c.index) != FALSE, c.found) << c.index;
        EXPECT_STREQ((LPCSTR)sub, c.text) << c.index;
    }
}
