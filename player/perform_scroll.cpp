// Scroll statements: the arrows and page areas of the window's own bar, or
// of its scroll-bar control, pressed; the thumb dragged to the percentage.
#include <algorithm>
#include <optional>
#include <vector>

#include "input.h"
#include "player.h"
#include "recorded_statements.h"
#include "recorder/thumb_percentage.h"
#include "statement_performers.h"

namespace tolvex {
namespace {

enum class Part { LineUp, LineDown, PageUp, PageDown };

struct Bar {
    HWND window = 0;  // the window that shows it, or the control
    int kind = SB_CTL;
    desktop::ScrollBarView view;
};

// The bars that notify the window: its own bar of that direction, then its
// scroll-bar controls of it in z-order. The statement names only the window.
std::vector<Bar> BarsOf(HWND hwnd, bool vertical)
{
    std::vector<Bar> bars;
    if (auto view = desktop::ScrollBarOf(hwnd, vertical ? SB_VERT : SB_HORZ))
        bars.push_back(Bar{hwnd, vertical ? SB_VERT : SB_HORZ, *view});
    for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child))
            continue;
        if (auto view = desktop::ScrollBarOf(child, SB_CTL); view && view->vertical == vertical)
            bars.push_back(Bar{child, SB_CTL, *view});
    }
    return bars;
}

const RECT& AreaOf(const Bar& bar, Part part)
{
    return part == Part::LineUp     ? bar.view.lineUp
           : part == Part::LineDown ? bar.view.lineDown
           : part == Part::PageUp   ? bar.view.pageUp
                                    : bar.view.pageDown;
}

int Along(const Bar& bar, POINT pt) { return bar.view.vertical ? pt.y - bar.view.bar.top : pt.x - bar.view.bar.left; }

// The point moved by along the bar and by across it.
POINT Moved(const Bar& bar, POINT pt, int by, int across = 0)
{
    const int dx = bar.view.vertical ? across : by, dy = bar.view.vertical ? by : across;
    return POINT{(SHORT)(pt.x + dx), (SHORT)(pt.y + dy)};
}

// The hit-test code a press on the bar reaches its window with.
int HitOf(const Bar& bar) { return bar.kind == SB_CTL ? HTCLIENT : bar.view.vertical ? HTVSCROLL : HTHSCROLL; }

// The mouse stops at the screen's edge: a part beyond it would be pressed
// somewhere else.
bool CanPress(const Bar& bar, POINT at) { return OnScreen(at) && Reaches(bar.window, at, HitOf(bar)); }

int ThumbAt(const Bar& bar) { return Along(bar, POINT{bar.view.thumb.left, bar.view.thumb.top}); }

// The point of a part of the bar nearest its middle that a press reaches:
// a part partly off the screen or partly covered is pressed where it shows,
// along the bar from its middle line first, then beside it (a control
// under its parent's own bar shows only an edge).
std::optional<POINT> PressPoint(const Bar& bar, const RECT& part)
{
    if (IsRectEmpty(&part))
        return std::nullopt;
    const POINT middle = Centre(part);
    const int from = Along(bar, POINT{part.left, part.top}) - Along(bar, middle);
    const int to = Along(bar, POINT{(SHORT)(part.right - 1), (SHORT)(part.bottom - 1)}) - Along(bar, middle);
    const int besideFrom = bar.view.vertical ? part.left - middle.x : part.top - middle.y;
    const int besideTo = bar.view.vertical ? part.right - 1 - middle.x : part.bottom - 1 - middle.y;
    for (int beside = 0; beside <= std::max(-besideFrom, besideTo); beside++) {
        for (int across : {-beside, beside}) {
            if (across < besideFrom || across > besideTo)
                continue;
            const POINT line = Moved(bar, middle, 0, across);
            for (int offset = 0; offset <= std::max(-from, to); offset++) {
                for (int by : {-offset, offset}) {
                    if (by >= from && by <= to && CanPress(bar, Moved(bar, line, by)))
                        return Moved(bar, line, by);
                }
            }
        }
    }
    return std::nullopt;
}

// The start of the thumb along its bar nearest to where it is whose position
// reads as the percentage, with the grip dragged there still on the screen;
// none when no such start exists or the thumb cannot be taken.
std::optional<int> ThumbStartFor(const Bar& bar, int percent)
{
    const std::optional<POINT> grab = PressPoint(bar, bar.view.thumb);
    if (!grab)
        return std::nullopt;
    int min = 0, max = 0;
    GetScrollRange(bar.window, bar.kind, &min, &max);
    const int thumbAt = ThumbAt(bar);
    const int thumbLength = bar.view.vertical ? bar.view.thumb.bottom - bar.view.thumb.top : bar.view.thumb.right - bar.view.thumb.left;
    const int length = bar.view.vertical ? bar.view.bar.bottom - bar.view.bar.top : bar.view.bar.right - bar.view.bar.left;
    std::optional<int> target;
    for (int start = 0; start + thumbLength <= length; start++) {
        const int pos = desktop::ScrollPositionAt(bar.window, bar.kind, start);
        if (ThumbPercentage(pos, min, max) == percent && OnScreen(Moved(bar, *grab, start - thumbAt)) &&
            (!target || std::abs(start - thumbAt) < std::abs(*target - thumbAt)))
            target = start;
    }
    return target;
}

