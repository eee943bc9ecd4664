// A program whose first document cannot be created: the framework says so and
// the program ends, rather than running a message loop without a window.
#include <gtest/gtest.h>

#include <string>

#include "desktop.h"
#include "desktop/dialogs.h"
#include "desktop/memory.h"
#include "desktop/modules.h"
#include "desktop/windows.h"
#include "windows.h"

namespace {

bool HasChildWithText(const desktop::WindowInfo& window, const std::string& text)
{
    for (const auto& child : window.children)
        if (child.text == text || HasChildWithText(child, text))
            return true;
    return false;
}

bool ProgramRuns(const char* name)
{
    for (const auto& module : desktop::Modules())
        if (module.name == name && !module.instances.empty())
            return true;
    return false;
}

TEST(FailedDocument, TheFrameworkSaysSoAndTheProgramEnds)
{
    desktop::Session session;
    ASSERT_GE(WinExec("FAILVIEW", SW_SHOWNORMAL), 32u);
    desktop::RunUntilIdle();

    const auto dialogs = desktop::OpenDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    char caption[64] = "";
    GetWindowText(dialogs.front(), caption, sizeof(caption));
    EXPECT_STREQ(caption, "Failing View Program");
    desktop::WindowInfo tree = desktop::WindowTree();
    EXPECT_TRUE(HasChildWithText(tree, "Failed to create empty document."));
    // No frame is left behind the message.
    EXPECT_EQ(FindWindow("AfxFrameOrView", NULL), 0);

    ASSERT_TRUE(desktop::PressDialogButton(dialogs.front(), IDOK));
    desktop::RunUntilIdle();
    EXPECT_TRUE(desktop::OpenDialogs().empty());
    EXPECT_FALSE(ProgramRuns("FAILVIEW"));
}

}  // namespace
