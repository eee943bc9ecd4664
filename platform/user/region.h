// A set of screen pixels kept as disjoint rectangles: what of a window shows.
#pragma once

#include <vector>

#include "win16/types.h"

namespace win16::user {

class Region {
public:
    Region() = default;
    explicit Region(const RECT& rc);

    bool Empty() const { return m_rects.empty(); }
    bool Intersects(const RECT& rc) const;
    // The smallest rectangle that holds the region; empty for an empty region.
    RECT Bounds() const;
    Region Intersected(const RECT& rc) const;
    void Subtract(const RECT& rc);
    void Subtract(const Region& other);
    void Offset(int dx, int dy);

private:
    std::vector<RECT> m_rects;
};

}  // namespace win16::user
