#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "desktop.h"
#include "kernel/scheduler.h"
#include "windows.h"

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

TEST(Scheduler, ExitHandlersRunInTheEndingTaskNewestFirst)
{
    desktop::Session session;
    Scheduler& s = *Scheduler::Get();
    std::vector<std::string> trace;
    s.AddExitHandler([&](HTASK task) { trace.push_back("old:" + s.NameOf(task) + ":" + s.NameOf(s.Current())); });
    s.AddExitHandler([&](HTASK task) { trace.push_back("new:" + s.NameOf(task) + ":" + s.NameOf(s.Current())); });
    s.Start("A", [] {});
    desktop::RunUntilIdle();
    EXPECT_EQ(trace, (std::vector<std::string>{"new:A:A", "old:A:A"}));
}

// Each task keeps the exception it is handling across a switch, as it did
// when every task had a thread of its own.
TEST(Scheduler, ATaskSwitchingInsideACatchBlockRethrowsItsOwnException)
{
    desktop::Session session;
    Scheduler& s = *Scheduler::Get();
    std::vector<int> rethrown;
    auto body = [&](int mine) {
        return [&s, &rethrown, mine] {
            try {
                throw mine;
            } catch (int) {
                s.Yield();
                try {
                    throw;
                } catch (int again) {
                    rethrown.push_back(again);
                }
            }
        };
    };
    s.Start("A", body(1));
    s.Start("B", body(2));
    desktop::RunUntilIdle();
    EXPECT_EQ(rethrown, (std::vector<int>{1, 2}));
    EXPECT_EQ(std::uncaught_exceptions(), 0);
}

TEST(Scheduler, ATaskHasRoomForDeepCalls)
{
    desktop::Session session;
    Scheduler& s = *Scheduler::Get();
    int last = 0;
    s.Start("deep", [&] {
        volatile char frame[2 << 20];
        frame[0] = 1;
        frame[sizeof(frame) - 1] = 2;
        last = frame[sizeof(frame) - 1];
    });
    desktop::RunUntilIdle();
    EXPECT_EQ(last, 2);
}

TEST(Scheduler, EveryTaskWaitingAndNoneReadyEndsTheDesktop)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            desktop::Session session;
            Scheduler& s = *Scheduler::Get();
            s.Start("stuck", [&] { s.WaitUntil([] { return false; }); });
            s.WaitUntil([] { return false; });
        },
        "every task waits and none can run \\(last ran: stuck\\)");
}

// At shutdown a task that waits in its exit handler for another task's end
// goes on once that task has ended, instead of being unwound again.
TEST(Scheduler, ShutdownLetsExitHandlersThatWaitFinish)
{
    std::vector<std::string> trace;
    {
        desktop::Session session;
        Scheduler& s = *Scheduler::Get();
        bool secondEnded = false;
        HTASK first = 0;
        s.AddExitHandler([&](HTASK task) {
            if (task == first) {
                s.WaitUntil([&] { return secondEnded; });
                trace.push_back("first's handler went on");
            } else {
                secondEnded = true;
            }
        });
        first = s.Start("first", [&] { s.WaitUntil([] { return false; }); });
        s.Start("second", [&] { s.WaitUntil([] { return false; }); });
        desktop::RunUntilIdle();
    }
    EXPECT_EQ(trace, (std::vector<std::string>{"first's handler went on"}));
}

// A task unwound at shutdown may wait in a destructor on the way out (a
// dialog destroyed sends to another task): it waits, and is not unwound
// again there.
TEST(Scheduler, ATaskUnwoundAtShutdownMayWaitInADestructor)
{
    std::vector<std::string> trace;
    {
        desktop::Session session;
        Scheduler& s = *Scheduler::Get();
        bool otherEnded = false;
        s.Start("first", [&] {
            struct Dialog {
                Scheduler& s;
                bool& otherEnded;
                std::vector<std::string>& trace;
                ~Dialog()
                {
                    s.WaitUntil([this] { return otherEnded; });
                    trace.push_back("first's destructor went on");
                }
            } dialog{s, otherEnded, trace};
            s.WaitUntil([] { return false; });
        });
        s.Start("second", [&] {
            struct Ending {
                bool& ended;
                ~Ending() { ended = true; }
            } ending{otherEnded};
            s.WaitUntil([] { return false; });
        });
        desktop::RunUntilIdle();
    }
    EXPECT_EQ(trace, (std::vector<std::string>{"first's destructor went on"}));
}

// The same with a directed yield in the destructor (an answer handed back to
// its sender): the task goes on, and is not unwound again there.
TEST(Scheduler, ATaskUnwoundAtShutdownMayYieldToAnotherInADestructor)
{
    std::vector<std::string> trace;
    {
        desktop::Session session;
        Scheduler& s = *Scheduler::Get();
        HTASK second = 0;
        s.Start("first", [&] {
            struct Answer {
                Scheduler& s;
                HTASK& to;
                std::vector<std::string>& trace;
                ~Answer()
                {
                    s.YieldTo(to);
                    trace.push_back("first's destructor went on");
                }
            } answer{s, second, trace};
            s.WaitUntil([] { return false; });
        });
        second = s.Start("second", [&] { s.WaitUntil([] { return false; }); });
        desktop::RunUntilIdle();
    }
    EXPECT_EQ(trace, (std::vector<std::string>{"first's destructor went on"}));
}

// A desktop runs far more tasks over its life than there are task handles:
// an ended task's slot goes to a later one. Its handle is handed out again
// only after every other one, so a stale handle names no task for as long
// as can be; and the later task in its slot starts with an empty queue.
TEST(Scheduler, EndedTasksGiveTheirSlotsToLaterTasks)
{
    desktop::Session session;
    Scheduler& s = *Scheduler::Get();
    const std::size_t handles = s.Slots() - 1;  // the host holds one
    const std::size_t rounds = handles + 100;
    std::vector<HTASK> started;
    std::size_t ran = 0;
    std::size_t leftOver = 0;
    for (std::size_t i = 0; i < rounds; i++) {
        const HTASK task = s.Start("T", [&] {
            MSG msg;
            leftOver += PeekMessage(&msg, 0, 0, 0, PM_REMOVE) != FALSE;
            PostAppMessage(GetCurrentTask(), WM_USER, 0, 0);  // left for whoever comes next
            ++ran;
        });
        ASSERT_NE(task, 0) << "no slot for task " << i;
        desktop::RunUntilIdle();
        ASSERT_FALSE(s.IsTask(task));
        started.push_back(task);
    }
    EXPECT_EQ(ran, rounds);
    EXPECT_EQ(leftOver, 0u);
    EXPECT_EQ(s.Tasks(), std::vector<HTASK>{s.Host()});
    std::vector<HTASK> firstRound(started.begin(), started.begin() + (long)handles);
    std::sort(firstRound.begin(), firstRound.end());
    EXPECT_EQ(std::unique(firstRound.begin(), firstRound.end()), firstRound.end()) << "a handle given twice in a round";
    EXPECT_EQ(started[handles], started[0]);
}
