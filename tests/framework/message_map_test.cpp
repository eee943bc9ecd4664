/*
 * Checks how a command target looks up its handlers: CDerivedTarget's message map is searched
 * first, then CBaseTarget's. Command handlers push a number into calls, so a test can tell which
 * ran and in what order, while message handlers answer with a result that is compared directly.
 * OnCmdMsg runs the command it finds, but FindMessageEntry only returns the entry, whose pfn the
 * test then calls itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/afxcmd.h"

namespace {

// The map entry refers to this variable and not to a value copied from it, so a test must set it
// before looking up a registered message.
UINT wmLater = 0;

class CBaseTarget : public CCmdTarget {
public:
    std::vector<UINT> calls;

protected:
    void OnFirst() { calls.push_back(1); }
    void OnRange(UINT nID) { calls.push_back(nID); }
    LRESULT OnLater(WPARAM wParam, LPARAM) { return 0x10000 + wParam; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseTarget, CCmdTarget)
    ON_COMMAND(100, OnFirst)
    ON_COMMAND_RANGE(200, 203, OnRange)
    ON_REGISTERED_MESSAGE(wmLater, OnLater)
END_MESSAGE_MAP()

class CDerivedTarget : public CBaseTarget {
protected:
    void OnFirstHere() { calls.push_back(1000); }
    void OnUpdateFirst(CCmdUI*) { calls.push_back(2000); }
    LRESULT OnUser(WPARAM, LPARAM) { return 7; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDerivedTarget, CBaseTarget)
    ON_COMMAND(100, OnFirstHere)
    ON_UPDATE_COMMAND_UI(100, OnUpdateFirst)
    ON_MESSAGE(WM_USER + 1, OnUser)
END_MESSAGE_MAP()

}  // namespace

TEST(MessageMap, CommandsFindTheMostDerivedHandlerThenTheBaseChain)
{
    CDerivedTarget target;
    EXPECT_TRUE(target.OnCmdMsg(100, CN_COMMAND, NULL, NULL));
    EXPECT_TRUE(target.OnCmdMsg(202, CN_COMMAND, NULL, NULL));
    EXPECT_FALSE(target.OnCmdMsg(204, CN_COMMAND, NULL, NULL));
    EXPECT_TRUE(target.OnCmdMsg(100, (int)CN_UPDATE_COMMAND_UI, NULL, NULL));
    // The range entry answers commands only, so a request to update 202 finds no handler and adds
    // nothing to calls.
    EXPECT_FALSE(target.OnCmdMsg(202, (int)CN_UPDATE_COMMAND_UI, NULL, NULL));
    EXPECT_EQ(target.calls, (std::vector<UINT>{1000, 202, 2000}));
}

TEST(MessageMap, AskingForAHandlerCallsNothing)
{
    CDerivedTarget target;
    AFX_CMDHANDLERINFO info = {NULL};
    EXPECT_TRUE(target.OnCmdMsg(201, CN_COMMAND, NULL, &info));
    // The entry for 201 is in the base class's map, yet the target reported is the object that was
    // asked.
    EXPECT_EQ(info.pTarget, &target);
    EXPECT_TRUE(target.calls.empty());
}

TEST(MessageMap, RegisteredEntriesCompareTheVariableAtDispatchTime)
{
    CDerivedTarget target;
    // 0 matches nothing: registered entries are consulted only from 0xC000 on.
    wmLater = 0;
    EXPECT_EQ(target.FindMessageEntry(0), nullptr);
    wmLater = 0xC123;
    const AFX_MSGMAP_ENTRY* entry = target.FindMessageEntry(0xC123);
    ASSERT_NE(entry, nullptr);
    // 0x10000 + 5 does not fit in 16 bits, so a result cut to a word would show here as 5.
    EXPECT_EQ(entry->pfn(&target, 5, 0), 0x10005);
    EXPECT_EQ(target.FindMessageEntry(0xC124), nullptr);
    wmLater = 0xC124;
    EXPECT_NE(target.FindMessageEntry(0xC124), nullptr);
    EXPECT_EQ(target.FindMessageEntry(0xC123), nullptr);
    // A command entry never answers a window message of its number.
    EXPECT_EQ(target.FindMessageEntry(100), nullptr);
}

// The answer for a message is the map's own: asked again, and through
// another class's map, each finds what its chain holds.
TEST(MessageMap, AWindowMessageIsFoundInTheMapOfTheTargetsClass)
{
    CBaseTarget base;
    CDerivedTarget derived;
    for (int again = 0; again < 2; ++again) {
        SCOPED_TRACE(again);
        EXPECT_EQ(base.FindMessageEntry(WM_USER + 1), nullptr);
        const AFX_MSGMAP_ENTRY* entry = derived.FindMessageEntry(WM_USER + 1);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->pfn(&derived, 0, 0), 7);
        EXPECT_EQ(derived.FindMessageEntry(WM_USER + 2), nullptr);
    }
}
