// Rectangle helpers, in 16-bit arithmetic.
#include <algorithm>

#include "windows.h"

// The right and bottom edges lie outside: in {0,0,10,10} the point (9,9) is a hit and (10,9) is
// not.
BOOL WINAPI PtInRect(const RECT FAR* rc, POINT pt)
{
    return rc && pt.x >= rc->left && pt.x < rc->right && pt.y >= rc->top && pt.y < rc->bottom;
}

void WINAPI SetRect(RECT FAR* rc, int left, int top, int right, int bottom)
{
    if (rc)
        *rc = RECT{(SHORT)left, (SHORT)top, (SHORT)right, (SHORT)bottom};
}

void WINAPI SetRectEmpty(RECT FAR* rc)
{
    if (rc)
        *rc = RECT{0, 0, 0, 0};
}

// Moves the sides together, so the size stays the same unless a sum leaves the 16-bit range and
// wraps.
void WINAPI OffsetRect(RECT FAR* rc, int dx, int dy)
{
    if (!rc)
        return;
    rc->left = (SHORT)(rc->left + dx);
    rc->right = (SHORT)(rc->right + dx);
    rc->top = (SHORT)(rc->top + dy);
    rc->bottom = (SHORT)(rc->bottom + dy);
}

// Each side moves by the full amount, so dx 2 widens by 4. Negative values shrink, and can cross
// the edges, which IsRectEmpty then reports as empty.
void WINAPI InflateRect(RECT FAR* rc, int dx, int dy)
{
    if (!rc)
        return;
    rc->left = (SHORT)(rc->left - dx);
    rc->right = (SHORT)(rc->right + dx);
    rc->top = (SHORT)(rc->top - dy);
    rc->bottom = (SHORT)(rc->bottom + dy);
}

BOOL WINAPI IsRectEmpty(const RECT FAR* rc) { return !rc || rc->left >= rc->right || rc->top >= rc->bottom; }

BOOL WINAPI IntersectRect(RECT FAR* out, const RECT FAR* a, const RECT FAR* b)
{
    if (!out || !a || !b)
        return FALSE;
    // Computed into a local first, so out may be the same rectangle as a or b.
    const RECT rc{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
                  std::min(a->bottom, b->bottom)};
    if (IsRectEmpty(&rc)) {
        *out = RECT{0, 0, 0, 0};
        return FALSE;
    }
    *out = rc;
    return TRUE;
}

BOOL WINAPI UnionRect(RECT FAR* out, const RECT FAR* a, const RECT FAR* b)
{
    if (!out || !a || !b)
        return FALSE;
    // An empty input is ignored, as its coordinates would otherwise stretch the result: {0,0,0,0}
    // with {5,5,9,9} gives {5,5,9,9}, not {0,0,9,9}.
    if (IsRectEmpty(a)) {
        *out = IsRectEmpty(b) ? RECT{0, 0, 0, 0} : *b;
    } else if (IsRectEmpty(b)) {
        *out = *a;
    } else {
        *out = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                    std::max(a->bottom, b->bottom)};
    }
    return !IsRectEmpty(out);
}

BOOL WINAPI EqualRect(const RECT FAR* a, const RECT FAR* b)
{
    return a && b && a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

void WINAPI CopyRect(RECT FAR* dst, const RECT FAR* src)
{
    if (dst && src)
        *dst = *src;
}
