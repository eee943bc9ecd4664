// The act table operations over act tables of unusual shapes, read from the
// string resources of a library of their own.
#include "acts/acttable.h"
#include "kerdane_fixture.h"

namespace kerdane_test {
namespace {

class ActTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_library = LoadLibrary("ACTTEST");
        ASSERT_GE(m_library, HINSTANCE_ERROR);
    }
    void TearDown() override { FreeLibrary(m_library); }

    desktop::Session m_session;
    HINSTANCE m_library = 0;
};

std::string Description(int k)
{
    std::string text = "Description of act " + std::string(k < 10 ? "0" : "") + std::to_string(k) + " ";
    return text + std::string(100 - text.size(), '.');
}

TEST_F(ActTableTest, AnEmptyTableGivesAnEmptyList)
{
    HGLOBAL list = MakeActList(m_library, 200);
    ASSERT_NE(list, 0);
    EXPECT_EQ(BlockBytes(list), (Bytes{0x0B, 0x00, 0x00, 0x00}));
    GlobalFree(list);
}

TEST_F(ActTableTest, ALongTableGrowsTheListAndEndsAtItsExactSize)
{
    std::vector<Bytes> pairs;
    for (int k = 1; k <= 12; k++)
        pairs.push_back(ArrayBlock({TextBlock((k < 10 ? "Act0" : "Act") + std::to_string(k)), TextBlock(Description(k))}));
    const Bytes expected = ArrayBlock(pairs);
    ASSERT_GT(expected.size(), 1024u);

    const auto before = LiveBlocks();
    HGLOBAL list = MakeActList(m_library, 300);
    ASSERT_NE(list, 0);
    EXPECT_EQ(desktop::FindGlobalBlock(list)->requestedSize, expected.size());
    ExpectValue(BlockBytes(list), expected);
    GlobalFree(list);
    EXPECT_EQ(LiveBlocks(), before);
}

TEST_F(ActTableTest, ATableWithoutItsMarkEndsAtTheFirstMissingName)
{
    HGLOBAL list = MakeActList(m_library, 400);
    ASSERT_NE(list, 0);
    ExpectValue(BlockBytes(list),
                ArrayBlock({ArrayBlock({TextBlock("Lonely"), TextBlock("An act table that does not end with its mark")})}));
    GlobalFree(list);

    UINT numbers[3] = {1, 1, 1};
    RegisterActs(m_library, 400, numbers, 3);
    EXPECT_EQ(numbers[0], RegisterWindowMessage("Lonely"));
    EXPECT_EQ(numbers[1], 1u) << "no act, no number";
}

TEST_F(ActTableTest, RegisterActsFillsNoMoreThanItsRoom)
{
    UINT numbers[3] = {0, 0, 7};
    RegisterActs(m_library, 300, numbers, 2);
    EXPECT_EQ(numbers[0], RegisterWindowMessage("Act01"));
    EXPECT_EQ(numbers[1], RegisterWindowMessage("Act02"));
    EXPECT_EQ(numbers[2], 7u);
}

TEST_F(ActTableTest, GetActNameFindsTheNameByItsMessageAndCutsIt)
{
    char name[128] = "stale";
    GetActName(m_library, RegisterWindowMessage("Act07"), 300, name, sizeof(name));
    EXPECT_STREQ(name, "Act07");
    GetActName(m_library, RegisterWindowMessage("Act07"), 300, name, 4);
    EXPECT_STREQ(name, "Act");
    GetActName(m_library, RegisterWindowMessage("NotAnAct"), 300, name, sizeof(name));
    EXPECT_STREQ(name, "");
    // A help keyword holds at most 127 characters.
    GetActName(m_library, RegisterWindowMessage(std::string(200, 'N').c_str()), 500, name, sizeof(name));
    EXPECT_EQ(std::string(name), std::string(127, 'N'));
}

}  // namespace
}  // namespace kerdane_test
