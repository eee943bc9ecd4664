// How the desktop scales with the programs it runs: starting N copies of
// KERDANE (each started and run until every task waits, as the driver's
// start command does), and a virtual day passing with 100 of them running.
// Shutting the desktop down is not timed.
#include <benchmark/benchmark.h>

#include <optional>

#include <windows.h>

#include "desktop.h"

namespace {

bool StartKerdanes(int count)
{
    for (int i = 0; i < count; ++i) {
        if (WinExec("KERDANE", SW_SHOWNORMAL) < 32)
            return false;
        desktop::RunUntilIdle();
    }
    return true;
}

void BM_StartKerdanes(benchmark::State& state)
{
    const int count = (int)state.range(0);
    for (auto _ : state) {
        std::optional<desktop::Session> session(std::in_place);
        if (!StartKerdanes(count))
            state.SkipWithError("KERDANE did not start");
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_StartKerdanes)->Arg(125)->Arg(250)->Arg(500)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WaitADay(benchmark::State& state)
{
    const int count = (int)state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<desktop::Session> session(std::in_place);
        if (!StartKerdanes(count))
            state.SkipWithError("KERDANE did not start");
        state.ResumeTiming();
        desktop::LetTimePass(24u * 60 * 60 * 1000);
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_WaitADay)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
