// What recording costs the messages it does not record, and what naming a
// window costs as the desktop fills.
//
// Pump: messages outside both hooks' filters (WM_MOUSEMOVE, WM_TIMER,
// WM_NCMOUSEMOVE, WM_SETCURSOR) posted and taken with GetMessage and
// DispatchMessage, and sent with SendMessage, with recording off and on; the
// ratios are printed at the end: recording against no hooks, and against two
// hooks that only pass the message on (the part that is the recorder's own).
// Describe: DescribeWindow of a window at depth 3 that lies last in z-order,
// on desktops of 10 to 4,000 windows; the time per window walked is printed
// at the end.
//
// --benchmark_filter picks benchmarks as usual; with
// --benchmark_repetitions the summary gives min, median and max over the
// repetitions (--benchmark_enable_random_interleaving mixes the runs of
// off and on, so that a drift of the machine's speed meets both alike;
// the summary needs every repetition, not only the aggregates).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <windows.h>

#include "desktop.h"
#include "recorder/tolvexdll.h"
#include "recorder/window_designator.h"

namespace {

const UINT kUnrecorded[] = {WM_MOUSEMOVE, WM_TIMER, WM_NCMOUSEMOVE, WM_SETCURSOR};

LRESULT CALLBACK QuietWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER || message == WM_MOUSEMOVE || message == WM_NCMOUSEMOVE || message == WM_SETCURSOR)
        return 0;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// TOLVEXDLL as the test driver loads it.
struct Recorder {
    DORECORDPROC start = nullptr;
    UNDORECORDPROC stop = nullptr;

    Recorder()
    {
        HINSTANCE library = LoadLibrary("TOLVEXDLL");
        if (library < HINSTANCE_ERROR)
            return;
        start = (DORECORDPROC)(void (*)(void))GetProcAddress(library, "DORECORD");
        stop = (UNDORECORDPROC)(void (*)(void))GetProcAddress(library, "UNDORECORD");
    }
};

// The desktop the pumps run on: one quiet window and the recorder loaded.
// Naming windows needs desktops of its own, so it ends this one first.
struct PumpDesktop {
    desktop::Session session;
    HWND quiet = 0;
    Recorder recorder;

    PumpDesktop()
    {
        WNDCLASS wc = {};
        wc.lpfnWndProc = QuietWindowProc;
        wc.lpszClassName = "BenchWindow";
        RegisterClass(&wc);
        quiet = CreateWindow("BenchWindow", "Bench", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, 0, 0, 0, nullptr);
    }
};

std::optional<PumpDesktop> g_pumpDesktop;

PumpDesktop& ThePumpDesktop()
{
    if (!g_pumpDesktop)
        g_pumpDesktop.emplace();
    return *g_pumpDesktop;
}

enum class Hooks { None, Bare, Recording };

HHOOK g_bareGetMessage, g_bareCallWnd;

LRESULT CALLBACK BareGetMessage(int code, WPARAM wParam, LPARAM lParam)
{
    CallNextHookEx(g_bareGetMessage, code, wParam, lParam);
    return 0;
}

LRESULT CALLBACK BareCallWnd(int code, WPARAM wParam, LPARAM lParam)
{
    CallNextHookEx(g_bareCallWnd, code, wParam, lParam);
    return 0;
}

// The hooks of one benchmark's run: none, two that only pass the message on
// (what any pair of hooks costs), or TOLVEXDLL recording (its script freed after).
class HookScope {
public:
    HookScope(benchmark::State& state, Hooks hooks) : m_hooks(hooks)
    {
        if (m_hooks == Hooks::Bare) {
            g_bareGetMessage = SetWindowsHookEx(WH_GETMESSAGE, BareGetMessage, 0, 0);
            g_bareCallWnd = SetWindowsHookEx(WH_CALLWNDPROC, BareCallWnd, 0, 0);
        }
        const Recorder& recorder = ThePumpDesktop().recorder;
        if (m_hooks == Hooks::Recording && (!recorder.start || recorder.start() != RECORD_STARTED))
            state.SkipWithError("TOLVEXDLL did not start recording");
    }
    ~HookScope()
    {
        if (m_hooks == Hooks::Bare) {
            UnhookWindowsHookEx(g_bareGetMessage);
            UnhookWindowsHookEx(g_bareCallWnd);
        }
        const Recorder& recorder = ThePumpDesktop().recorder;
        if (m_hooks == Hooks::Recording && recorder.stop)
            GlobalFree(recorder.stop());
    }

private:
    Hooks m_hooks;
};

