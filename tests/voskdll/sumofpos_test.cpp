#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "desktop.h"
#include "windows.h"

namespace {

using Bytes = std::vector<BYTE>;
using SumOfPositives = HGLOBAL(WINAPI*)(HGLOBAL);
using WindowsExitProcedure = int(WINAPI*)(int);

template <typename Function> Function Export(HINSTANCE library, LPCSTR name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

void Put(Bytes& b, const void* p, std::size_t n)
{
    const BYTE* bytes = static_cast<const BYTE*>(p);
    b.insert(b.end(), bytes, bytes + n);
}
void Put16(Bytes& b, int v)
{
    b.push_back(static_cast<BYTE>(v));
    b.push_back(static_cast<BYTE>(v >> 8));
}
Bytes Int(LONG v)
{
    Bytes b;
    Put16(b, 1);
    Put(b, &v, 4);
    return b;
}
Bytes Float(float v)
{
    Bytes b;
    Put16(b, 2);
    Put(b, &v, 4);
    return b;
}
Bytes Double(double v)
{
    Bytes b;
    Put16(b, 3);
    Put(b, &v, 8);
    return b;
}
Bytes Complex(double re, double im)
{
    Bytes b;
    Put16(b, 9);
    Put(b, &re, 8);
    Put(b, &im, 8);
    return b;
}
Bytes Tagged(int tag, LONG v)
{
    Bytes b = Int(v);
    b[0] = static_cast<BYTE>(tag);
    return b;
}
Bytes Text(int tag, const std::string& text, int claimed = -1)
{
    Bytes b;
    Put16(b, tag);
    Put16(b, claimed < 0 ? static_cast<int>(text.size()) : claimed);
    Put(b, text.data(), text.size());
    if (text.size() % 2)
        b.push_back(0);
    return b;
}
// count: what the header claims, by default the number of elements.
constexpr int kAsMany = -100000;
Bytes Array(const std::vector<Bytes>& elements, int count = kAsMany)
{
    Bytes b;
    Put16(b, 11);
    Put16(b, count == kAsMany ? static_cast<int>(elements.size()) : count);
    for (const Bytes& e : elements)
        b.insert(b.end(), e.begin(), e.end());
    return b;
}

double SumOf(const Bytes& result)
{
    double d;
    std::memcpy(&d, result.data() + 2, 8);
    return d;
}

class SumOfPositivesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_library = LoadLibrary("VOSKDLL");
        ASSERT_GE(m_library, HINSTANCE_ERROR);
        m_sumofpos = Export<SumOfPositives>(m_library, "SUMOFPOS");
        ASSERT_NE(m_sumofpos, nullptr);
    }
    void TearDown() override
    {
        if (m_library >= HINSTANCE_ERROR)
            FreeLibrary(m_library);
    }

    // The result block's 10 bytes; the input is checked unchanged and freed.
    Bytes Call(HGLOBAL input)
    {
        Bytes before = Contents(input);
        HGLOBAL result = m_sumofpos(input);
        EXPECT_NE(result, 0);
        if (input) {
            EXPECT_EQ(Contents(input), before) << "the input block is the caller's, unchanged";
            EXPECT_EQ(GlobalFree(input), 0);
        }
        if (!result)
            return {};
        EXPECT_GE(GlobalSize(result), 10u);
        Bytes bytes = Contents(result);
        bytes.resize(10);
        EXPECT_EQ(GlobalFree(result), 0) << "the result belongs to the caller";
        return bytes;
    }
    Bytes Sum(const Bytes& value) { return Call(Block(value)); }

