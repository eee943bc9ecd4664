// The script buffer: where statements go, the growth rule, the fill limit
// and what stays pending when a statement is refused.
#include "recorder_unit.h"

#include "recorder/keyboard.h"
#include "recorder/recorder_state.h"
#include "recorder/statement_output.h"

namespace recorder_test {
namespace {

const std::string kCloseMain = "closewindow({\"Main\"});\r\n";

class StatementOutput : public RecorderUnit {
protected:
    void SetUp() override
    {
        RecorderUnit::SetUp();
        Build(StandardTree());
    }

    // A block of size bytes with used bytes of text in it.
    void Prepare(LONG used, LONG size)
    {
        HGLOBAL grown = GlobalReAlloc(scriptHandle, (DWORD)size, GMEM_ZEROINIT);
        ASSERT_NE(grown, 0);
        scriptHandle = grown;
        scriptSize = size;
        scriptUsed = used;
        char* text = (char*)GlobalLock(scriptHandle);
        for (LONG i = 0; i < used; i++)
            text[i] = 'x';
        text[used] = '\0';
        GlobalUnlock(scriptHandle);
    }

    char ByteAt(LONG offset) const
    {
        const char* text = (const char*)GlobalLock(scriptHandle);
        char c = text[offset];
        GlobalUnlock(scriptHandle);
        return c;
    }

    void Close() { Run({Sent("main", WM_CLOSE)}); }
};

TEST_F(StatementOutput, FirstStatementStartsTheBlock)
{
    Close();
    EXPECT_EQ(Script(), kCloseMain);
    EXPECT_EQ(scriptUsed, (LONG)kCloseMain.size());
    EXPECT_EQ(ByteAt(scriptUsed), '\0');
    EXPECT_EQ(scriptSize, 1024);
}

TEST_F(StatementOutput, GrowthKeepsTheFreeRoom)
{
    struct Case {
        LONG used;
        LONG sizeAfter;
    };
    for (Case c : {Case{768, 1024}, Case{769, 1793}, Case{1000, 2024}}) {
        SCOPED_TRACE(c.used);
        Restart();
        Prepare(c.used, 1024);
        Close();
        EXPECT_EQ(scriptSize, c.sizeAfter);
        EXPECT_GE(GlobalSize(scriptHandle), (DWORD)c.sizeAfter);
        EXPECT_EQ(Script().substr((size_t)c.used), kCloseMain);
        EXPECT_EQ(ByteAt(scriptUsed), '\0');
    }
}

TEST_F(StatementOutput, FillLimit)
{
    Prepare(32767, 34000);
    Close();
    EXPECT_EQ(scriptUsed, 32767 + (LONG)kCloseMain.size()) << "the statement that passes the limit is written";
    Close();
    EXPECT_EQ(scriptUsed, 32767 + (LONG)kCloseMain.size()) << "nothing after it";

    Restart();
    Prepare(32768, 34000);
    Run({KeyDown("edit", 'A'), Sent("main", WM_CLOSE), Sent("main", WM_SYSCOMMAND, SC_MOVE)});
    EXPECT_EQ(scriptUsed, 32768);
    EXPECT_EQ(keyCount, 1) << "refused typing stays pending";
}

TEST_F(StatementOutput, KeyListStaysWithinItsRoomWhenTypingCannotBeWritten)
{
    Prepare(32768, 34000);
    std::vector<HookCall> calls = {KeyDown("edit", VK_SHIFT)};
    for (int i = 0; i < 300; i++) {
        calls.push_back(KeyDown("edit", 'A' + i % 26));
        calls.push_back(KeyUp("edit", 'A' + i % 26));
    }
    Run(calls);
    EXPECT_EQ(keyCount, KEY_LIST_CAPACITY);
    EXPECT_EQ(keyList[0], VK_SHIFT);
    EXPECT_EQ(keyList[KEY_LIST_CAPACITY - 1], 'A' + 254 % 26);
}

TEST_F(StatementOutput, ABlockThatCannotGrowDropsNothingPending)
{
    Prepare(769, 1024);
    // No memory beyond what is in use already.
    auto noMoreMemory = [] {
        DWORD inUse = 0;
        for (const auto& info : desktop::GlobalBlocks())
            inUse += info.size;
        desktop::SetGlobalMemoryLimit(inUse);
    };
    auto enoughMemory = [] { desktop::SetGlobalMemoryLimit(64u << 20); };
    const HGLOBAL block = scriptHandle;
    auto unchanged = [&] {
        EXPECT_EQ(scriptHandle, block);
        EXPECT_EQ(scriptSize, 1024);
        EXPECT_EQ(scriptUsed, 769);
    };

    noMoreMemory();
    Run({KeyDown("edit", 'A'), Sent("main", WM_SYSCOMMAND, SC_MOVE), Sent("main", WM_CLOSE)});
    unchanged();
    EXPECT_EQ(keyCount, 1) << "the typing stays pending";
    enoughMemory();
    Run({Sent("main", WM_SYSCOMMAND, SC_MOVE)});  // a later statement tries the growth again
    EXPECT_EQ(Script().substr(769), "typetext{{\"Main\",\">testedit\"},\"a\"};\r\n");
    EXPECT_EQ(scriptSize, 1793);

    Restart();
    Prepare(769, 1024);
    noMoreMemory();
    Run({Button("main", WM_LBUTTONDOWN, 1, 2), Sent("main", WM_SYSCOMMAND, SC_MOVE)});
    EXPECT_EQ(scriptUsed, 769);
    EXPECT_EQ(pendingMouseMsg, WM_LBUTTONDOWN) << "the click stays pending";
    enoughMemory();
    FlushPending();
    EXPECT_EQ(Script().substr(769), "lclick{{\"Main\"},{1,2},0};\r\n");
}

TEST_F(StatementOutput, PercentSignsInADesignatorAreText)
{
    Build({{"pct", "", "TestWindow", "%d %Fs %% %s", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100}});
    Run({Sent("pct", WM_CLOSE), Scroll("pct", WM_VSCROLL, SB_THUMBPOSITION, 0)});
    EXPECT_EQ(Script(), "closewindow({\"%d %Fs %% %s\"});\r\nvscrollthumb{{\"%d %Fs %% %s\"},0%};\r\n");
}

// A statement longer than the free room grows the block so that it is whole.
TEST_F(StatementOutput, LongStatementsAreWrittenWhole)
{
    std::vector<WindowRow> rows;
    for (int level = 1; level <= 12; level++) {
        rows.push_back({"l" + std::to_string(level), level == 1 ? "" : "l" + std::to_string(level - 1), "TestWindow",
                        std::string(200, 'k'), (DWORD)(level == 1 ? WS_POPUP | WS_VISIBLE : WS_CHILD | WS_VISIBLE), 0, 0, 10, 10});
    }
    Build(rows);
    Prepare(700, 1024);
    Run({Sent("l12", WM_SYSCOMMAND, SC_CLOSE)});
    std::string statement = Script().substr(700);
    EXPECT_EQ(statement.size(), std::string("closewindow(").size() + 1 + 12 * 202 + 11 + 1 + std::string(");\r\n").size());
    EXPECT_EQ(scriptSize, 700 + (LONG)statement.size() + 1024);
    ExpectWellFormed(statement);
}

}  // namespace
}  // namespace recorder_test
