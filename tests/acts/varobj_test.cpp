#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "acts/varobj.h"
#include "desktop.h"
#include "platform/modules/testlib.h"

namespace {

using Bytes = std::vector<BYTE>;

Bytes Hex(const std::string& hex)
{
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 3)
        bytes.push_back(static_cast<BYTE>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

void Put16(Bytes& b, int v)
{
    b.push_back(static_cast<BYTE>(v));
    b.push_back(static_cast<BYTE>(v >> 8));
}

template <typename T> Bytes Block(short tag, T value)
{
    Bytes b;
    Put16(b, tag);
    const BYTE* p = reinterpret_cast<const BYTE*>(&value);
    b.insert(b.end(), p, p + sizeof(T));
    return b;
}

Bytes Text(short tag, const std::string& text)
{
    Bytes b;
    Put16(b, tag);
    Put16(b, static_cast<int>(text.size()));
    b.insert(b.end(), text.begin(), text.end());
    if (text.size() % 2)
        b.push_back(0);
    return b;
}

Bytes Complex(double re, double im)
{
    Bytes b = Block<double>(VT_COMPLEX, re);
    const BYTE* p = reinterpret_cast<const BYTE*>(&im);
    b.insert(b.end(), p, p + 8);
    return b;
}

// count: what the header claims, by default the number of elements.
constexpr int kAsMany = -100000;
Bytes Array(std::initializer_list<Bytes> elements, int count = kAsMany)
{
    Bytes b;
    Put16(b, VT_ARRAY);
    Put16(b, count == kAsMany ? static_cast<int>(elements.size()) : count);
    for (const Bytes& e : elements)
        b.insert(b.end(), e.begin(), e.end());
    return b;
}

LPCVAROBJ Var(const Bytes& b)
{
    return reinterpret_cast<LPCVAROBJ>(b.data());
}
LONG Size(const Bytes& b)
{
    return GetVarSize(Var(b), static_cast<DWORD>(b.size()));
}

// The bytes of a global block, which the test then frees.
Bytes TakeBlock(HGLOBAL h, DWORD size)
{
    const BYTE* p = static_cast<const BYTE*>(GlobalLock(h));
    Bytes b(p, p + size);
    GlobalUnlock(h);
    GlobalFree(h);
    return b;
}

class ValueBlocks : public ::testing::Test {
protected:
    desktop::Session m_session;
};

} // namespace

TEST(ValueBlockSizes, EveryLayoutByTheSizeRule)
{
    struct Case {
        const char* what;
        Bytes block;
        LONG size;
    };
    const Case cases[] = {
        { "tag 0", Hex("00 00 00 00 00 00"), 6 },
        { "t_int", Block<LONG>(VT_INT, 5), 6 },
        { "t_float", Block<float>(VT_FLOAT, 2.5f), 6 },
        { "t_double", Block<double>(VT_DOUBLE, 2.5), 10 },
        { "t_boolean", Block<LONG>(VT_BOOLEAN, 1), 6 },
        { "t_date", Hex("07 00 01 00 02 00 03 00"), 8 },
        { "t_hms", Hex("08 00 01 00 02 00 03 00"), 8 },
        { "t_complex", Complex(1, 2), 18 },
        { "empty t_string", Text(VT_STRING, ""), 4 },
        { "t_string of 3", Text(VT_STRING, "abc"), 8 },
        { "t_string of 4", Text(VT_STRING, "abcd"), 8 },
        { "t_string of 5", Text(VT_STRING, "abcde"), 10 },
        { "t_error of 1", Text(VT_ERROR, "a"), 6 },
        { "t_equation of 2", Text(VT_EQUATION, "ab"), 6 },
        { "empty array", Array({}), 4 },
        { "negative count", Hex("0B 00 FF FF"), 4 },
        { "nested", Array({ Block<LONG>(VT_INT, 1), Array({ Block<double>(VT_DOUBLE, 1), Text(VT_STRING, "x") }) }),
            30 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Size(c.block), c.size) << c.what;
        EXPECT_EQ(static_cast<LONG>(c.block.size()), c.size) << c.what;
    }
}

// A reader is told where the memory block ends and never reads past it.
TEST(ValueBlockSizes, BlocksThatDoNotLieWithinTheirMemoryHaveNoSize)
{
    struct Case {
        const char* what;
        Bytes block;
    };
    const Case cases[] = {
        { "no tag", Hex("01") },
        { "t_int cut short", Hex("01 00 05 00 00") },
        { "t_complex cut short", Hex("09 00 00 00 00 00 00 00 00 00") },
        { "string header cut short", Hex("04 00 05") },
        { "characters past the end", Hex("04 00 05 00 61 62 63") },
        { "tag 12", Hex("0C 00 00 00 00 00") },
        { "negative tag", Hex("FF FF 00 00 00 00") },
        { "count larger than the elements", Array({ Block<LONG>(VT_INT, 1) }, 2) },
        { "count 32767 over 4 bytes", Hex("0B 00 FF 7F") },
        { "element with tag 12", Array({ Hex("0C 00 00 00 00 00") }) },
        { "element cut short", Array({ Hex("03 00 00 00") }) },
        { "array header cut short", Hex("0B 00 01") },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Size(c.block), VAR_BADSIZE) << c.what;
}

// From 32,763 characters on the rounded size no longer fits a signed 16-bit
// number: KERDANE reads it as signed for every string-like layout, VOSKDLL
// only for t_error and t_equation.
TEST(ValueBlockSizes, LongTextsByEachModulesRule)
{
    for (short tag : { VT_STRING, VT_ERROR, VT_EQUATION }) {
        Bytes longest = Text(tag, std::string(32762, 'a'));
        Bytes tooLong = Text(tag, std::string(32763, 'a'));
        DWORD cb = static_cast<DWORD>(tooLong.size());
        EXPECT_EQ(VarLeafSize(Var(longest), cb, VARSTR_SIGNED), 32766);
        EXPECT_EQ(VarLeafSize(Var(tooLong), cb, VARSTR_SIGNED), VAR_BADSIZE);
        EXPECT_EQ(VarLeafSize(Var(tooLong), cb, VARSTR_UNSIGNED), tag == VT_STRING ? 32768 : VAR_BADSIZE);
        EXPECT_EQ(GetVarSize(Var(tooLong), cb), VAR_BADSIZE) << "KERDANE's rule";
    }
}

// Nesting of any depth that fits in a block is measured without recursion.
TEST(ValueBlockSizes, DeepNestingWithinTheLargestBlock)
{
    // Every array but the innermost also holds a t_int after its nested array.
    Bytes deep;
    const int levels = 6000;
    for (int i = 0; i < levels; ++i)
        deep.insert(deep.end(), { 0x0B, 0x00, 0x02, 0x00 });
    deep.insert(deep.end(), { 0x0B, 0x00, 0x00, 0x00 });
    for (int i = 0; i < levels; ++i) {
        Bytes one = Block<LONG>(VT_INT, 1);
        deep.insert(deep.end(), one.begin(), one.end());
    }
    ASSERT_LE(deep.size(), 65535u);
    desktop::Session session; // past a few levels the walk takes room from global memory
    EXPECT_EQ(Size(deep), static_cast<LONG>(deep.size()));
    deep.resize(deep.size() - 1);
    EXPECT_EQ(Size(deep), VAR_BADSIZE);

    // A chain nested in last place: 16,383 levels in 65,532 bytes.
    Bytes chain;
    for (int i = 0; i < 16382; ++i)
        chain.insert(chain.end(), { 0x0B, 0x00, 0x01, 0x00 });
    chain.insert(chain.end(), { 0x0B, 0x00, 0x00, 0x00 });
    EXPECT_EQ(Size(chain), static_cast<LONG>(chain.size()));
}

TEST(ValueBlockReaders, NumbersByTag)
{
    const double kInfinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        Bytes block;
        LONG asLong;
        WORD longValid;
        double asDouble;
        WORD doubleValid;
    };
    const Case cases[] = {
        { "tag 0", Hex("00 00 00 00 00 00"), 0, 1, 0.0, 0 },
        { "t_int", Block<LONG>(VT_INT, -7), -7, 1, -7.0, 1 },
        { "t_boolean", Block<LONG>(VT_BOOLEAN, 42), 42, 1, 42.0, 1 },
        { "t_float 2.9", Block<float>(VT_FLOAT, 2.9f), 2, 1, static_cast<double>(2.9f), 1 },
        { "t_float -2.9", Block<float>(VT_FLOAT, -2.9f), -2, 1, static_cast<double>(-2.9f), 1 },
        { "t_double -1.5", Block<double>(VT_DOUBLE, -1.5), -1, 1, -1.5, 1 },
        { "t_double 1e10", Block<double>(VT_DOUBLE, 1e10), 1410065408, 1, 1e10, 1 },
        { "t_double -1e10", Block<double>(VT_DOUBLE, -1e10), -1410065408, 1, -1e10, 1 },
        { "t_complex 7.5", Complex(7.5, -3), 7, 1, 7.5, 1 },
        { "t_string", Text(VT_STRING, "7"), 0, 0, 0.0, 0 },
        { "t_error", Text(VT_ERROR, "7"), 0, 0, 0.0, 0 },
        { "t_date", Hex("07 00 01 00 02 00 03 00"), 0, 0, 0.0, 0 },
        { "t_hms", Hex("08 00 01 00 02 00 03 00"), 0, 0, 0.0, 0 },
        { "t_equation", Text(VT_EQUATION, "1"), 0, 0, 0.0, 0 },
        { "t_array", Array({ Block<LONG>(VT_INT, 1) }), 0, 0, 0.0, 0 },
        { "tag 12", Hex("0C 00 05 00 00 00"), 0, 0, 0.0, 0 },
        { "t_int cut short", Hex("01 00 05 00 00"), 0, 0, 0.0, 0 },
        { "t_double cut short", Hex("03 00 00 00 00 00 00 00 14"), 0, 0, 0.0, 0 },
        // Reals with no 64-bit integer part are not numbers for GetVarLong.
        { "t_double NaN", Hex("03 00 00 00 00 00 00 00 F8 7F"), 0, 0, 0.0, 2 },
        { "t_double infinity", Block<double>(VT_DOUBLE, kInfinity), 0, 0, kInfinity, 1 },
        { "t_double 1e19", Block<double>(VT_DOUBLE, 1e19), 0, 0, 1e19, 1 },
        { "t_double -2^63", Block<double>(VT_DOUBLE, -9223372036854775808.0), 0, 1, -9223372036854775808.0, 1 },
    };
    for (const Case& c : cases) {
        WORD valid = 9;
        DWORD cb = static_cast<DWORD>(c.block.size());
        EXPECT_EQ(GetVarLong(Var(c.block), cb, &valid), c.asLong) << c.what;
        EXPECT_EQ(valid, c.longValid) << c.what;
        double d = GetVarDouble(Var(c.block), cb, &valid);
        if (c.doubleValid == 2) { // a NaN reads back as itself
            EXPECT_TRUE(d != d) << c.what;
            EXPECT_EQ(valid, 1) << c.what;
        } else {
            EXPECT_EQ(d, c.asDouble) << c.what;
            EXPECT_EQ(valid, c.doubleValid) << c.what;
        }
    }
}

