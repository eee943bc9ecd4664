// One scroll-bar geometry for a window's own bars and the "ScrollBar"
// control: two arrows, the track between them and the thumb in the track;
// which part a point along the bar is on, the scroll code a part sends and
// the position a dragged thumb stands for.
#pragma once

#include "win16/user.h"

namespace win16::user {

enum class ScrollBarPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };

struct ScrollBarLayout {
    int length = 0;  // along the bar
    int arrow = 0;   // each arrow; shorter than usual when the bar is short
    int track = 0;   // between the arrows
    int thumb = 0;
    int thumbAt = 0;  // from the bar's start; meaningful when hasThumb
    bool hasThumb = false;
    int minPos = 0;
    int maxPos = 0;

    // A bar of this length with this range and position; a bar shows no
    // thumb when its range is empty, when it is disabled or when the track
    // is too short for the thumb.
    static ScrollBarLayout Of(int length, int minPos, int maxPos, int pos, bool enabled);
    // The bar of kind barKind (SB_HORZ, SB_VERT, SB_CTL) of barWindow.
    static ScrollBarLayout OfBar(HWND barWindow, int barKind, int length);

    // The part at this distance from the bar's start.
    ScrollBarPart PartAt(int along) const;
    // The position a thumb dragged to start at this distance stands for.
    int PositionAt(int thumbStart) const;
};

// SB_LINEUP .. SB_PAGEDOWN for the arrows and page areas; -1 for the thumb
// and for no part, which send no code of their own at a press.
int ScrollCodeOf(ScrollBarPart part);

}  // namespace win16::user
