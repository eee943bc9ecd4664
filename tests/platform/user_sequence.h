// Message-sequence checks against the spy, as tables of expected messages.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "desktop.h"
#include "windows.h"

namespace seq {

using desktop::SpyEvent;

// One expected message. An empty wParam or lParam is not compared at all, which differs from
// expecting 0. Tables fill the fields by position, so new fields belong at the end.
struct Step {
    HWND hwnd;
    UINT message;
    SpyEvent event = SpyEvent::Sent;
    std::optional<WPARAM> wParam = std::nullopt;
    bool optional = false;
    std::optional<DWORD> lParam = std::nullopt;
};

// kEvents is indexed by the value of SpyEvent, so its texts must keep the order of that enum and
// cover each value passed in.
inline std::string Describe(HWND hwnd, UINT message, SpyEvent event, WPARAM wParam, std::optional<DWORD> lParam = {})
{
    static const char* const kEvents[] = {"sent", "posted", "retrieved", "dispatched"};
    char text[128];
    std::snprintf(text, sizeof text, "%04X %s 0x%04X wParam=0x%04X", hwnd, kEvents[(int)event], message, wParam);
    std::string out = text;
    if (lParam) {
        std::snprintf(text, sizeof text, " lParam=0x%08X", (unsigned)*lParam);
        out += text;
    }
    return out;
}

// The records of the spy that concern the given windows and are sent or
// dispatched to them (what a window procedure sees).
inline std::vector<desktop::SpyRecord> Delivered(const desktop::MessageSpy& spy, const std::vector<HWND>& windows)
{
    std::vector<desktop::SpyRecord> out;
    for (const auto& r : spy.Records()) {
        if (r.event != SpyEvent::Sent && r.event != SpyEvent::Dispatched)
            continue;
        // There is no break, so a handle listed twice would bring its records in twice.
        for (HWND hwnd : windows)
            if (r.hwnd == hwnd)
                out.push_back(r);
    }
    return out;
}

// The records of the given messages that are sent, posted or dispatched to
// the given windows: a gesture's flow without the traffic around it.
inline std::vector<desktop::SpyRecord> Flow(const desktop::MessageSpy& spy, const std::vector<HWND>& windows,
                                            const std::vector<UINT>& messages)
{
    std::vector<desktop::SpyRecord> out;
    for (const auto& r : spy.Records()) {
        if (r.event == SpyEvent::Retrieved)
            continue;
        // The flags only note that some entry matched, so a record is taken once even when a
        // window or message is listed twice.
        bool window = false, message = false;
        for (HWND hwnd : windows)
            window = window || r.hwnd == hwnd;
        for (UINT m : messages)
            message = message || r.message == m;
        if (window && message)
            out.push_back(r);
    }
    return out;
}

// Compares in order; optional steps may be missing.
inline void Expect(const std::vector<desktop::SpyRecord>& got, const std::vector<Step>& want)
{
    // g counts the records matched so far and moves only on a match. With A, optional B, C wanted
    // and A, C received, B fails against C without using it up, and C then matches.
    size_t g = 0;
    std::string trace;
    for (const auto& r : got)
        trace += "  " + Describe(r.hwnd, r.message, r.event, r.wParam, (DWORD)r.lParam) + "\n";
    for (size_t w = 0; w < want.size(); ++w) {
        const Step& step = want[w];
        // The bounds check comes first, so once the records run out the remaining steps simply
        // fail to match.
        const bool match = g < got.size() && got[g].hwnd == step.hwnd && got[g].message == step.message &&
                           got[g].event == step.event && (!step.wParam || *step.wParam == got[g].wParam) &&
                           (!step.lParam || *step.lParam == (DWORD)got[g].lParam);
        if (match) {
            ++g;
            continue;
        }
        if (step.optional)
            continue;
        // Stops at the first required step that fails, as later ones would be compared with the
        // wrong records. A wParam that was left open is printed as 0 here.
        ADD_FAILURE() << "step " << w << ": expected "
                      << Describe(step.hwnd, step.message, step.event, step.wParam.value_or(0), step.lParam)
                      << (g < got.size() ? ", got " + Describe(got[g].hwnd, got[g].message, got[g].event, got[g].wParam)
                                         : std::string(", got nothing"))
                      << "\nwhole sequence:\n"
                      << trace;
        return;
    }
    // Records left over are a failure too, so an empty table demands that nothing was delivered.
    if (g != got.size())
        ADD_FAILURE() << "unexpected extra message " << Describe(got[g].hwnd, got[g].message, got[g].event, got[g].wParam)
                      << "\nwhole sequence:\n"
                      << trace;
}

}  // namespace seq
