/*
 * Checks the text and the length wsprintf produces, with int taken as 16 bits and long as 32.
 * Format makes one call and compares the returned length with the text; Check then compares a
 * table of finished results with what is expected. Where the output buffer itself matters, tests
 * call wsprintf directly.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "windows.h"

namespace {

// Arguments are taken by value, so string literals arrive as pointers. The buffer is larger than
// the 1024 bytes wsprintf may fill.
template <typename... Args>
std::string Format(const char* format, Args... args)
{
    char buffer[1100];
    const int length = wsprintf(buffer, format, args...);
    EXPECT_EQ(length, (int)std::strlen(buffer)) << format;
    return buffer;
}

struct Case {
    std::string result;
    const char* expected;
};

void Check(const std::vector<Case>& cases)
{
    // The format is not kept in a Case, so the index is what identifies a failure.
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].result, cases[i].expected) << "case " << i;
}

TEST(Wsprintf, NumbersInWindowsWidths)
{
    // Without l only the low 16 bits count: 70000 - 65536 = 4464, and 0x1ABCD prints as ABCD. With
    // l the argument is 32 bits wide, so -1 under %lu is 4294967295. The 0x prefix is left out for
    // zero.
    Check({
        {Format("%d", 0xFFFF), "-1"},
        {Format("%d", 32768), "-32768"},
        {Format("%d", 70000), "4464"},
        {Format("%i", -12), "-12"},
        {Format("%u", -1), "65535"},
        {Format("%ld", 0xFFFFFFFFu), "-1"},
        {Format("%ld", (LONG)-100000), "-100000"},
        {Format("%ld\r\n", (LONG)1000), "1000\r\n"},
        {Format("%lu", -1), "4294967295"},
        {Format("%x", 0xABCD), "abcd"},
        {Format("%X", 0x1ABCD), "ABCD"},
        {Format("%lX", 0x1ABCDu), "1ABCD"},
        {Format("%#x", 255), "0xff"},
        {Format("%#x", 0), "0"},
        {Format("%d,%d", (SHORT)-3, (WORD)7), "-3,7"},
    });
}

TEST(Wsprintf, WidthPrecisionAndFlags)
{
    // Zero padding goes between sign and digits: -42 in width 5 is -0042. Precision is applied
    // before width: -7 becomes -007, then blanks fill it to 6. For strings precision is an upper
    // limit.
    Check({
        {Format("[%5d]", 42), "[   42]"},
        {Format("[%-5d]", 42), "[42   ]"},
        {Format("[%05d]", -42), "[-0042]"},
        {Format("[%.3d]", 7), "[007]"},
        {Format("[%6.3d]", -7), "[  -007]"},
        {Format("[%08lX]", 0xBEEFu), "[0000BEEF]"},
        {Format("[%6s]", "ab"), "[    ab]"},
        {Format("[%-6s]", "ab"), "[ab    ]"},
        {Format("[%.2s]", "abc"), "[ab]"},
        {Format("[%3c]", 'x'), "[  x]"},
    });
}

TEST(Wsprintf, CharactersStringsAndPercentSigns)
{
    char designator[] = "[\"Kerdane\"]";
    const char* constText = "const";
    // The F and N before s do not change the result, and braces are ordinary text.
    Check({
        {Format("%cclick{%Fs,{%d,%d}%Fs", 'l', designator, 10, -20, ",shift"), "lclick{[\"Kerdane\"],{10,-20},shift"},
        {Format("%s|%Fs|%Ns", constText, designator, "lit"), "const|[\"Kerdane\"]|lit"},
        {Format("%c", (BYTE)0xE4), "\xE4"},
        {Format("100%%"), "100%"},
        {Format("no conversions"), "no conversions"},
    });
}

TEST(Wsprintf, TwoStageTemplatesKeepTheDesignatorVerbatim)
{
    char stage[256];
    // The first pass turns %%Fs into %Fs for the second. Text inserted in the second pass is not
    // scanned again, so the %d inside the designator survives.
    wsprintf(stage, "SelectMenu{%%Fs,%d};\r\n", 103);
    EXPECT_STREQ(stage, "SelectMenu{%Fs,103};\r\n");
    EXPECT_EQ(Format(stage, "50%d \"W\""), "SelectMenu{50%d \"W\",103};\r\n");

    // Each pass halves the percent signs: four become two, then one.
    wsprintf(stage, "vscrollthumb{%%Fs,%d%%%%};\r\n", 50);
    EXPECT_STREQ(stage, "vscrollthumb{%Fs,50%%};\r\n");
    EXPECT_EQ(Format(stage, "[\"V\"]"), "vscrollthumb{[\"V\"],50%};\r\n");

    wsprintf(stage, "SetWindowRect{%%Fs,{{%d,%d},{%d,%d}}};\r\n", 20, 20, 500, 380);
    EXPECT_STREQ(stage, "SetWindowRect{%Fs,{{20,20},{500,380}}};\r\n");
}

TEST(Wsprintf, MismatchedAndMissingArgumentsAreDefined)
{
    // A void pointer says nothing about what it points to, yet %s has to read it as text.
    const void* block = "from a block";
    Check({
        // A pointer to a number conversion is the number 0.
        {Format("%d|%ld|%x", "text", (void*)&block, (const BYTE*)"b"), "0|0|0"},
        // A number or a null pointer to %s is "(null)"; any other pointer is read as text.
        {Format("%s|%s|%s", 5, (const char*)nullptr, nullptr), "(null)|(null)|(null)"},
        {Format("%s", block), "from a block"},
        // A conversion without its argument formats nothing; extra arguments are ignored.
        {Format("a%db%sc", 1), "a1bc"},
        {Format("%d", 1, 2, 3), "1"},
        // An unknown type stands for itself; a cut-off conversion ends the text.
        {Format("%q%y", 1), "qy"},
        {Format("end%"), "end"},
        {Format("end%-05l"), "end"},
    });
}

TEST(Wsprintf, OutputStopsAt1024BytesWithItsNul)
{
    const std::string long_text(2000, 'a');
    char buffer[1100];
    // The filler makes a write beyond the limit visible at index 1024.
    std::memset(buffer, 'z', sizeof buffer);
    // 1023 characters and the NUL fill indexes 0 to 1023.
    EXPECT_EQ(wsprintf(buffer, "%s", long_text.c_str()), 1023);
    EXPECT_EQ(std::string(buffer), std::string(1023, 'a'));
    EXPECT_EQ(buffer[1024], 'z');
    // Padding counts towards the limit just like text.
    EXPECT_EQ(wsprintf(buffer, "%2000d", 5), 1023);
    EXPECT_EQ(wsprintf(nullptr, "%d", 5), 0);
    // A null format still leaves an empty string in the buffer; a null buffer above only gives 0.
    EXPECT_EQ(wsprintf(buffer, nullptr), 0);
    EXPECT_STREQ(buffer, "");
}

}  // namespace
