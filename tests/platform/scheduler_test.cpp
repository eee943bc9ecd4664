#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop.h"
#include "kernel/scheduler.h"

using win16::Scheduler;

TEST(Scheduler, TasksRunOneAtATimeInStartOrder)
{
    desktop::Session session;
    Scheduler& s = *Scheduler::Get();
    std::vector<std::string> trace;
    s.Start("A", [&] {
        trace.push_back("A1");
        s.Yield();
        trace.push_back("A2");
    });
    s.Start("B", [&] {
        trace.push_back("B1");
        s.Yield();
        trace.push_back("B2");
    });
    trace.push_back("host");
    desktop::RunUntilIdle();
    EXPECT_EQ(trace, (std::vector<std::string>{"host", "A1", "B1", "A2", "B2"}));
    EXPECT_EQ(s.Tasks().size(), 1u);
}

TEST(Scheduler, WaitingTaskRunsOnceItsConditionHolds)
{
    desktop::Session session;
    Scheduler& s = *Scheduler::Get();
    bool posted = false;
    int seen = 0;
    s.Start("waiter", [&] {
        s.WaitUntil([&] { return posted; });
        ++seen;
    });
    desktop::RunUntilIdle();
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(s.Tasks().size(), 2u);
    posted = true;
    desktop::RunUntilIdle();
    EXPECT_EQ(seen, 1);
}

TEST(Scheduler, ShutdownEndsTasksThatStillWait)
{
    int unwound = 0;
    {
        desktop::Session session;
        Scheduler& s = *Scheduler::Get();
        s.Start("forever", [&] {
            struct Guard {
                int& count;
                ~Guard() { ++count; }
            } guard{unwound};
            s.WaitUntil([] { return false; });
        });
        desktop::RunUntilIdle();
    }
    EXPECT_EQ(unwound, 1);
}