TEST(ValueBlockReaders, TextsAreCutToTheBuffer)
{
    struct Case {
        const char* what;
        Bytes block;
        UINT cbBuffer;
        std::string text;
        WORD valid;
    };
    const std::string long300(300, 'x');
    const Case cases[] = {
        { "t_string", Text(VT_STRING, "Present String"), 256, "Present String", 1 },
        { "t_error", Text(VT_ERROR, "bad"), 256, "bad", 1 },
        { "empty t_string", Text(VT_STRING, ""), 256, "", 1 },
        { "buffer of 1", Text(VT_STRING, "abc"), 1, "", 1 },
        { "buffer of 3", Text(VT_STRING, "abcdef"), 3, "ab", 1 },
        { "300 into 256", Text(VT_STRING, long300), 256, long300.substr(0, 255), 1 },
        { "t_equation", Text(VT_EQUATION, "1+1"), 256, "", 0 },
        { "t_int", Block<LONG>(VT_INT, 5), 256, "", 0 },
        { "characters past the end", Hex("04 00 09 00 61 62 63 64"), 256, "", 0 },
        // The rounded size of 65,535 characters wraps to 4 in 16 bits.
        { "length FFFF, size wrapping to 4", Hex("04 00 FF FF FF"), 256, "", 0 },
        { "t_error of length -1", Hex("06 00 FF FF 61 62"), 256, "", 0 },
    };
    for (const Case& c : cases) {
        char buffer[512];
        std::memset(buffer, '?', sizeof(buffer));
        WORD valid = 9;
        GetVarString(Var(c.block), static_cast<DWORD>(c.block.size()), &valid, buffer, c.cbBuffer);
        EXPECT_EQ(std::string(buffer), c.text) << c.what;
        EXPECT_EQ(valid, c.valid) << c.what;
        EXPECT_EQ(buffer[c.cbBuffer], '?') << c.what << ": wrote past the buffer";
    }

    char untouched[4] = "abc";
    WORD valid = 9;
    Bytes block = Text(VT_STRING, "x");
    GetVarString(Var(block), 6, &valid, untouched, 0);
    EXPECT_EQ(std::string(untouched), "abc");
    EXPECT_EQ(valid, 0);
}

