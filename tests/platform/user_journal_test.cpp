// Journal hooks: a session recorded event by event and played back into a
// fresh desktop with the recorded timing gives the program the same input.
#include <string>
#include <vector>

#include "desktop.h"
#include "platform/modules/gallery.h"
#include "user_sequence.h"
#include "windows.h"

using desktop::MouseButton;
using desktop::SpyEvent;

namespace {

std::vector<EVENTMSG> g_journal;
HHOOK g_recordHook = 0, g_playHook = 0;
size_t g_next = 0;
DWORD g_playStart = 0;

LRESULT CALLBACK RecordHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION)
        g_journal.push_back(*(const EVENTMSG*)lParam);
    return CallNextHookEx(g_recordHook, code, wParam, lParam);
}

// Each event as long after the first as it was recorded; the hook takes
// itself out after the last.
LRESULT CALLBACK PlaybackHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_SKIP) {
        if (++g_next == g_journal.size()) {
            UnhookWindowsHookEx(g_playHook);
            g_playHook = 0;
        }
        return 0;
    }
    if (code == HC_GETNEXT) {
        const EVENTMSG& event = g_journal[g_next];
        *(EVENTMSG*)lParam = event;
        const LONG wait = (LONG)(event.time - g_journal[0].time) - (LONG)(GetTickCount() - g_playStart);
        return wait > 0 ? wait : 0;
    }
    return CallNextHookEx(g_playHook, code, wParam, lParam);
}

struct Taken {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    DWORD lParam;
    bool operator==(const Taken&) const = default;
};

// What GALLERY took from its queue (its paints aside, which come whenever it
// is idle), and where it ended.
struct Outcome {
    std::vector<Taken> taken;
    std::string name;
    int barPos = 0;
    int vertPos = 0;
};

Outcome OutcomeOf(const desktop::MessageSpy& spy, HWND gallery)
{
    Outcome out;
    const HTASK task = GetWindowTask(gallery);
    for (const auto& r : spy.Records())
        if (r.event == SpyEvent::Retrieved && r.task == task && r.message != WM_PAINT)
            out.taken.push_back({r.hwnd, r.message, r.wParam, (DWORD)r.lParam});
    char text[64] = "";
    GetWindowText(GetDlgItem(gallery, IDC_NAME), text, sizeof text);
    out.name = text;
    out.barPos = GetScrollPos(GetDlgItem(gallery, IDC_BAR), SB_CTL);
    out.vertPos = GetScrollPos(gallery, SB_VERT);
    return out;
}

HWND StartGallery()
{
    EXPECT_GE(desktop::StartProgram("GALLERY"), HINSTANCE_ERROR) << desktop::LastModuleError();
    desktop::RunUntilIdle();
    return FindWindow(GALLERY_CLASS, GALLERY_CAPTION);
}

void Click(int x, int y)
{
    desktop::MouseMove(x, y);
    desktop::MouseDown(MouseButton::Left);
    desktop::MouseUp(MouseButton::Left);
    desktop::RunUntilIdle();
}

TEST(Journal, ASessionPlayedBackFromItsJournalGivesTheSameInput)
{
    Outcome recorded;
    {
        desktop::Session session;
        const HWND gallery = StartGallery();
        ASSERT_NE(gallery, 0);
        g_journal.clear();
        g_recordHook = SetWindowsHookEx(WH_JOURNALRECORD, RecordHook, 0, 0);
        ASSERT_NE(g_recordHook, 0u);
        desktop::MessageSpy spy;
        Click(160, 60);   // View
        Click(150, 80);   // Zoom
        Click(240, 80);   // Small
        Click(150, 90);   // the edit
        ASSERT_TRUE(desktop::TypeText("Ab"));
        desktop::RunUntilIdle();
        desktop::MouseMove(272, 105);  // the bar control's thumb, dragged down
        desktop::MouseDown(MouseButton::Left);
        desktop::RunUntilIdle();
        desktop::MouseMove(272, 140);
        desktop::RunUntilIdle();
        desktop::MouseUp(MouseButton::Left);
        desktop::RunUntilIdle();
        desktop::AdvanceClock(700);
        Click(429, 300);  // the window's own bar: its down arrow
        Click(300, 250);  // a double-click in the client area
        Click(300, 250);
        UnhookWindowsHookEx(g_recordHook);
        recorded = OutcomeOf(spy, gallery);
    }
    ASSERT_GT(g_journal.size(), 20u);
    ASSERT_GT(recorded.taken.size(), 20u);
    EXPECT_EQ(recorded.name, "Ab");
    EXPECT_GT(recorded.barPos, 0);
    EXPECT_EQ(recorded.vertPos, 1);
    EXPECT_EQ(g_journal[0].message, (UINT)WM_MOUSEMOVE);
    EXPECT_EQ(g_journal[0].paramL, 160u);
    EXPECT_EQ(g_journal[0].paramH, 60u);

    desktop::Session session;
    const HWND gallery = StartGallery();
    ASSERT_NE(gallery, 0);
    desktop::MessageSpy spy;
    g_next = 0;
    g_playStart = GetTickCount();
    g_playHook = SetWindowsHookEx(WH_JOURNALPLAYBACK, PlaybackHook, 0, 0);
    ASSERT_NE(g_playHook, 0u);
    // The devices are not heard while the journal plays.
    desktop::MouseMove(10, 10);
    desktop::KeyDown('Z');
    for (int step = 0; g_playHook && step < 5000; ++step) {
        desktop::RunUntilIdle();
        desktop::AdvanceClock(1);
    }
    desktop::RunUntilIdle();
    ASSERT_EQ(g_playHook, 0u) << "played to the end";
    const Outcome played = OutcomeOf(spy, gallery);
    EXPECT_EQ(played.name, recorded.name);
    EXPECT_EQ(played.barPos, recorded.barPos);
    EXPECT_EQ(played.vertPos, recorded.vertPos);
    ASSERT_EQ(played.taken.size(), recorded.taken.size());
    for (size_t i = 0; i < played.taken.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(played.taken[i].hwnd, recorded.taken[i].hwnd);
        EXPECT_EQ(played.taken[i].message, recorded.taken[i].message);
        EXPECT_EQ(played.taken[i].wParam, recorded.taken[i].wParam);
        EXPECT_EQ(played.taken[i].lParam, recorded.taken[i].lParam);
    }
    // The playback's own time: the last event came as long after the first
    // as it was recorded.
    EXPECT_GE(GetTickCount() - g_playStart, g_journal.back().time - g_journal[0].time);
}

}  // namespace
