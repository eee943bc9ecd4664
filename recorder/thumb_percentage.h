// The thumb percentage a thumb statement holds, in the recorder's 16-bit
// arithmetic. Header-only, so that the player reads a position as the
// recorder writes it with the very same code.
#pragma once

#include <windows.h>

// The thumb position pos of the range min to max as a whole percentage:
// the offset taken unsigned, divided by the signed span (an empty range
// leaves it undivided), truncated to 16 bits.
inline int ThumbPercentage(int pos, int minPos, int maxPos)
{
    SHORT low = (SHORT)minPos;
    SHORT high = (SHORT)maxPos;
    WORD offset = (WORD)(pos - low);
    double ratio = (double)offset;

    if (low != high)
        ratio = ratio / (double)(SHORT)(high - low);
    return (SHORT)(WORD)(LONG)(ratio * 100.0);
}