TEST_F(ValueBlocks, BuildersMakeTheLayouts)
{
    HGLOBAL h = MakeIntVar(-2);
    ASSERT_NE(h, 0);
    auto info = desktop::FindGlobalBlock(h);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->flags, static_cast<UINT>(GMEM_DDESHARE)) << "fixed, shareable, not zero-initialised";
    EXPECT_EQ(info->requestedSize, 6u);
    EXPECT_EQ(TakeBlock(h, 6), Hex("01 00 FE FF FF FF"));

    h = MakeStringVar("");
    ASSERT_NE(h, 0);
    EXPECT_EQ(TakeBlock(h, 4), Hex("04 00 00 00"));

    h = MakeStringVar("abc");
    ASSERT_NE(h, 0);
    EXPECT_EQ(TakeBlock(h, 7), Hex("04 00 03 00 61 62 63")); // the pad byte is not written

    // A text whose rounded size KERDANE could not read back is refused.
    EXPECT_EQ(MakeStringVar(std::string(32763, 'a').c_str()), 0);
}

TEST_F(ValueBlocks, MakeVarPairGivesTheWorkedExampleAndConsumesItsParts)
{
    HGLOBAL hInt = MakeIntVar(1000);
    HGLOBAL hString = MakeStringVar("Present String");
    HGLOBAL hPair = MakeVarPair(hInt, hString);
    ASSERT_NE(hPair, 0);
    EXPECT_EQ(GlobalSize(hInt), 0u) << "parts are freed";
    EXPECT_EQ(GlobalSize(hString), 0u) << "parts are freed";
    EXPECT_EQ(TakeBlock(hPair, 28),
        Hex("0B 00 02 00 01 00 E8 03 00 00 04 00 0E 00 50 72 65 73 65 6E 74 20 53 74 72 69 6E 67"));
}

