// GDI: device contexts drawing into per-window display lists.
#pragma once

#include "win16/types.h"

// Declares the drawing interface, in which a program selects colours, pens and brushes into a
// device context and then draws through its HDC. Colours travel as one COLORREF with red in the
// low byte, so RGB(1, 2, 3) is 0x030201. The BYTE casts keep an oversized component from spilling
// into its neighbour.
#define RGB(r, g, b) ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(rgb) ((BYTE)(rgb))
// The WORD cast drops blue before the shift, leaving green alone in the low byte.
#define GetGValue(rgb) ((BYTE)(((WORD)(rgb)) >> 8))
#define GetBValue(rgb) ((BYTE)((rgb) >> 16))

#define TRANSPARENT 1
#define OPAQUE 2

// Stock brushes, pens and fonts share one numbering, because GetStockObject takes a single index
// for them all.
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
// Pen styles are for CreatePen and number separately from the stock objects, so PS_NULL and
// NULL_BRUSH are both 5.
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_NULL 5
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define DEFAULT_PALETTE 15
#define SYSTEM_FIXED_FONT 16

typedef struct tagTEXTMETRIC {
    SHORT tmHeight;
    SHORT tmAscent;
    SHORT tmDescent;
    SHORT tmInternalLeading;
    SHORT tmExternalLeading;
    SHORT tmAveCharWidth;
    SHORT tmMaxCharWidth;
    SHORT tmWeight;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
    SHORT tmOverhang;
    SHORT tmDigitizedAspectX;
    SHORT tmDigitizedAspectY;
} TEXTMETRIC, FAR* LPTEXTMETRIC;

BOOL WINAPI TextOut(HDC hdc, int x, int y, LPCSTR text, int count);
// Packs the width into the low word and the height into the high word.
DWORD WINAPI GetTextExtent(HDC hdc, LPCSTR text, int count);
BOOL WINAPI GetTextMetrics(HDC hdc, TEXTMETRIC FAR* tm);
COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color);
COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color);
int WINAPI SetBkMode(HDC hdc, int mode);
HGDIOBJ WINAPI GetStockObject(int index);
// Returns the object that was selected before, which callers keep so they can put it back before
// deleting their own.
HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ obj);
BOOL WINAPI DeleteObject(HGDIOBJ obj);
HBRUSH WINAPI CreateSolidBrush(COLORREF color);
HPEN WINAPI CreatePen(int style, int width, COLORREF color);
BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom);
DWORD WINAPI MoveTo(HDC hdc, int x, int y);
BOOL WINAPI LineTo(HDC hdc, int x, int y);
int WINAPI SaveDC(HDC hdc);
// Takes the value that SaveDC returned.
BOOL WINAPI RestoreDC(HDC hdc, int saved);
DWORD WINAPI SetViewportOrg(HDC hdc, int x, int y);
DWORD WINAPI GetViewportOrg(HDC hdc);
int WINAPI IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);
int WINAPI GetClipBox(HDC hdc, RECT FAR* rc);
int WINAPI GetDeviceCaps(HDC hdc, int index);
// Indexes for GetDeviceCaps, not sizes themselves.
#define HORZRES 8
#define VERTRES 10
#define LOGPIXELSX 88
#define LOGPIXELSY 90
