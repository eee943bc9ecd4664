// Basic types of the Windows 3.1 API, in the widths that 16-bit code sees.
// Far pointers are native pointers; handles and WPARAM are 16-bit; LPARAM and
// LRESULT are pointer-wide so that a far pointer fits, and what Windows packs
// into 32 bits is read from their low 32 bits.
#pragma once

#include <cstddef>
#include <cstdint>

#define FAR
#define NEAR
#define PASCAL
#define CDECL
#define WINAPI
#define CALLBACK
#define EXPORT
#define _far
#define _near
#define _pascal
#define _huge
#define huge
#define VOID void
#define CONST const

#ifndef NULL
#define NULL 0
#endif
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

typedef std::uint8_t BYTE;
typedef std::uint16_t WORD;
typedef std::uint16_t UINT;
typedef std::uint32_t DWORD;
typedef std::int32_t LONG;
typedef int BOOL;
typedef char CHAR;
typedef std::int16_t SHORT;

typedef std::intptr_t LPARAM;
typedef std::intptr_t LRESULT;
// What Windows passes as a DWORD that may hold a far pointer (WinHelp's data).
typedef std::uintptr_t ULONG_PTR;
typedef WORD WPARAM;

typedef char FAR* LPSTR;
typedef const char FAR* LPCSTR;
typedef char NEAR* PSTR;
typedef BYTE FAR* LPBYTE;
typedef WORD FAR* LPWORD;
typedef DWORD FAR* LPDWORD;
typedef LONG FAR* LPLONG;
typedef int FAR* LPINT;
typedef void FAR* LPVOID;
typedef const void FAR* LPCVOID;
typedef BOOL FAR* LPBOOL;

typedef WORD HANDLE;
typedef HANDLE HGLOBAL;
typedef HANDLE HLOCAL;
typedef HANDLE HINSTANCE;
typedef HANDLE HMODULE;
typedef HANDLE HTASK;
typedef HANDLE HWND;
typedef HANDLE HMENU;
typedef HANDLE HACCEL;
typedef HANDLE HRSRC;
typedef HANDLE HDC;
typedef HANDLE HGDIOBJ;
typedef HANDLE HBRUSH;
typedef HANDLE HPEN;
typedef HANDLE HFONT;
typedef HANDLE HBITMAP;
typedef HANDLE HRGN;
typedef HANDLE HPALETTE;
typedef HANDLE HICON;
typedef HANDLE HCURSOR;
typedef HANDLE HFILE;
typedef HANDLE GLOBALHANDLE;
typedef HANDLE LOCALHANDLE;
typedef WORD ATOM;
typedef DWORD HHOOK;
typedef DWORD COLORREF;

typedef int(CALLBACK* FARPROC)();
typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef BOOL(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);
typedef LRESULT(CALLBACK* HOOKPROC)(int code, WPARAM wParam, LPARAM lParam);
typedef void(CALLBACK* TIMERPROC)(HWND, UINT, UINT, DWORD);

#define LOBYTE(w) ((BYTE)((WORD)(w) & 0xFF))
#define HIBYTE(w) ((BYTE)(((WORD)(w) >> 8) & 0xFF))
#define LOWORD(l) ((WORD)((DWORD)(l) & 0xFFFF))
#define HIWORD(l) ((WORD)(((DWORD)(l) >> 16) & 0xFFFF))
#define MAKEWORD(lo, hi) ((WORD)(((BYTE)(lo)) | (((WORD)((BYTE)(hi))) << 8)))
#define MAKELONG(lo, hi) ((LONG)(((WORD)(lo)) | (((DWORD)((WORD)(hi))) << 16)))
#define MAKELPARAM(lo, hi) ((LPARAM)(DWORD)MAKELONG(lo, hi))
#define MAKELRESULT(lo, hi) ((LRESULT)(DWORD)MAKELONG(lo, hi))
#define MAKEPOINT(l) MakePointFromLong((DWORD)(l))

typedef struct tagPOINT {
    SHORT x;
    SHORT y;
} POINT, FAR* LPPOINT, NEAR* PPOINT;

typedef struct tagRECT {
    SHORT left;
    SHORT top;
    SHORT right;
    SHORT bottom;
} RECT, FAR* LPRECT, NEAR* PRECT;
typedef const RECT FAR* LPCRECT;

typedef struct tagSIZE {
    SHORT cx;
    SHORT cy;
} SIZE, FAR* LPSIZE;

// A point packed into 32 bits as Windows packs it: x in the low word, y in the high.
inline POINT MakePointFromLong(DWORD l)
{
    POINT pt;
    pt.x = (SHORT)LOWORD(l);
    pt.y = (SHORT)HIWORD(l);
    return pt;
}