TEST_F(ValueBlocks, MakeArrayVarNestsArraysAndFreesItsPartsOnFailure)
{
    HGLOBAL inner[] = { MakeIntVar(1), MakeStringVar("x") };
    HGLOBAL parts[] = { MakeIntVar(7), MakeArrayVar(inner, 2) };
    HGLOBAL h = MakeArrayVar(parts, 2);
    ASSERT_NE(h, 0);
    EXPECT_EQ(TakeBlock(h, 25), Hex("0B 00 02 00 01 00 07 00 00 00 0B 00 02 00 01 00 01 00 00 00 04 00 01 00 78"));

    HGLOBAL withNull[] = { MakeIntVar(1), 0, MakeStringVar("y") };
    EXPECT_EQ(MakeArrayVar(withNull, 3), 0);
    EXPECT_EQ(GlobalSize(withNull[0]), 0u);
    EXPECT_EQ(GlobalSize(withNull[2]), 0u);

    h = MakeArrayVar(nullptr, 0);
    ASSERT_NE(h, 0);
    EXPECT_EQ(TakeBlock(h, 4), Hex("0B 00 00 00"));
}

// Memory in use, at GlobalSize, so that a limit of it refuses any new block.
static DWORD MemoryInUse()
{
    DWORD total = 0;
    for (const auto& block : desktop::GlobalBlocks())
        total += block.size;
    return total;
}

TEST_F(ValueBlocks, WithoutMemoryBuildersGiveNothingAndArraysStillFreeTheirParts)
{
    HGLOBAL parts[] = { MakeIntVar(1), MakeStringVar("abc") };
    desktop::SetGlobalMemoryLimit(MemoryInUse());
    EXPECT_EQ(MakeIntVar(5), 0);
    EXPECT_EQ(MakeStringVar("x"), 0);
    EXPECT_EQ(MakeArrayVar(parts, 2), 0);
    EXPECT_TRUE(desktop::GlobalBlocks().empty()) << "the parts are freed and nothing is left";
}

TEST_F(ValueBlocks, MakeArrayVarRefusesAnArrayLargerThanABlock)
{
    std::string text(30000, 'a');
    HGLOBAL parts[] = { MakeStringVar(text.c_str()), MakeStringVar(text.c_str()), MakeStringVar(text.c_str()) };
    EXPECT_EQ(MakeArrayVar(parts, 3), 0);
    for (HGLOBAL part : parts)
        EXPECT_EQ(GlobalSize(part), 0u);
}

TEST_F(ValueBlocks, MakeErrorVarHoldsTheModulesString)
{
    HINSTANCE library = LoadLibrary("TESTLIB");
    ASSERT_GE(library, HINSTANCE_ERROR);
    HGLOBAL h = MakeErrorVar(library, IDS_HELLO);
    ASSERT_NE(h, 0);
    EXPECT_EQ(desktop::FindGlobalBlock(h)->flags, static_cast<UINT>(GMEM_DDESHARE));
    EXPECT_EQ(TakeBlock(h, 9), Hex("06 00 05 00 48 65 6C 6C 6F"));

    // A string the module does not have gives an empty error text.
    h = MakeErrorVar(library, 999);
    ASSERT_NE(h, 0);
    EXPECT_EQ(TakeBlock(h, 4), Hex("06 00 00 00"));
    FreeLibrary(library);
}