    static HGLOBAL Block(const Bytes& value)
    {
        HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT, static_cast<DWORD>(value.size()));
        if (!value.empty()) { // an empty block has no storage to lock
            std::memcpy(GlobalLock(h), value.data(), value.size());
            GlobalUnlock(h);
        }
        return h;
    }
    static Bytes Contents(HGLOBAL h)
    {
        if (!h)
            return {};
        const BYTE* p = static_cast<const BYTE*>(GlobalLock(h));
        Bytes b(p, p + GlobalSize(h));
        GlobalUnlock(h);
        return b;
    }

    desktop::Session m_session;
    HINSTANCE m_library = 0;
    SumOfPositives m_sumofpos = nullptr;
};

} // namespace

TEST_F(SumOfPositivesTest, SumsThePositiveNumbersDepthFirst)
{
    const double kInfinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        Bytes value;
        double sum;
    };
    const Case cases[] = {
        { "t_int 5", Int(5), 5.0 },
        { "t_int -5", Int(-5), 0.0 },
        { "t_float", Float(2.5f), 2.5 },
        { "t_double", Double(0.25), 0.25 },
        { "the mixed example",
            Array({ Int(3), Double(-1.5), Float(2.5f), Array({ Complex(4.0, -9.0), Text(4, "7") }), Tagged(5, 1) }),
            9.5 },
        { "t_complex with a negative real part", Complex(-1.0, 100.0), 0.0 },
        { "empty array", Array({}), 0.0 },
        { "negative count", Array({ Int(5) }, -2), 0.0 },
        { "lone t_string", Text(4, "7"), 0.0 },
        { "t_boolean", Tagged(5, 7), 0.0 },
        { "tag 0", Tagged(0, 7), 0.0 },
        { "dates, times, errors, equations",
            Array({ Bytes { 7, 0, 1, 0, 1, 0, 1, 0 }, Bytes { 8, 0, 1, 0, 1, 0, 1, 0 }, Text(6, "1"), Text(10, "1"),
                Int(1) }),
            1.0 },
        { "t_int at the 32-bit limit", Array({ Int(2147483647), Int(2147483647) }), 4294967294.0 },
        { "positive infinity", Array({ Double(kInfinity), Int(1) }), kInfinity },
        { "a NaN adds nothing", Array({ Double(std::numeric_limits<double>::quiet_NaN()), Int(2) }), 2.0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(SumOf(Sum(c.value)), c.sum) << c.what;
}

TEST_F(SumOfPositivesTest, ResultIsAnExactTenByteDoubleBlock)
{
    HGLOBAL result = m_sumofpos(0);
    auto info = desktop::FindGlobalBlock(result);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->requestedSize, 10u);
    EXPECT_EQ(info->flags, static_cast<UINT>(GMEM_MOVEABLE)) << "moveable, not shared";
    EXPECT_EQ(info->lockCount, 0u) << "handed over unlocked";
    GlobalFree(result);

    Bytes zero = { 0x03, 0x00, 0, 0, 0, 0, 0, 0, 0, 0 };
    EXPECT_EQ(Call(0), zero) << "no block sums to 0.0";
    HGLOBAL freed = Block(Int(5));
    GlobalFree(freed);
    HGLOBAL fromFreed = m_sumofpos(freed);
    Bytes bytes = Contents(fromFreed);
    bytes.resize(10);
    EXPECT_EQ(bytes, zero) << "a block that cannot be locked counts as none";
    GlobalFree(fromFreed);
    Bytes five = Sum(Int(5));
    EXPECT_EQ(five, (Bytes { 0x03, 0x00, 0, 0, 0, 0, 0, 0, 0x14, 0x40 }));
}

TEST_F(SumOfPositivesTest, WithoutMemoryForTheResultGivesNothing)
{
    HGLOBAL input = Block(Int(5));
    DWORD inUse = 0;
    for (const auto& block : desktop::GlobalBlocks())
        inUse += block.size;
    desktop::SetGlobalMemoryLimit(inUse);
    EXPECT_EQ(m_sumofpos(input), 0);
    EXPECT_EQ(GlobalFree(input), 0) << "the input is still the caller's";
}

