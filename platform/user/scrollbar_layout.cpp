/*
 * Divides the length of a scroll bar into arrows, track and thumb, and maps points along it back
 * to parts and positions. Of does the arithmetic, and PartAt and PositionAt read only the stored
 * fields, so a layout must be built again when the length, range, position or enabled state
 * changes.
 */
#include "scrollbar_layout.h"

#include <algorithm>

#include "metrics.h"

namespace win16::user {

ScrollBarLayout ScrollBarLayout::Of(int length, int minPos, int maxPos, int pos, bool enabled)
{
    ScrollBarLayout l;
    l.length = std::max(0, length);
    l.arrow = std::min(metrics::kScrollArrowLength, l.length / 2);
    l.track = l.length - 2 * l.arrow;
    l.thumb = std::max(metrics::kMinThumb, std::min(l.arrow, l.track));
    l.minPos = minPos;
    l.maxPos = maxPos;
    l.hasThumb = maxPos > minPos && l.track >= l.thumb && enabled;
    if (l.hasThumb) {
        const long span = l.track - l.thumb;
        const long offset = std::clamp(pos, minPos, maxPos) - minPos;
        // With length 132, arrows and thumb of 16 and range 0 to 100, span is 84; position 50 puts
        // the thumb at 16 + 42 = 58.
        l.thumbAt = l.arrow + (int)(span * offset / (maxPos - minPos));
    }
    return l;
}

ScrollBarLayout ScrollBarLayout::OfBar(HWND barWindow, int barKind, int length)
{
    int minPos = 0, maxPos = 0;
    GetScrollRange(barWindow, barKind, &minPos, &maxPos);
    return Of(length, minPos, maxPos, GetScrollPos(barWindow, barKind), IsWindowEnabled(barWindow) != FALSE);
}

ScrollBarPart ScrollBarLayout::PartAt(int along) const
{
    if (along < 0 || along >= length)
        return ScrollBarPart::None;
    // The tests run from the start of the bar, except that both arrows come before the thumb test,
    // so they work without a thumb.
    if (along < arrow)
        return ScrollBarPart::LineUp;
    if (along >= length - arrow)
        return ScrollBarPart::LineDown;
    if (!hasThumb)
        return ScrollBarPart::None;
    if (along < thumbAt)
        return ScrollBarPart::PageUp;
    if (along < thumbAt + thumb)
        return ScrollBarPart::Thumb;
    return ScrollBarPart::PageDown;
}

int ScrollBarLayout::PositionAt(int thumbStart) const
{
    const long span = track - thumb;
    if (!hasThumb || span <= 0)
        return minPos;
    // The nearest position, not the one below it.
    const long offset = std::clamp<long>(thumbStart - arrow, 0, span);
    // Adding half the span rounds: in that bar, offset 41 gives 4142 / 84 = 49, where plain
    // division gives 48.
    return minPos + (int)((offset * (maxPos - minPos) + span / 2) / span);
}

int ScrollCodeOf(ScrollBarPart part)
{
    switch (part) {
    case ScrollBarPart::LineUp: return SB_LINEUP;
    case ScrollBarPart::PageUp: return SB_PAGEUP;
    case ScrollBarPart::PageDown: return SB_PAGEDOWN;
    case ScrollBarPart::LineDown: return SB_LINEDOWN;
    default: return -1;
    }
}

}  // namespace win16::user
