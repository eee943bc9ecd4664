// The one bar layout of window scroll bars and the scroll-bar control: parts
// along the bar, the thumb's place and the position a dragged thumb gives.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "user/scrollbar_layout.h"

using win16::user::ScrollBarLayout;
using win16::user::ScrollBarPart;
using Part = ScrollBarPart;

namespace {

// Each row builds one layout and probes both sides of its part boundaries. In the first row, 151
// less two arrows of 17 leaves a track of 117, and less the thumb of 17 a travel of 100. Position
// 50 of 0..100 puts the thumb at 17 + 50 = 67, so its last pixel is 83 and PageDown starts at 84.
TEST(ScrollBarLayout, PartsAlongBarsOfEveryShape)
{
    const struct {
        const char* what;
        int length, minPos, maxPos, pos;
        bool enabled;
        std::vector<std::pair<int, Part>> parts;  // distance along the bar, the part there
    } cases[] = {
        {"a long bar: arrows of 17, a thumb of 17 at the middle of its travel",
         151, 0, 100, 50, true,
         {{-1, Part::None}, {0, Part::LineUp}, {16, Part::LineUp}, {17, Part::PageUp}, {66, Part::PageUp},
          {67, Part::Thumb}, {83, Part::Thumb}, {84, Part::PageDown}, {133, Part::PageDown}, {134, Part::LineDown},
          {150, Part::LineDown}, {151, Part::None}}},
        {"a range below 0", 151, -100, 100, 0, true, {{66, Part::PageUp}, {67, Part::Thumb}, {84, Part::PageDown}}},
        {"a position outside the range draws the thumb at the range's end",
         151, 0, 100, 300, true, {{116, Part::PageUp}, {117, Part::Thumb}, {133, Part::Thumb}}},
        {"a short bar halves its arrows and has no track",
         20, 0, 100, 50, true, {{0, Part::LineUp}, {9, Part::LineUp}, {10, Part::LineDown}, {19, Part::LineDown}}},
        {"a track just long enough for the smallest thumb", 42, 0, 100, 100, true,
         {{16, Part::LineUp}, {17, Part::Thumb}, {24, Part::Thumb}, {25, Part::LineDown}}},
        {"a track too short for the thumb has no page areas", 40, 0, 100, 50, true,
         {{16, Part::LineUp}, {17, Part::None}, {22, Part::None}, {23, Part::LineDown}}},
        {"an empty range shows no thumb", 151, 5, 5, 5, true,
         {{16, Part::LineUp}, {17, Part::None}, {75, Part::None}, {134, Part::LineDown}}},
        {"a disabled bar shows no thumb", 151, 0, 100, 50, false, {{75, Part::None}, {150, Part::LineDown}}},
    };
    // In the short rows, 20 pixels split into two arrows of 10, 42 leave a track of 42 - 34 = 8
    // that the thumb fills from 17 to 24, and 40 leave only 6, which belong to no part.
    for (const auto& c : cases) {
        const ScrollBarLayout l = ScrollBarLayout::Of(c.length, c.minPos, c.maxPos, c.pos, c.enabled);
        for (const auto& [along, part] : c.parts)
            EXPECT_EQ(l.PartAt(along), part) << c.what << ", at " << along;
    }
}

// The inverse of the thumb's placing: the distance past the first arrow, scaled from the travel to
// the range. For length 172 the travel is 172 - 34 - 17 = 121, so a thumb at 77 has gone 60
// pixels, and 60 * 100 / 121 = 49.6 gives 50.
TEST(ScrollBarLayout, ADraggedThumbGivesTheNearestPositionInTheRange)
{
    const struct {
        int length, minPos, maxPos, thumbStart, pos;
    } cases[] = {
        {151, 0, 100, 17, 0},    {151, 0, 100, 67, 50},  {151, 0, 100, 117, 100},
        {151, 0, 100, 0, 0},     {151, 0, 100, 500, 100},  // held past either end
        {172, 0, 100, 77, 50},   // 60 of 121 pixels is 49.6: rounded, not cut
        {151, -100, 100, 67, 0}, {151, 0, 10, 22, 1},     // 5 of 100 pixels is half a step: up
        {42, 0, 100, 30, 0},     // a thumb with no travel stays at the start
    };
    for (const auto& c : cases) {
        // The layout is built at the range's minimum in every row, so the position expected has to
        // come from thumbStart.
        const ScrollBarLayout l = ScrollBarLayout::Of(c.length, c.minPos, c.maxPos, c.minPos, true);
        EXPECT_EQ(l.PositionAt(c.thumbStart), c.pos) << c.length << " long, thumb at " << c.thumbStart;
    }
}

TEST(ScrollBarLayout, ArrowsAndPageAreasSendTheirCodes)
{
    using win16::user::ScrollCodeOf;
    EXPECT_EQ(ScrollCodeOf(Part::LineUp), SB_LINEUP);
    EXPECT_EQ(ScrollCodeOf(Part::PageUp), SB_PAGEUP);
    EXPECT_EQ(ScrollCodeOf(Part::PageDown), SB_PAGEDOWN);
    EXPECT_EQ(ScrollCodeOf(Part::LineDown), SB_LINEDOWN);
    // -1 stands for no code, because 0 is already SB_LINEUP.
    EXPECT_EQ(ScrollCodeOf(Part::Thumb), -1);
    EXPECT_EQ(ScrollCodeOf(Part::None), -1);
}

}  // namespace
