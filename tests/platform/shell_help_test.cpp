/*
 * Checks the list of help requests the desktop keeps: WinHelp adds a record for each call,
 * HelpRequests returns them in call order, and ClearHelpRequests empties the list.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "desktop.h"
#include "windows.h"

TEST(ShellHelp, EachRequestIsRecordedWithItsKeywordCopied)
{
    desktop::Session session;
    char keyword[128];
    std::strcpy(keyword, "GetValues");
    EXPECT_TRUE(WinHelp(0x0104, "Kerdane.hlp", HELP_PARTIALKEY, (ULONG_PTR)(LPSTR)keyword));
    std::strcpy(keyword, "overwritten");  // the request keeps the text of the call
    EXPECT_TRUE(WinHelp(0x0104, "Kerdane.hlp", HELP_KEY, (ULONG_PTR)(LPSTR)keyword));
    EXPECT_TRUE(WinHelp(0x0108, "Other.hlp", HELP_CONTEXT, 42));
    EXPECT_TRUE(WinHelp(0x0108, nullptr, HELP_QUIT, 0));
    EXPECT_TRUE(WinHelp(0x0108, "Kerdane.hlp", HELP_PARTIALKEY, 0));  // no keyword: the search dialog

    const auto requests = desktop::HelpRequests();
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[0].window, 0x0104);
    EXPECT_EQ(requests[0].file, "Kerdane.hlp");
    EXPECT_EQ(requests[0].command, (UINT)HELP_PARTIALKEY);
    // Both keyword calls passed the same buffer, so a record holding only the pointer would read
    // "overwritten" here.
    EXPECT_EQ(requests[0].keyword, "GetValues");
    // A keyword request leaves data at 0, and a context request leaves the keyword empty.
    EXPECT_EQ(requests[0].data, 0u);
    EXPECT_EQ(requests[1].keyword, "overwritten");
    EXPECT_EQ(requests[2].command, (UINT)HELP_CONTEXT);
    EXPECT_EQ(requests[2].data, 42u);
    EXPECT_EQ(requests[2].keyword, "");
    // A null file name is recorded as an empty string.
    EXPECT_EQ(requests[3].file, "");
    EXPECT_EQ(requests[4].keyword, "");

    desktop::ClearHelpRequests();
    EXPECT_TRUE(desktop::HelpRequests().empty());
}

TEST(ShellHelp, RequestsBelongToTheirDesktop)
{
    {
        desktop::Session session;
        WinHelp(0x0104, "Kerdane.hlp", HELP_CONTEXT, 1);
    }
    // The inner block has ended the first session, so this one must start with no requests.
    desktop::Session session;
    EXPECT_TRUE(desktop::HelpRequests().empty());
}
