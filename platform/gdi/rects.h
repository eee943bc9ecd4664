// Rectangle arithmetic the drawing code shares; an intersection that is
// empty keeps its corners (test it with IsEmpty).
#pragma once

#include <algorithm>

#include "win16/types.h"

namespace win16 {

inline RECT Offset(const RECT& rc, POINT by)
{
    return RECT{(SHORT)(rc.left + by.x), (SHORT)(rc.top + by.y), (SHORT)(rc.right + by.x), (SHORT)(rc.bottom + by.y)};
}

inline RECT Intersect(const RECT& a, const RECT& b)
{
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

inline bool IsEmpty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

inline RECT Inset(const RECT& r, int by)
{
    return RECT{(SHORT)(r.left + by), (SHORT)(r.top + by), (SHORT)(r.right - by), (SHORT)(r.bottom - by)};
}

}  // namespace win16
