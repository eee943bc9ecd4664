// What physical input costs when it goes through the whole desktop: KERDANE
// running, the mouse moved over its view one event at a time, each event
// followed by running every task until all wait again, with recording off
// and on. Items are input events.
#include <benchmark/benchmark.h>

#include <windows.h>

#include "desktop.h"
#include "desktop/input.h"
#include "recorder/tolvexdll.h"

namespace {

void BM_KerdaneMouseMoves(benchmark::State& state, bool recording)
{
    desktop::Session session;
    if (WinExec("KERDANE", SW_SHOWNORMAL) < 32) {
        state.SkipWithError("KERDANE did not start");
        return;
    }
    desktop::RunUntilIdle();
    DORECORDPROC start = nullptr;
    UNDORECORDPROC stop = nullptr;
    if (recording) {
        HINSTANCE library = LoadLibrary("TOLVEXDLL");
        if (library >= HINSTANCE_ERROR) {
            start = (DORECORDPROC)(void (*)(void))GetProcAddress(library, "DORECORD");
            stop = (UNDORECORDPROC)(void (*)(void))GetProcAddress(library, "UNDORECORD");
        }
        if (!start || !stop || start() != RECORD_STARTED) {
            state.SkipWithError("TOLVEXDLL did not start recording");
            return;
        }
    }
    // Two points inside the view, so that every move is a move.
    int i = 0;
    for (auto _ : state) {
        desktop::MouseMove(100 + (i & 1), 150);
        desktop::RunUntilIdle();
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
    if (stop)
        GlobalFree(stop());
}

BENCHMARK_CAPTURE(BM_KerdaneMouseMoves, off, false)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_KerdaneMouseMoves, on, true)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
