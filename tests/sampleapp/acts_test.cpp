// The view's window acts, sent from another task with blocks it built, as the
// test driver sends them.
#include <string>

#include "kerdane_fixture.h"

namespace kerdane_test {
namespace {

const char* const kSetValuesDescription =
    "SetValues{IntObj, StringObj} - Sets the value of the integer and strings displayed in this window.";
const char* const kGetValuesDescription =
    "Gets the value displayed in this window and returns them as an array: IntObj, StringObj";
const char* const kErrorText = "ERROR in SetValue Window Act : Invalid Parameters.";

Bytes ValuesBlock(long number, const std::string& text) { return ArrayBlock({IntBlock(number), TextBlock(text)}); }

using ActsTest = KerdaneTest;

TEST_F(ActsTest, ActListIsTheActTableAsPairsOfStrings)
{
    const auto before = LiveBlocks();
    Bytes list = TakeBlock(Send(m_view, "ActList", 0));
    EXPECT_EQ(LiveBlocks(), before);

    Bytes expected = ArrayBlock({ArrayBlock({TextBlock("SetValues"), TextBlock(kSetValuesDescription)}),
                                 ArrayBlock({TextBlock("GetValues"), TextBlock(kGetValuesDescription)})});
    ASSERT_EQ(expected.size(), 234u);
    ASSERT_EQ(list.size(), 234u);
    ExpectValue(list, expected);
}

TEST_F(ActsTest, GetValuesGivesTheViewsDefaults)
{
    const Bytes expected = {0x0B, 0x00, 0x02, 0x00, 0x01, 0x00, 0xE8, 0x03, 0x00, 0x00, 0x04, 0x00, 0x0E, 0x00,
                            'P',  'r',  'e',  's',  'e',  'n',  't',  ' ',  'S',  't',  'r',  'i',  'n',  'g'};
    const auto before = LiveBlocks();
    EXPECT_EQ(TakeBlock(Send(m_view, "GetValues")), expected);
    EXPECT_EQ(LiveBlocks(), before);
}

TEST_F(ActsTest, SetValuesTakesANumberAndAText)
{
    const struct {
        const char* what;
        Bytes input;
        long number;
        std::string text;
    } cases[] = {
        {"int and string", ValuesBlock(42, "abc"), 42, "abc"},
        {"double and error", ArrayBlock({DoubleBlock(2.75), TextBlock("x", 6)}), 2, "x"},
        {"negative double", ArrayBlock({DoubleBlock(-2.75), TextBlock("y")}), -2, "y"},
        {"float", ArrayBlock({FloatBlock(2.9f), TextBlock("f")}), 2, "f"},
        {"complex", ArrayBlock({ComplexBlock(7.5, -1.0), TextBlock("c")}), 7, "c"},
        {"boolean", ArrayBlock({IntBlock(7, 5), TextBlock("b")}), 7, "b"},
        {"tag 0", ArrayBlock({IntBlock(99, 0), TextBlock("z")}), 0, "z"},
        {"double beyond 32 bits", ArrayBlock({DoubleBlock(1e10), TextBlock("")}), 1410065408, ""},
        {"300 characters", ValuesBlock(1, std::string(300, 'q')), 1, std::string(255, 'q')},
        {"a NUL inside", ValuesBlock(3, std::string("ab\0cd", 5)), 3, "ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = LiveBlocks();
        EXPECT_EQ(SendAct("SetValues", c.input), 0);
        EXPECT_EQ(LiveBlocks(), before);
        ExpectValue(TakeBlock(Send(m_view, "GetValues")), ValuesBlock(c.number, c.text));
    }
}

TEST_F(ActsTest, SetValuesRefusesBadInputWithTheErrorBlock)
{
    Bytes errorBlock = TextBlock(kErrorText, 6);
    ASSERT_EQ(errorBlock.size(), 54u);

    Bytes lyingLength = ValuesBlock(5, "abcd");
    lyingLength[10 + 2] = 0xFF;  // the text claims 255 characters of the 4 there are
    Bytes lyingArray = ArrayBlock({ArrayBlock({IntBlock(1)}), TextBlock("t")});
    lyingArray[4 + 2] = 0x30;  // the first element claims 48 elements
    const struct {
        const char* what;
        Bytes input;
    } cases[] = {
        {"text first", ArrayBlock({TextBlock("1"), TextBlock("a")})},
        {"equation second", ArrayBlock({IntBlock(1), TextBlock("a", 10)})},
        {"three elements", ArrayBlock({IntBlock(1), TextBlock("a"), TextBlock("b")})},
        {"one element", ArrayBlock({IntBlock(1)})},
        {"not an array", IntBlock(1)},
        {"number second", ArrayBlock({IntBlock(1), IntBlock(2)})},
        {"array first", ArrayBlock({ArrayBlock({IntBlock(1)}), TextBlock("a")})},
        {"tag 12 first", ArrayBlock({IntBlock(1, 12), TextBlock("a")})},
        {"header only", {0x0B, 0x00, 0x02, 0x00}},
        {"cut inside the first", {0x0B, 0x00, 0x02, 0x00, 0x01, 0x00, 0x05}},
        {"text longer than the block", lyingLength},
        {"nested count beyond the block", lyingArray},
        {"two bytes", {0x0B, 0x00}},
    };
    const Bytes defaults = ValuesBlock(1000, "Present String");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = LiveBlocks();
        ExpectValue(TakeBlock(SendAct("SetValues", c.input)), errorBlock);
        EXPECT_EQ(LiveBlocks(), before);
        ExpectValue(TakeBlock(Send(m_view, "GetValues")), defaults);
    }
}

TEST_F(ActsTest, SetValuesWithoutABlockChangesNothing)
{
    EXPECT_EQ(Send(m_view, "SetValues", 0), 0);
    // A handle that is no block the view can lock is refused.
    ExpectValue(TakeBlock(Send(m_view, "SetValues", 0x7FF0)), TextBlock(kErrorText, 6));
    ExpectValue(TakeBlock(Send(m_view, "GetValues")), ValuesBlock(1000, "Present String"));
}

TEST_F(ActsTest, ActListWithAnActsNumberOpensHelpOnIt)
{
    desktop::ClearHelpRequests();
    const auto before = LiveBlocks();
    EXPECT_EQ(Send(m_view, "ActList", RegisterWindowMessage("GetValues")), 0);
    EXPECT_EQ(Send(m_view, "ActList", RegisterWindowMessage("SetValues")), 0);
    // A number of no act: help's search, with an empty keyword.
    EXPECT_EQ(Send(m_view, "ActList", RegisterWindowMessage("NoSuchAct")), 0);
    EXPECT_EQ(LiveBlocks(), before);

    const auto requests = desktop::HelpRequests();
    ASSERT_EQ(requests.size(), 3u);
    for (const auto& request : requests) {
        EXPECT_EQ(request.window, m_view);
        EXPECT_EQ(request.file, "Kerdane.hlp");
        EXPECT_EQ(request.command, (UINT)HELP_PARTIALKEY);
    }
    EXPECT_EQ(requests[0].keyword, "GetValues");
    EXPECT_EQ(requests[1].keyword, "SetValues");
    EXPECT_EQ(requests[2].keyword, "");
}

TEST_F(ActsTest, OnlyTheViewAnswersTheActs)
{
    const auto before = LiveBlocks();
    EXPECT_EQ(Send(m_frame, "ActList", 0), 0);
    EXPECT_EQ(Send(m_frame, "GetValues"), 0);
    EXPECT_EQ(LiveBlocks(), before);
}

}  // namespace
}  // namespace kerdane_test
