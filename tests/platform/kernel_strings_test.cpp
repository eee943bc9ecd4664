/*
 * Pins down the ANSI character calls in code page 1252 and the lstr functions for copying,
 * measuring and comparing. Tables pair an input with its expected results. Bytes above 0x7F are
 * written as hex escapes, so the tests do not depend on the encoding of the source.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "windows.h"

namespace {

TEST(AnsiStrings, CaseConversionCoversTheLettersOfCodePage1252)
{
    struct Case {
        const char* text;
        const char* upper;
        const char* lower;
    };
    const Case cases[] = {
        {"Kerdane 12_x", "KERDANE 12_X", "kerdane 12_x"},
        {"\xE0\xE9\xF6\xFE\xC0\xC9\xD6\xDE", "\xC0\xC9\xD6\xDE\xC0\xC9\xD6\xDE", "\xE0\xE9\xF6\xFE\xE0\xE9\xF6\xFE"},
        // S and OE with their marks, Y with diaeresis: the pairs that lie apart.
        {"\x8A\x9A\x8C\x9C\x9F\xFF", "\x8A\x8A\x8C\x8C\x9F\x9F", "\x9A\x9A\x9C\x9C\xFF\xFF"},
        // Sharp s has no capital; multiplication and division signs are no letters.
        {"\xDF\xD7\xF7", "\xDF\xD7\xF7", "\xDF\xD7\xF7"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        // Conversion works in place, so each direction needs its own writable copy; the call must
        // hand back the very pointer it was given.
        std::string upper = c.text, lower = c.text;
        EXPECT_EQ(AnsiUpper(upper.data()), upper.data());
        EXPECT_EQ(upper, c.upper);
        EXPECT_EQ(AnsiLower(lower.data()), lower.data());
        EXPECT_EQ(lower, c.lower);
    }
}

TEST(AnsiStrings, CharacterInPlaceOfAPointer)
{
    // A pointer whose value is only a character code is converted as that character and returned
    // as a value. It must not be dereferenced.
    EXPECT_EQ((std::uintptr_t)AnsiUpper((LPSTR)(std::uintptr_t)'q'), (std::uintptr_t)'Q');
    EXPECT_EQ((std::uintptr_t)AnsiLower((LPSTR)(std::uintptr_t)0xC4), 0xE4u);
    EXPECT_EQ((std::uintptr_t)AnsiUpper((LPSTR)(std::uintptr_t)'7'), (std::uintptr_t)'7');
}

TEST(AnsiStrings, BufferConversionTakesExactlyItsCount)
{
    char text[] = "ab\0cd";
    // The count of 4 covers a, b, the NUL and c: the NUL does not end the conversion, and d stays
    // small.
    EXPECT_EQ(AnsiUpperBuff(text, 4), 4u);
    EXPECT_EQ(std::string(text, 5), std::string("AB\0Cd", 5));
    // A count of 0 converts nothing.
    EXPECT_EQ(AnsiLowerBuff(text, 0), 0u);
    EXPECT_EQ(std::string(text, 5), std::string("AB\0Cd", 5));
    EXPECT_EQ(AnsiLowerBuff(text, 2), 2u);
    EXPECT_EQ(std::string(text, 5), std::string("ab\0Cd", 5));
}

TEST(AnsiStrings, CharacterClasses)
{
    struct Case {
        char c;
        bool alpha, alphaNumeric, upper, lower;
    };
    // Sharp s (0xDF) counts as a lower-case letter although it has no capital, so the class cannot
    // be derived from whether AnsiUpper changes a character.
    const Case cases[] = {
        {'a', true, true, false, true},
        {'Z', true, true, true, false},
        {'5', false, true, false, false},
        {' ', false, false, false, false},
        {'\xC4', true, true, true, false},
        {'\xE4', true, true, false, true},
        {'\xDF', true, true, false, true},
        {'\xD7', false, false, false, false},
        {'\x8A', true, true, true, false},
        {'\xA9', false, false, false, false},
    };
    for (const Case& c : cases) {
        // Through BYTE the trace shows 0xC4 as 196, not as a negative number where char is signed.
        SCOPED_TRACE((int)(BYTE)c.c);
        // Any nonzero result means true, so it is reduced to a bool before comparing.
        EXPECT_EQ(IsCharAlpha(c.c) != 0, c.alpha);
        EXPECT_EQ(IsCharAlphaNumeric(c.c) != 0, c.alphaNumeric);
        EXPECT_EQ(IsCharUpper(c.c) != 0, c.upper);
        EXPECT_EQ(IsCharLower(c.c) != 0, c.lower);
    }
}

TEST(AnsiStrings, NextAndPreviousStopAtTheEnds)
{
    const char text[] = "ab";
    // Stepping forward from the NUL and back from the start both stay put, so a loop cannot leave
    // the string.
    EXPECT_EQ(AnsiNext(text), text + 1);
    EXPECT_EQ(AnsiNext(text + 2), text + 2);
    EXPECT_EQ(AnsiPrev(text, text + 2), text + 1);
    EXPECT_EQ(AnsiPrev(text, text), text);
}

TEST(LstrFunctions, CopyConcatenateAndMeasure)
{
    char buffer[16];
    EXPECT_EQ(lstrcpy(buffer, "Kerdane"), buffer);
    EXPECT_EQ(lstrcat(buffer, " App"), buffer);
    EXPECT_STREQ(buffer, "Kerdane App");
    EXPECT_EQ(lstrlen(buffer), 11);

    struct Cut {
        int cch;
        const char* result;
    };
    // The count includes the NUL: 5 keeps "Kerd", 1 gives an empty string, and 16 is more than the
    // text needs.
    for (const Cut& c : {Cut{5, "Kerd"}, Cut{1, ""}, Cut{16, "Kerdane"}}) {
        std::memset(buffer, 'x', sizeof buffer);
        lstrcpyn(buffer, "Kerdane", c.cch);
        EXPECT_STREQ(buffer, c.result) << c.cch;
    }
    // With a count of 0 there is no room even for the NUL, so the buffer stays untouched.
    buffer[0] = 'x';
    lstrcpyn(buffer, "Kerdane", 0);
    EXPECT_EQ(buffer[0], 'x');

    // Null strings read as empty and are never written through.
    EXPECT_EQ(lstrlen(nullptr), 0);
    EXPECT_EQ(lstrcpy(nullptr, "a"), nullptr);
    EXPECT_STREQ(lstrcpy(buffer, nullptr), "");
}

TEST(LstrFunctions, ComparisonsGiveTheSignOfTheOrder)
{
    struct Case {
        const char* a;
        const char* b;
        int exact;
        int ignoringCase;
    };
    // Small letters have higher codes than capitals, so "abc" comes after "ABC" in the exact
    // comparison. A null string equals an empty one and sorts before "a".
    const Case cases[] = {
        {"abc", "abc", 0, 0},
        {"abc", "ABC", 1, 0},
        {"abc", "abd", -1, -1},
        {"ab", "abc", -1, -1},
        {"\xE4rger", "\xC4RGER", 1, 0},
        {"", nullptr, 0, 0},
        {"a", nullptr, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        // Results must be exactly -1, 0 or 1, not just of the right sign.
        EXPECT_EQ(lstrcmp(c.a, c.b), c.exact);
        EXPECT_EQ(lstrcmpi(c.a, c.b), c.ignoringCase);
    }
}

}  // namespace