void DragThumb(PlayContext& context, const Bar& bar, int target)
{
    Input& input = context.Gestures();
    const POINT grab = *PressPoint(bar, bar.view.thumb);
    input.MoveTo(grab);
    input.Press(desktop::MouseButton::Left);
    input.MoveTo(Moved(bar, grab, target - ThumbAt(bar)));
    input.Release(desktop::MouseButton::Left);
}

void PerformScroll(PlayContext& context, const Statement& statement, bool vertical, std::optional<Part> part)
{
    const HWND known = context.TakeScrollBar();
    const HWND hwnd = context.Window(statement);
    std::vector<Bar> bars = BarsOf(hwnd, vertical);
    std::stable_partition(bars.begin(), bars.end(), [&](const Bar& bar) { return bar.window == known; });
    if (bars.empty())
        throw StatementFailed(statement.windowText + " has no " + (vertical ? "vertical" : "horizontal") + " scroll bar");
    if (!part) {
        const auto& thumb = std::any_cast<const ThumbArguments&>(statement.parsed);
        if (thumb.percent) {
            for (const Bar& bar : bars) {
                if (const std::optional<int> start = ThumbStartFor(bar, thumb.value))
                    return DragThumb(context, bar, *start);
            }
            throw StatementFailed("no thumb position of a scroll bar of " + statement.windowText + " reads as " +
                                  std::to_string(thumb.value) + "% where the thumb can be dragged");
        }
        // A scroll-bar control with the focus goes to its ends with Home and End.
        const HWND focus = GetFocus();
        if (std::any_of(bars.begin(), bars.end(), [&](const Bar& bar) { return bar.kind == SB_CTL && bar.window == focus; })) {
            context.Gestures().Key(thumb.value ? VK_END : VK_HOME);
            return;
        }
        const Bar* bar = &bars.front();
        // No press scrolls to an end: the notification itself is sent.
        const WPARAM code = thumb.value ? SB_BOTTOM : SB_TOP;
        context.Gestures().Shadow().FlushAll();
        SendMessage(hwnd, vertical ? WM_VSCROLL : WM_HSCROLL, code,
                    MAKELPARAM(0, bar->kind == SB_CTL ? bar->window : 0));
        context.Note(std::string("sent ") + (vertical ? "WM_VSCROLL " : "WM_HSCROLL ") +
                     (thumb.value ? "SB_BOTTOM" : "SB_TOP") + ": no press on a scroll bar gives it");
        return;
    }
    // A part wholly off the screen or under another window cannot be
    // pressed: the next bar that notifies the window is.
    bool hasRoom = false;
    for (const Bar& bar : bars) {
        const RECT& area = AreaOf(bar, *part);
        if (IsRectEmpty(&area))
            continue;
        hasRoom = true;
        const std::optional<POINT> at = PressPoint(bar, area);
        if (!at)
            continue;
        Input& input = context.Gestures();
        input.MoveTo(*at);
        input.Press(desktop::MouseButton::Left);
        input.Release(desktop::MouseButton::Left);
        return;
    }
    if (!hasRoom)
        throw StatementFailed("no scroll bar of " + statement.windowText + " has room to press for " + statement.name);
    throw StatementFailed("the scroll bar is not visible where " + statement.name + " presses it");
}

}  // namespace

Performer ScrollPerformer(std::string_view name)
{
    const struct {
        std::string_view name;
        bool vertical;
        std::optional<Part> part;
    } kinds[] = {
        {"vscrolllineup", true, Part::LineUp},       {"vscrolllinedown", true, Part::LineDown},
        {"vscrollpageup", true, Part::PageUp},       {"vscrollpagedown", true, Part::PageDown},
        {"hscrolllineleft", false, Part::LineUp},    {"hscrolllineright", false, Part::LineDown},
        {"hscrollpageleft", false, Part::PageUp},    {"hscrollpageright", false, Part::PageDown},
        {"vscrollthumb", true, std::nullopt},        {"hscrollthumb", false, std::nullopt},
    };
    for (const auto& kind : kinds) {
        if (kind.name == name) {
            return [vertical = kind.vertical, part = kind.part](PlayContext& context, const Statement& statement) {
                // Keys on a scroll-bar control wrote its statement already.
                Input& input = context.Gestures();
                if (input.WrittenBefore(statement.text)) {
                    context.TakeScrollBar();
                    return;
                }
                PerformScroll(context, statement, vertical, part);
                input.WroteItself(statement.text);
            };
        }
    }
    return {};
}

}  // namespace tolvex
