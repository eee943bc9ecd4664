// What recording costs the messages it does not record, and what naming a
// window costs as the desktop fills.
//
// Pump: messages outside both hooks' filters (WM_MOUSEMOVE, WM_TIMER,
// WM_NCMOUSEMOVE, WM_SETCURSOR) posted and taken with GetMessage and
// DispatchMessage, and sent with SendMessage, with recording off and on; the
// ratios are printed at the end: recording against no hooks, and against two
// hooks that only pass the message on (the part that is the recorder's own). Describe: DescribeWindow of a window at
// depth 3 that lies last in z-order, on desktops of 10 to 4,000 windows.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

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

HWND QuietWindow()
{
    static HWND hwnd = 0;
    if (!hwnd) {
        WNDCLASS wc = {};
        wc.lpfnWndProc = QuietWindowProc;
        wc.lpszClassName = "BenchWindow";
        RegisterClass(&wc);
        hwnd = CreateWindow("BenchWindow", "Bench", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, 0, 0, 0, nullptr);
    }
    return hwnd;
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

Recorder& TheRecorder()
{
    static Recorder recorder;
    return recorder;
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
        if (m_hooks == Hooks::Recording && (!TheRecorder().start || TheRecorder().start() != RECORD_STARTED))
            state.SkipWithError("TOLVEXDLL did not start recording");
    }
    ~HookScope()
    {
        if (m_hooks == Hooks::Bare) {
            UnhookWindowsHookEx(g_bareGetMessage);
            UnhookWindowsHookEx(g_bareCallWnd);
        }
        if (m_hooks == Hooks::Recording && TheRecorder().stop)
            GlobalFree(TheRecorder().stop());
    }

private:
    Hooks m_hooks;
};

void BM_GetAndDispatch(benchmark::State& state, Hooks hooks)
{
    HWND hwnd = QuietWindow();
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
    HWND hwnd = QuietWindow();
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

// Keeps each run's time per iteration, to print the on/off ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                m_perMessage[run.benchmark_name()] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const
    {
        for (const char* pump : {"BM_GetAndDispatch", "BM_Send"}) {
            auto off = m_perMessage.find(std::string(pump) + "/off");
            auto bare = m_perMessage.find(std::string(pump) + "/bare_hooks");
            auto on = m_perMessage.find(std::string(pump) + "/on");
            if (off == m_perMessage.end() || bare == m_perMessage.end() || on == m_perMessage.end() || off->second <= 0)
                continue;
            std::printf("%s: per message %.1f ns off, %.1f ns with two bare hooks, %.1f ns recording; "
                        "ratio on/off %.3f, on/bare hooks %.3f\n",
                        pump, off->second, bare->second, on->second, on->second / off->second, on->second / bare->second);
        }
    }

private:
    std::map<std::string, double> m_perMessage;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    {
        desktop::Session session;
        benchmark::RunSpecifiedBenchmarks(&reporter, "BM_(GetAndDispatch|Send)");
        reporter.PrintRatios();
    }
    benchmark::RunSpecifiedBenchmarks(&reporter, "BM_DescribeWindow");
    benchmark::Shutdown();
    return 0;
}
