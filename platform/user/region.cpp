/*
 * Keeps an area as a list of non-empty rectangles that do not overlap, and cuts, tests and moves
 * it. Construction and the cutting operations drop empty pieces, so an empty list means an empty
 * region. Cutting only ever splits or shrinks existing rectangles, which keeps them apart.
 */
#include "region.h"

#include <algorithm>

namespace win16::user {

namespace {

bool IsEmpty(const RECT& rc) { return rc.left >= rc.right || rc.top >= rc.bottom; }

// Gives crossed edges when the two do not meet, so callers test the result with IsEmpty.
RECT Intersection(const RECT& a, const RECT& b)
{
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

}  // namespace

Region::Region(const RECT& rc)
{
    if (!IsEmpty(rc))
        m_rects.push_back(rc);
}

bool Region::Intersects(const RECT& rc) const
{
    return std::any_of(m_rects.begin(), m_rects.end(), [&](const RECT& r) { return !IsEmpty(Intersection(r, rc)); });
}

RECT Region::Bounds() const
{
    if (m_rects.empty())
        return RECT{0, 0, 0, 0};
    // Starts from a real rectangle, since starting from zeros would pull the origin into the
    // bounds.
    RECT out = m_rects.front();
    for (const RECT& r : m_rects) {
        out.left = std::min(out.left, r.left);
        out.top = std::min(out.top, r.top);
        out.right = std::max(out.right, r.right);
        out.bottom = std::max(out.bottom, r.bottom);
    }
    return out;
}

Region Region::Intersected(const RECT& rc) const
{
    Region out;
    for (const RECT& r : m_rects)
        if (const RECT part = Intersection(r, rc); !IsEmpty(part))
            out.m_rects.push_back(part);
    return out;
}

void Region::Subtract(const RECT& rc)
{
    std::vector<RECT> kept;
    for (const RECT& r : m_rects) {
        const RECT cut = Intersection(r, rc);
        if (IsEmpty(cut)) {
            kept.push_back(r);
            continue;
        }
        // What is left of r: the bands above and below the cut, then its sides.
        const RECT pieces[] = {
            RECT{r.left, r.top, r.right, cut.top},
            RECT{r.left, cut.bottom, r.right, r.bottom},
            RECT{r.left, cut.top, cut.left, cut.bottom},
            RECT{cut.right, cut.top, r.right, cut.bottom},
        };
        // Cutting {2,3,5,6} from {0,0,10,10} leaves {0,0,10,3}, {0,6,10,10}, {0,3,2,6} and
        // {5,3,10,6}. A cut that touches an edge makes that piece empty, and it is dropped.
        for (const RECT& piece : pieces)
            if (!IsEmpty(piece))
                kept.push_back(piece);
    }
    m_rects = std::move(kept);
}

void Region::Subtract(const Region& other)
{
    for (const RECT& r : other.m_rects) {
        // Once nothing is left, further cuts cannot change the result.
        if (m_rects.empty())
            return;
        Subtract(r);
    }
}

void Region::Offset(int dx, int dy)
{
    for (RECT& r : m_rects)
        r = RECT{(SHORT)(r.left + dx), (SHORT)(r.top + dy), (SHORT)(r.right + dx), (SHORT)(r.bottom + dy)};
}

}  // namespace win16::user