TEST_F(SumOfPositivesTest, ExportedByNameAndOrdinal)
{
    EXPECT_EQ(Export<SumOfPositives>(m_library, MAKEINTRESOURCE(2)), m_sumofpos);
    auto wep = Export<WindowsExitProcedure>(m_library, MAKEINTRESOURCE(1));
    ASSERT_NE(wep, nullptr);
    EXPECT_EQ(wep, Export<WindowsExitProcedure>(m_library, "WEP"));
    EXPECT_EQ(wep(0), 1);
}

// A block can come from anyone: the walk stays inside the memory block and
// ends at the first element that does not fit, keeping what came before.
TEST_F(SumOfPositivesTest, MalformedBlocksEndTheWalkCleanly)
{
    struct Case {
        const char* what;
        Bytes value;
        double sum;
    };
    Bytes cutDouble = Array({ Int(3), Double(4.0) });
    cutDouble.resize(cutDouble.size() - 5);
    // Long enough to be stepped through in runs, arrays opened and closed
    // between them, up to the element that the block's end cuts short.
    std::vector<Bytes> longRun(30, Double(1.0));
    longRun.push_back(Array({ Int(2), Array({ Float(0.5f) }), Int(3) }));
    longRun.push_back(Double(4.0));
    Bytes cutRun = Array(longRun);
    cutRun.resize(cutRun.size() - 5);
    const Case cases[] = {
        { "no tag", Bytes { 0x01 }, 0.0 },
        { "t_double cut short", Bytes { 0x03, 0x00, 0x00, 0x00 }, 0.0 },
        { "element cut short", cutDouble, 3.0 },
        { "a long run and nested arrays cut short", cutRun, 35.5 },
        { "count larger than the elements", Array({ Int(5), Int(6) }, 3), 11.0 },
        { "count 32767", Array({ Int(5) }, 32767), 5.0 },
        { "tag 12 ends the walk", Array({ Int(1), Tagged(12, 50), Int(2) }), 1.0 },
        { "negative tag ends the walk", Array({ Int(1), Tagged(-1, 50), Int(2) }), 1.0 },
        { "text length past the end", Array({ Int(4), Text(4, "ab", 4000), Int(8) }), 4.0 },
        { "negative error length", Array({ Int(4), Text(6, "ab", 40000), Int(8) }), 4.0 },
        { "inner count too large takes in what follows", Array({ Array({ Int(1) }, 200), Int(2) }), 3.0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(SumOf(Sum(c.value)), c.sum) << c.what;
}

// Runs of t_double are taken several at a time: a run still ends with its
// array, at the first other element and at the block's end, and its numbers
// are added one after another (1e16 + 1 gives 1e16 again, so four ones
// added after 1e16 leave it as it was, while summed first they would not).
TEST_F(SumOfPositivesTest, RunsOfDoublesEndWithTheirArrayAndKeepTheirOrder)
{
    auto doubles = [](int count, double value) { return std::vector<Bytes>(static_cast<std::size_t>(count), Double(value)); };
    auto join = [](std::vector<Bytes> a, const std::vector<Bytes>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    Bytes cutRun = Array(doubles(9, 1.0));
    cutRun.resize(cutRun.size() - 3);
    struct Case {
        const char* what;
        Bytes value;
        double sum;
    };
    const Case cases[] = {
        { "inner run ends within four", Array(join({ Array(doubles(5, 1.0)) }, doubles(3, 10.0))), 35.0 },
        { "run ends at its count, more doubles after its array",
            Array({ Array(doubles(2, 1.0)), Double(100.0), Double(100.0) }), 202.0 },
        { "a t_int among four", Array(join(join(doubles(6, 1.0), { Int(20) }), doubles(5, 2.0))), 36.0 },
        { "a negative among four", Array(join(doubles(3, 1.0), join({ Double(-8.0) }, doubles(4, 1.0)))), 7.0 },
        { "block ends within the run", cutRun, 8.0 },
        { "added in stored order", Array(join({ Double(1e16) }, doubles(4, 1.0))), 1e16 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(SumOf(Sum(c.value)), c.sum) << c.what;
}

// Arrays with the shape of one before them (the rows of a table) are read
// by that shape: each still adds exactly what walking it would, in stored
// order, and one that differs anywhere, or that the block's end cuts short,
// is walked as it is.
TEST_F(SumOfPositivesTest, RowsOfOneShapeAddWhatTheWalkAdds)
{
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    const double kInfinity = std::numeric_limits<double>::infinity();
    // 1 + 2 + 4 + 5 + 6 = 18 of [t_int, t_float, t_double, t_complex, [t_double, t_int]].
    auto row = [](Bytes second = Float(2.0f), Bytes inner = Array({ Double(5.0), Int(6) })) {
        return Array({ Int(1), second, Double(-3.0), Complex(4.0, -1.0), inner });
    };
    auto rows = [](std::vector<Bytes> list) { return Array(list); };
    std::vector<Bytes> five(5, row());
    std::vector<Bytes> tagDiffers = five, countDiffers = five, numberDiffers = five, emptyDiffers = five;
    tagDiffers[2] = row(Text(4, "x"));
    countDiffers[2] = row(Float(2.0f), Array({ Double(5.0), Int(6), Int(7) }));
    numberDiffers[2] = row(Int(20));
    emptyDiffers[2] = row(Float(2.0f), Array({}));
    // Cut within the last row's last t_int, at 192 bytes: a whole number of
    // the global heap's 32-byte units, so that the block ends there too.
    Bytes cutShort = rows(std::vector<Bytes>(3, row()));
    ASSERT_EQ(cutShort.size(), 196u);
    cutShort.resize(192);
    std::vector<Bytes> alternating;
    for (int i = 0; i < 10; ++i)
        alternating.push_back(i % 2 ? Array({ Double(3.0), Int(4) }) : Array({ Int(1), Double(2.0) }));
    std::vector<Bytes> growing;
    for (int i = 1; i <= 40; ++i)
        growing.push_back(Array(std::vector<Bytes>(static_cast<std::size_t>(i % 7 + 1), Int(1))));
    struct Case {
        const char* what;
        Bytes value;
        double sum;
    };
    const Case cases[] = {
        { "rows of one shape", rows(five), 90.0 },
        { "a text where a row has a number", rows(tagDiffers), 88.0 },
        { "a nested array with another count", rows(countDiffers), 97.0 },
        { "a t_int where a row has a t_float", rows(numberDiffers), 108.0 },
        { "an empty nested array", rows(emptyDiffers), 79.0 },
        { "the block ends within the last row", cutShort, 48.0 },
        { "rows between texts", rows({ row(), Text(4, "ab"), row(), Text(4, "c"), row() }), 54.0 },
        { "two shapes in turn", rows(alternating), 50.0 },
        { "arrays of ever other counts", rows(growing), 160.0 },
        { "empty arrays and negative counts in rows",
            rows(std::vector<Bytes>(3, Array({ Array({}), Int(1), Array({}, -3) }))), 3.0 },
        // 1e16 + 1 is 1e16: the ones of each row come after its 1e16.
        { "added in stored order", rows(std::vector<Bytes>(3, Array({ Double(1e16), Double(1.0), Int(1), Float(1.0f) }))),
            3e16 },
        { "NaN, -0.0 and negatives add nothing",
            rows(std::vector<Bytes>(4, Array({ Double(kNaN), Double(-0.0), Int(-5), Float(-2.0f), Complex(-1.0, 3.0) }))),
            0.0 },
        { "infinity", rows({ row(), row(Float(std::numeric_limits<float>::infinity())), row() }), kInfinity },
    };
    for (const Case& c : cases) {
        double sum = SumOf(Sum(c.value));
        EXPECT_EQ(std::memcmp(&sum, &c.sum, sizeof(sum)), 0) << c.what << ": " << sum << ", not " << c.sum;
    }
}

// Rows nested about as deep as the walk keeps levels for without asking for
// more room, and deeper, still add what walking them would.
TEST_F(SumOfPositivesTest, RowsNestedAboutAsDeepAsTheLocalLevels)
{
    // [[...[row, row, row, 1]..., 1, 1], 1, 1]: each level keeps two elements for after its nested array.
    Bytes row = Array({ Int(1), Array({ Double(2.0), Int(3) }) });
    Bytes one = Int(1);
    for (int levels : { 13, 14, 15, 20 }) {
        Bytes deep;
        for (int i = 0; i < levels; ++i)
            Put16(deep, 11), Put16(deep, 3);
        Put16(deep, 11), Put16(deep, 4);
        for (int i = 0; i < 3; ++i)
            deep.insert(deep.end(), row.begin(), row.end());
        for (int i = 0; i < 1 + 2 * levels; ++i)
            deep.insert(deep.end(), one.begin(), one.end());
        EXPECT_EQ(SumOf(Sum(deep)), 3 * 6.0 + 1 + 2 * levels) << levels << " levels";
    }
}

TEST_F(SumOfPositivesTest, NestingOfAnyDepthThatFitsABlock)
{
    // [[[...[1]...]]]: 16,381 arrays nested in last place around a t_int.
    Bytes chain;
    for (int i = 0; i < 16381; ++i)
        Put16(chain, 11), Put16(chain, 1);
    Bytes one = Int(1);
    chain.insert(chain.end(), one.begin(), one.end());
    ASSERT_LE(chain.size(), 65535u);
    EXPECT_EQ(SumOf(Sum(chain)), 1.0);

    // [[[...[[], 1]..., 1], 1]: each level keeps an element for after its nested array.
    Bytes deep;
    const int levels = 6500;
    for (int i = 0; i < levels; ++i)
        Put16(deep, 11), Put16(deep, 2);
    Put16(deep, 11), Put16(deep, 0);
    for (int i = 0; i < levels; ++i)
        deep.insert(deep.end(), one.begin(), one.end());
    ASSERT_LE(deep.size(), 65535u);
    EXPECT_EQ(SumOf(Sum(deep)), static_cast<double>(levels));
}

TEST_F(SumOfPositivesTest, LongTextsByItsOwnSizeRule)
{
    // VOSKDLL reads the rounded size of a t_string as unsigned: the walk goes on past it.
    std::string text(40000, 'a');
    EXPECT_EQ(SumOf(Sum(Array({ Text(4, text), Int(3) }))), 3.0);
    // ...and that of t_error and t_equation as signed: the walk ends there.
    EXPECT_EQ(SumOf(Sum(Array({ Int(1), Text(6, std::string(32763, 'a')), Int(3) }))), 1.0);
    EXPECT_EQ(SumOf(Sum(Array({ Int(1), Text(10, std::string(32763, 'a')), Int(3) }))), 1.0);
}

// Any bytes at all, as blocks of their exact size: a sum or 0.0, never a
// read outside the block (the sanitizer build checks that).
TEST_F(SumOfPositivesTest, ArbitraryBytesNeverReadOutsideTheBlock)
{
    std::mt19937 random(4121993);
    for (int round = 0; round < 4000; ++round) {
        Bytes bytes(random() % 96);
        for (auto& b : bytes)
            b = static_cast<BYTE>(random());
        // Mostly plausible tags, so that walks get somewhere.
        for (std::size_t at = 0; at + 1 < bytes.size(); at += 2 + random() % 8)
            if (random() % 2)
                bytes[at] = static_cast<BYTE>(random() % 13), bytes[at + 1] = 0;
        Bytes result = Sum(bytes);
        ASSERT_EQ(result.size(), 10u);
        EXPECT_EQ(result[0], 3);
        EXPECT_EQ(result[1], 0);
        double sum = SumOf(result);
        EXPECT_TRUE(sum >= 0.0 || sum != sum);
    }
}