void BM_GetAndDispatch(benchmark::State& state, Hooks hooks)
{
    HWND hwnd = ThePumpDesktop().quiet;
    HookScope scope(state, hooks);
    MSG msg;
    size_t i = 0;
    for (auto _ : state) {
        // lParam 0: a WM_TIMER's lParam would be its timer procedure.
        PostMessage(hwnd, kUnrecorded[i++ % 4], 0, 0);
        GetMessage(&msg, 0, 0, 0);
        DispatchMessage(&msg);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Send(benchmark::State& state, Hooks hooks)
{
    HWND hwnd = ThePumpDesktop().quiet;
    HookScope scope(state, hooks);
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(SendMessage(hwnd, kUnrecorded[i++ % 4], 0, 0));
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(BM_GetAndDispatch, off, Hooks::None);
BENCHMARK_CAPTURE(BM_GetAndDispatch, bare_hooks, Hooks::Bare);
BENCHMARK_CAPTURE(BM_GetAndDispatch, on, Hooks::Recording);
BENCHMARK_CAPTURE(BM_Send, off, Hooks::None);
BENCHMARK_CAPTURE(BM_Send, bare_hooks, Hooks::Bare);
BENCHMARK_CAPTURE(BM_Send, on, Hooks::Recording);

// A desktop of windows top-level windows with a three-level chain at the
// bottom of the z-order, so that the search passes every other window first.
void BM_DescribeWindow(benchmark::State& state)
{
    const int windows = (int)state.range(0);
    g_pumpDesktop.reset();
    desktop::Session session;
    WNDCLASS wc = {};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "Pane";
    RegisterClass(&wc);
    HWND top = CreateWindow("Pane", "Chain - Bench", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, 0, 0, 0, nullptr);
    HWND middle = CreateWindow("Pane", "", WS_CHILD | WS_CAPTION, 0, 0, 200, 100, top, 0, 0, nullptr);
    HWND target = CreateWindow("Pane", "", WS_CHILD, 0, 0, 50, 50, middle, 0, 0, nullptr);
    for (int i = 3; i < windows; i++)
        CreateWindow("Pane", "Filler", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, 0, 0, 0, nullptr);
    char designator[DESIGNATOR_SIZE];
    for (auto _ : state) {
        DescribeWindow(target, designator, sizeof(designator));
        benchmark::DoNotOptimize(designator);
    }
    state.SetLabel(designator);
}

BENCHMARK(BM_DescribeWindow)->Arg(10)->Arg(100)->Arg(1000)->Arg(2000)->Arg(4000);

// Keeps every repetition's time per iteration, to print min, median and
// max, the on/off ratios and the time per window walked.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred)
                m_times[run.benchmark_name()].push_back(run.GetAdjustedCPUTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintSummary() const
    {
        for (const char* pump : {"BM_GetAndDispatch", "BM_Send"}) {
            const Spread off = SpreadOf(std::string(pump) + "/off");
            const Spread bare = SpreadOf(std::string(pump) + "/bare_hooks");
            const Spread on = SpreadOf(std::string(pump) + "/on");
            if (!off.runs || !bare.runs || !on.runs)
                continue;
            // On a shared machine whose speed changes from run to run, the
            // fastest runs are the least disturbed: their ratio is given too.
            std::printf("%s per message, ns min/median/max of %d: off %.1f/%.1f/%.1f, two bare hooks %.1f/%.1f/%.1f, "
                        "recording %.1f/%.1f/%.1f; ratio of medians on/off %.3f, on/bare hooks %.3f; "
                        "ratio of minimums on/off %.3f\n",
                        pump, off.runs, off.min, off.median, off.max, bare.min, bare.median, bare.max, on.min,
                        on.median, on.max, on.median / off.median, on.median / bare.median, on.min / off.min);
        }
        for (const auto& [name, times] : m_times) {
            const std::string prefix = "BM_DescribeWindow/";
            if (name.rfind(prefix, 0) != 0)
                continue;
            const int windows = std::stoi(name.substr(prefix.size()));
            const Spread spread = SpreadOf(name);
            std::printf("%s per window walked, ns min/median/max of %d: %.2f/%.2f/%.2f\n", name.c_str(), spread.runs,
                        spread.min / windows, spread.median / windows, spread.max / windows);
        }
    }

private:
    struct Spread {
        int runs = 0;
        double min = 0, median = 0, max = 0;
    };

    Spread SpreadOf(const std::string& name) const
    {
        auto found = m_times.find(name);
        if (found == m_times.end() || found->second.empty())
            return {};
        std::vector<double> times = found->second;
        std::sort(times.begin(), times.end());
        const size_t n = times.size();
        const double median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
        return {(int)n, times.front(), median, times.back()};
    }

    std::map<std::string, std::vector<double>> m_times;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    g_pumpDesktop.reset();
    reporter.PrintSummary();
    benchmark::Shutdown();
    return 0;
}
