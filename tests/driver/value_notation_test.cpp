/*
 * Tests the text notation for values against the bytes of the blocks it stands for, in both
 * directions. Parsing turns text into a block, formatting turns a block into text, and most tests
 * here join the two, so that what is shown must read back as the same bytes. Blocks that cannot be
 * shown in a form of their own fall back to raw(...), which keeps the round trip whole for any
 * input. The last test covers text that must be refused, with the column and the message.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "driver/value_notation.h"

using tolvex::Bytes;
using tolvex::FormatHex;
using tolvex::FormatValue;
using tolvex::ParseWholeValue;

namespace {

// Takes two digits and a space at a time, so the digits must be separated by exactly one
// character. The last pair needs none after it: "01 00" has 5 characters and gives 2 bytes. An
// empty string gives no bytes.
Bytes FromHex(const std::string& hex)
{
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 3)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

// The expectation does not stop the test. On a parse error the message is reported and the empty
// block is returned for the caller to compare.
Bytes Parse(const std::string& text)
{
    auto value = ParseWholeValue(text);
    EXPECT_TRUE(value) << text << ": " << (value.error ? value.error->message : "");
    return value.block;
}

} // namespace

// Each notation builds exactly these bytes, and shows again as itself.
TEST(ValueNotation, BuildsEveryLayoutAndShowsItBack)
{
    struct Case {
        std::string text;
        std::string hex;
    };
    // Each block starts with a 16-bit tag, and all numbers are stored lowest byte first, so 1993
    // (07C9 in hex) is C9 07. A text has its length, its characters, and a zero byte if their
    // number is odd: "abc" ends in 00, while the text of 8 characters has no such byte.
    const Case cases[] = {
        { "5", "01 00 05 00 00 00" },
        { "-5", "01 00 FB FF FF FF" },
        { "2147483647", "01 00 FF FF FF 7F" },
        { "-2147483648", "01 00 00 00 00 80" },
        { "2.5", "03 00 00 00 00 00 00 00 04 40" },
        { "5.0", "03 00 00 00 00 00 00 00 14 40" },
        { "-0.0", "03 00 00 00 00 00 00 00 00 80" },
        { "-10000000000.0", "03 00 00 00 00 20 5F A0 02 C2" },
        { "1e+16", "03 00 00 80 E0 37 79 C3 41 43" },
        { "0.001", "03 00 FC A9 F1 D2 4D 62 50 3F" },
        { "inf", "03 00 00 00 00 00 00 00 F0 7F" },
        { "nan", "03 00 00 00 00 00 00 00 F8 7F" },
        { "float(2.5)", "02 00 00 00 20 40" },
        { "bool(1)", "05 00 01 00 00 00" },
        { "none", "00 00 00 00 00 00" },
        { "\"\"", "04 00 00 00" },
        { "\"abc\"", "04 00 03 00 61 62 63 00" },
        { "\"a\\\"\\\\\\n\\r\\t\\x01\\xFF\"", "04 00 08 00 61 22 5C 0A 0D 09 01 FF" },
        { "error(\"no\")", "06 00 02 00 6E 6F" },
        { "equation(\"x\")", "0A 00 01 00 78 00" },
        { "date(31, 12, 1993)", "07 00 1F 00 0C 00 C9 07" },
        { "time(23, 59, -1)", "08 00 17 00 3B 00 FF FF" },
        { "complex(4.0, -9.0)", "09 00 00 00 00 00 00 00 10 40 00 00 00 00 00 00 22 C0" },
        { "[]", "0B 00 00 00" },
        { "[[]]", "0B 00 01 00 0B 00 00 00" },
        { "[1000, \"Present String\"]",
            "0B 00 02 00 01 00 E8 03 00 00 04 00 0E 00 50 72 65 73 65 6E 74 20 53 74 72 69 6E 67" },
    };
    for (const Case& c : cases) {
        // The two directions are checked on their own against the table, so a mistake made alike
        // in parsing and formatting cannot cancel out. Each text must therefore be the exact
        // spelling the formatter picks.
        EXPECT_EQ(FormatHex(Parse(c.text)), c.hex) << c.text;
        EXPECT_EQ(FormatValue(FromHex(c.hex)), c.text) << c.hex;
    }
}

TEST(ValueNotation, AcceptsOtherSpellingsOfTheSameBlock)
{
    struct Case {
        std::string text;
        std::string shown;
    };
    // These spellings are read but never shown, so only one direction is checked. A raw block is
    // taken for what its bytes mean: inside an array, the bytes of an empty array show as [].
    const Case cases[] = {
        { "int(7)", "7" },
        { "double(5)", "5.0" },
        { "-1e10", "-10000000000.0" },
        { "float(16777216)", "float(16777216.0)" },
        { "  [ 1 ,2 ]  ", "[1, 2]" },
        { "float(0.1)", "float(0.1)" },
        { "raw(01 00 05 00 00 00)", "5" },
        { "[raw(0B 00 00 00)]", "[[]]" },
        { "\"\\x41\"", "\"A\"" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatValue(Parse(c.text)), c.shown) << c.text;
}

TEST(ValueNotation, ShowsTheIssueExampleAsWritten)
{
    const std::string text = "[3, -1.5, float(2.5), [complex(4.0, -9.0), \"7\"], bool(1)]";
    EXPECT_EQ(FormatValue(Parse(text)), text);
}

// The builders that commands use make the blocks the notation makes, and
// refuse what does not fit in one block.
TEST(ValueNotation, BuildersMakeTheBlocksOfTheNotation)
{
    // TextValue can refuse a text that is too long, hence the dereference; IntValue gives its
    // block directly.
    const Bytes parts[] = { *tolvex::TextValue("odd"), tolvex::IntValue(-5), *tolvex::TextValue("") };
    EXPECT_EQ(tolvex::ArrayValue(parts), Parse("[\"odd\", -5, \"\"]"));
    // The count in an array is a signed 16-bit number, so 32767 elements is the most and this is
    // one more.
    const std::vector<Bytes> tooMany(32768, tolvex::IntValue(0));
    EXPECT_FALSE(tolvex::ArrayValue(tooMany));
    // Each text fits a block by itself, but two of 40000 characters pass the 65,535 bytes a block
    // may have.
    const std::vector<Bytes> tooLarge(2, *tolvex::TextValue(std::string(40000, 'x')));
    EXPECT_FALSE(tolvex::ArrayValue(tooLarge));
}

// What cannot be read whole, or has no exact form of its own, shows as raw.
TEST(ValueNotation, ShowsUnreadableBlocksAsRaw)
{
    const char* cases[] = {
        "0C 00 00 00 00 00", // tag 12
        "FF FF 00 00", // negative tag
        "01 00 05 00", // t_int cut short
        "03 00 00 00 00 00 00 00 14", // t_double cut short
        "04 00 05 00 61 62", // characters past the end
        "04 00 01 00 61 7A", // pad byte not zero
        "06 00 00 80", // negative error length
        "0B 00 FF FF", // negative count
        "0B 00 02 00 01 00 05 00 00 00", // count larger than the elements
        "0B 00 01 00 0C 00 00 00 00 00", // element with tag 12
        "00 00 01 00 00 00", // tag 0 with a payload
        "03 00 01 00 00 00 00 00 F8 7F", // a NaN "nan" does not give
        "01", // not even a tag
        "",
    };
    for (const char* hex : cases) {
        Bytes bytes = FromHex(hex);
        std::string shown = FormatValue(bytes);
        EXPECT_EQ(shown, "raw(" + std::string(hex) + ")") << hex;
        // The raw form must carry every byte given, including those of a block cut short, and read
        // back without being checked as a value.
        EXPECT_EQ(Parse(shown), bytes) << hex;
    }
}

TEST(ValueNotation, ShowsTheValueAndNotTheRoomAfterIt)
{
    // The double takes 10 of these 16 bytes. Both formats stop where the value ends, so a block
    // larger than its content shows no trailing bytes.
    Bytes bytes = FromHex("03 00 00 00 00 00 00 00 14 40 00 00 00 00 00 00");
    EXPECT_EQ(FormatValue(bytes), "5.0");
    EXPECT_EQ(FormatHex(bytes), "03 00 00 00 00 00 00 00 14 40");
}

// Parsing what was shown gives the block back, for any bytes at all.
TEST(ValueNotation, RoundTripsArbitraryBytes)
{
    // The seed is fixed, and the standard defines this generator's sequence, so a failing round
    // comes up again on the next run.
    std::mt19937 random(20261220);
    for (int round = 0; round < 3000; ++round) {
        Bytes bytes(random() % 40);
        for (auto& b : bytes)
            b = static_cast<std::uint8_t>(random());
        // Mostly plausible tags and counts, so that structured forms come up too.
        if (bytes.size() >= 4 && round % 2) {
            // Tags 0 to 12: the last is one that no value has, so unreadable blocks turn up in
            // these rounds as well.
            bytes[0] = static_cast<std::uint8_t>(random() % 13);
            bytes[1] = 0;
            if (bytes[0] == 11 || bytes[0] == 4) {
                // Random lengths would nearly always run past blocks of at most 39 bytes; 0 to 3
                // elements or characters often fit.
                bytes[2] = static_cast<std::uint8_t>(random() % 4);
                bytes[3] = 0;
            }
        }
        std::string shown = FormatValue(bytes);
        auto extent = tolvex::ValueExtent(bytes);
        // A readable block shows only its value, so the bytes after its extent are cut off before
        // comparing. Without an extent the block shows as raw, and all bytes must come back.
        Bytes expected = extent ? Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(*extent)) : bytes;
        EXPECT_EQ(Parse(shown), expected) << shown;
    }
}

TEST(ValueNotation, DeepNestingShowsAsRawAndReadsBack)
{
    Bytes bytes;
    // Each round adds an array header with a count of 1, so every array holds the next. That makes
    // 300 levels around an empty array, more than the 256 the parser takes. The raw form has no
    // nesting and so still reads back.
    for (int i = 0; i < 300; ++i)
        bytes.insert(bytes.end(), { 0x0B, 0x00, 0x01, 0x00 });
    bytes.insert(bytes.end(), { 0x0B, 0x00, 0x00, 0x00 });
    std::string shown = FormatValue(bytes);
    EXPECT_EQ(shown.rfind("raw(", 0), 0u);
    EXPECT_EQ(Parse(shown), bytes);
}

TEST(ValueNotation, ReportsWhatIsWrongAndWhere)
{
    struct Case {
        std::string text;
        std::size_t column;
        std::string message;
    };
    // Columns count from 1. An unterminated text is reported at its opening quote, an unterminated
    // array where the input ends: "[1, 2" has 5 characters and gives 6. With 257 brackets the
    // first one too deep is the last one opened. A text of 65531 characters needs 4 bytes of tag
    // and length and a zero byte to make it even, 65536 in all, one more than a block may have;
    // 65530 still fits. An error's length is signed, hence its lower limit of 32767.
    const Case cases[] = {
        { "", 1, "expected a value" },
        { "[1, x]", 5, "unknown word 'x'" },
        { "[1, 2", 6, "unterminated array" },
        { "[1 2]", 4, "expected ',' or ']'" },
        { "[1,]", 4, "expected a value" },
        { "\"abc", 1, "unterminated text" },
        { "\"a\\qb\"", 3, "unknown escape" },
        { "\"\\x4\"", 2, "two hex digits" },
        { "5000000000", 1, "32 bits" },
        { "5x", 2, "unexpected 'x'" },
        { "1e", 1, "exponent" },
        { "int(2.5)", 5, "expected an integer" },
        { "float(1e39)", 7, "out of range" },
        { "date(1, 2)", 10, "expected ','" },
        { "date(1, 2, 40000)", 12, "16 bits" },
        { "complex(1.0)", 12, "expected ','" },
        { "error(5)", 7, "expected a text" },
        { "bool 1", 6, "expected '('" },
        { "raw(0B 0)", 8, "two hex digits" },
        { "raw(0B00)", 5, "two hex digits" },
        { "raw(0B", 7, "expected ')'" },
        { "[1] 2", 5, "unexpected text after the value" },
        { "@", 1, "unexpected '@'" },
        { std::string(257, '[') + std::string(257, ']'), 257, "nested deeper" },
        { "\"" + std::string(70000, 'a') + "\"", 1, "a text holds at most 65530 characters; this one has 70000" },
        { "\"" + std::string(65531, 'a') + "\"", 1, "a text holds at most 65530 characters; this one has 65531" },
        { "[\"" + std::string(40000, 'a') + "\", \"" + std::string(40000, 'b') + "\"]", 1, "at most 65,535" },
        { "error(\"" + std::string(33000, 'a') + "\")", 7, "holds at most 32767 characters; this one has 33000" },
    };
    for (const Case& c : cases) {
        auto value = ParseWholeValue(c.text);
        // Must stop the test when it fails, since the lines below read value.error. Only 40
        // characters of the text are printed, as some inputs have tens of thousands.
        ASSERT_FALSE(value) << c.text.substr(0, 40);
        EXPECT_EQ(value.error->column, c.column) << c.text.substr(0, 40) << ": " << value.error->message;
        EXPECT_NE(value.error->message.find(c.message), std::string::npos)
            << c.text.substr(0, 40) << ": " << value.error->message;
        // A failed parse hands out no partly built block, even when the fault comes after good
        // elements.
        EXPECT_TRUE(value.block.empty());
    }
}
