// What the USER layer asks of GDI: device contexts that draw into a display
// list, and what a brush stands for. A DC knows an origin, a clip rectangle
// and its display list, never a window.
#pragma once

#include "display_list.h"
#include "win16/types.h"

namespace win16::gdi {

// A display DC: drawing at logical (x, y) lands at origin + (x, y) in the
// list's coordinates, clipped to clip (list coordinates). 0 when no handle
// is left.
HDC OpenDisplayDC(DisplayList* list, POINT origin, const RECT& clip);
// A check box's or radio button's mark at (x, y), a text cell high, as
// text reads it: "[ ]", "[x]", "[-]" (indeterminate), "( )", "(o)".
void DrawMark(HDC hdc, int x, int y, const char* mark);

// A scroll bar control's face at rc (logical), drawn as the system draws
// every scroll bar.
void DrawScrollBar(HDC hdc, const RECT& rc, const ScrollBarPicture& bar);

// Frees a DC made by OpenDisplayDC; false when hdc is not one.
bool CloseDisplayDC(HDC hdc);
// Called before a display list goes away: DCs still drawing into it draw
// into nothing from then on.
void ForgetDisplayList(const DisplayList* list);

// The colour a brush paints; false for the null brush and for handles that
// are no brush. A value from 1 to COLOR_BTNHIGHLIGHT + 1 is a system colour
// brush, as Windows accepts for class backgrounds.
bool BrushColor(HBRUSH brush, COLORREF* color);

}  // namespace win16::gdi
