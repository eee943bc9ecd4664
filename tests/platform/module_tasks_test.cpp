#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "desktop.h"
#include "kernel/module_registry.h"
#include "platform/modules/testapp.h"

namespace {

using AppInfoProc = TestAppInfo*(WINAPI*)();
using StopProc = void(WINAPI*)();
using RegisterProc = ATOM(WINAPI*)();

template <typename Proc> Proc As(FARPROC proc)
{
    return reinterpret_cast<Proc>(reinterpret_cast<void (*)()>(proc));
}

TestAppInfo* InfoOf(HINSTANCE instance)
{
    return As<AppInfoProc>(GetProcAddress(instance, "APPINFO"))();
}

HTASK TaskOf(HINSTANCE instance)
{
    for (const desktop::ModuleInfo& module : desktop::Modules())
        for (const desktop::InstanceInfo& info : module.instances)
            if (info.handle == instance)
                return info.task;
    return 0;
}

TEST(ProgramTasks, EachInstanceRunsInItsOwnTaskWithItsOwnData)
{
    desktop::Session session;
    const HTASK host = GetCurrentTask();
    const HINSTANCE first = (HINSTANCE)WinExec("testapp.exe first words", 3);
    ASSERT_GE(first, (HINSTANCE)HINSTANCE_ERROR);
    const HINSTANCE second = desktop::StartProgram("TESTAPP", 1);
    ASSERT_GE(second, (HINSTANCE)HINSTANCE_ERROR);
    EXPECT_NE(first, second);
    EXPECT_EQ(GetModuleUsage(first), 2);
    EXPECT_EQ(GetProcAddress(first, "APPINFO"), nullptr) << "not loaded before its task runs";

    EXPECT_TRUE(Yield());
    TestAppInfo* one = InfoOf(first);
    TestAppInfo* two = InfoOf(second);
    ASSERT_NE(one, two) << "a private copy of the data";
    const HTASK firstTask = TaskOf(first);
    EXPECT_NE(firstTask, host);
    EXPECT_TRUE(IsTask(firstTask));
    EXPECT_EQ(one->constructedIn, firstTask) << "static constructors run in the program's task";
    EXPECT_EQ(one->ranIn, firstTask);
    EXPECT_EQ(two->ranIn, TaskOf(second));
    EXPECT_EQ(one->instance, first);
    EXPECT_EQ(one->previous, 0);
    EXPECT_EQ(two->previous, first);
    EXPECT_STREQ(one->commandLine, "first words");
    EXPECT_STREQ(two->commandLine, "");
    EXPECT_EQ(one->show, 3);
    EXPECT_EQ(one->running, 1);
    EXPECT_EQ(GetCurrentTask(), host);
    EXPECT_EQ(win16::InstanceFromAddress(reinterpret_cast<const void*>(GetProcAddress(second, "APPINFO"))), second);

    // The first instance ends when its WinMain returns; the program goes on.
    As<StopProc>(GetProcAddress(first, "STOPAPP"))();
    Yield();
    EXPECT_FALSE(IsTask(firstTask));
    EXPECT_EQ(GetModuleUsage(second), 1);
    EXPECT_EQ(GetProcAddress(first, "APPINFO"), nullptr);
    EXPECT_EQ(TaskOf(first), 0);

    const HINSTANCE third = (HINSTANCE)WinExec("TESTAPP", 1);
    Yield();
    EXPECT_EQ(InfoOf(third)->previous, second) << "the newest running copy";
}

// A class for every program that a copy registered has its procedure in
// that copy's code, which goes when the copy ends: the class goes with it,
// and another copy may register it again.
TEST(ProgramTasks, AGlobalClassGoesWithTheCopyThatRegisteredIt)
{
    desktop::Session session;
    const HINSTANCE first = (HINSTANCE)WinExec("TESTAPP", 1);
    const HINSTANCE second = (HINSTANCE)WinExec("TESTAPP", 1);
    ASSERT_GE(second, (HINSTANCE)HINSTANCE_ERROR);
    Yield();
    const auto registerIn = [](HINSTANCE copy) { return As<RegisterProc>(GetProcAddress(copy, "REGISTERGLOBAL"))(); };
    ASSERT_NE(registerIn(first), 0);
    EXPECT_EQ(registerIn(second), 0) << "one class of that name for every program";

    As<StopProc>(GetProcAddress(first, "STOPAPP"))();
    Yield();
    ASSERT_EQ(TaskOf(first), 0);
    WNDCLASS wc{};
    EXPECT_FALSE(GetClassInfo(second, "TestAppGlobal", &wc)) << "the class went with the copy whose code it calls";
    EXPECT_NE(registerIn(second), 0);
    const HWND window = CreateWindow("TestAppGlobal", "", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, second, nullptr);
    EXPECT_NE(window, (HWND)0);
    DestroyWindow(window);
}

TEST(ProgramTasks, ProgramsEndAtShutdown)
{
    {
        desktop::Session session;
        ASSERT_GE((HINSTANCE)WinExec("TESTAPP", 1), (HINSTANCE)HINSTANCE_ERROR);
        Yield();
    }
    desktop::Session session;
    EXPECT_TRUE(desktop::Modules().empty());
}

TEST(ProgramTasks, WinExecFailsAsWindowsDoes)
{
    desktop::Session session;
    struct Case {
        LPCSTR commandLine;
        UINT expected;
    };
    const Case cases[] = {
        { "NOSUCHAPP", 2 },
        { "", 2 },
        { "   ", 2 },
        { nullptr, 2 },
        { "TESTLIB", 11 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(WinExec(c.commandLine, 1), c.expected) << (c.commandLine ? c.commandLine : "null");
    EXPECT_TRUE(desktop::Modules().empty());
}

TEST(ProgramTasks, AProgramThatCannotLoadEndsItsTask)
{
    desktop::Session session;
    const HINSTANCE instance = (HINSTANCE)WinExec("BADAPP", 1);
    ASSERT_GE(instance, (HINSTANCE)HINSTANCE_ERROR) << "found and started; its image loads in its task";
    const HTASK task = TaskOf(instance);
    Yield();
    EXPECT_FALSE(IsTask(task));
    EXPECT_TRUE(desktop::Modules().empty());
    EXPECT_NE(desktop::LastModuleError().find("NOSUCHFUNCTION"), std::string::npos) << desktop::LastModuleError();
}

TEST(ProgramTasks, TaskFunctionsWithoutOthers)
{
    desktop::Session session;
    EXPECT_NE(GetCurrentTask(), 0);
    EXPECT_TRUE(IsTask(GetCurrentTask()));
    EXPECT_FALSE(Yield()) << "no other task to run";
    EXPECT_FALSE(IsTask(0));
    EXPECT_FALSE(IsTask(0xFFFF));
}

} // namespace
