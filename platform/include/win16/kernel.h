// KERNEL: global memory, atoms, strings, modules, resources, tasks, profile files.
#pragma once

#include "win16/types.h"

// ---- Global memory ----
#define GMEM_FIXED 0x0000
// These are bits to combine. GMEM_FIXED is 0 and cannot be tested for with a mask: a block is
// fixed when this bit is absent.
#define GMEM_MOVEABLE 0x0002
#define GMEM_NOCOMPACT 0x0010
#define GMEM_NODISCARD 0x0020
#define GMEM_ZEROINIT 0x0040
#define GMEM_MODIFY 0x0080
#define GMEM_DISCARDABLE 0x0100
#define GMEM_NOT_BANKED 0x1000
#define GMEM_SHARE 0x2000
// The same bit as GMEM_SHARE; it makes the block belong to a module rather than to the allocating
// task.
#define GMEM_DDESHARE 0x2000
// Shares its value with GMEM_DISCARDED, so the bit means one thing passed in and another in a
// GlobalFlags result.
#define GMEM_NOTIFY 0x4000
#define GMEM_LOWER GMEM_NOT_BANKED
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)
// GlobalFlags results
#define GMEM_DISCARDED 0x4000
// Masks the lock count out of the low byte of a GlobalFlags result.
#define GMEM_LOCKCOUNT 0x00FF

HGLOBAL WINAPI GlobalAlloc(UINT flags, DWORD cb);
HGLOBAL WINAPI GlobalReAlloc(HGLOBAL h, DWORD cb, UINT flags);
// Returns 0 on success and the handle itself on failure.
HGLOBAL WINAPI GlobalFree(HGLOBAL h);
void FAR* WINAPI GlobalLock(HGLOBAL h);
// Each GlobalLock needs one matching call here, since locks are counted.
BOOL WINAPI GlobalUnlock(HGLOBAL h);
// May exceed the size asked for, so it does not tell how much of the block a program filled.
DWORD WINAPI GlobalSize(HGLOBAL h);
UINT WINAPI GlobalFlags(HGLOBAL h);
DWORD WINAPI GlobalHandle(UINT selector);
// The count is a long because UINT has 16 bits here and could not express copies of 64 KB or more.
void WINAPI hmemcpy(void _huge* dst, const void _huge* src, long cb);


// Local heap: only the start-up of a library's heap is modelled.
BOOL WINAPI LocalInit(UINT segment, UINT start, UINT end);

// ---- Atoms ----
#define MAKEINTATOM(i) ((LPCSTR)(std::uintptr_t)((WORD)(i)))
// Adding a name that is already present, compared without regard to case, raises its reference
// count; GlobalDeleteAtom takes one reference away.
ATOM WINAPI GlobalAddAtom(LPCSTR name);
ATOM WINAPI GlobalFindAtom(LPCSTR name);
ATOM WINAPI GlobalDeleteAtom(ATOM atom);
UINT WINAPI GlobalGetAtomName(ATOM atom, LPSTR buffer, int cb);

// ---- Strings ----
LPSTR WINAPI AnsiUpper(LPSTR s);
LPSTR WINAPI AnsiLower(LPSTR s);
UINT WINAPI AnsiUpperBuff(LPSTR s, UINT cb);
UINT WINAPI AnsiLowerBuff(LPSTR s, UINT cb);
LPSTR WINAPI AnsiNext(LPCSTR s);
LPSTR WINAPI AnsiPrev(LPCSTR start, LPCSTR s);
BOOL WINAPI IsCharAlpha(char c);
BOOL WINAPI IsCharAlphaNumeric(char c);
BOOL WINAPI IsCharUpper(char c);
BOOL WINAPI IsCharLower(char c);
int WINAPI lstrlen(LPCSTR s);
LPSTR WINAPI lstrcpy(LPSTR dst, LPCSTR src);
// The count includes the terminating NUL, so at most cch - 1 characters are copied.
LPSTR WINAPI lstrcpyn(LPSTR dst, LPCSTR src, int cch);
LPSTR WINAPI lstrcat(LPSTR dst, LPCSTR src);
int WINAPI lstrcmp(LPCSTR a, LPCSTR b);
int WINAPI lstrcmpi(LPCSTR a, LPCSTR b);

// ---- Modules ----
#define MAKEINTRESOURCE(i) ((LPCSTR)(std::uintptr_t)((WORD)(i)))
// Tells an integer id from a name pointer by its value. MAKEINTRESOURCE casts through WORD, so its
// results always fall below 0x10000.
#define IS_INTRESOURCE(p) (((std::uintptr_t)(p)) < 0x10000)
// LoadLibrary returns a value below 32 on failure, as Windows 3.1 does.
#define HINSTANCE_ERROR ((HINSTANCE)32)
// Test the result against HINSTANCE_ERROR rather than for zero, because error codes such as 2 are
// nonzero.
HINSTANCE WINAPI LoadLibrary(LPCSTR name);
void WINAPI FreeLibrary(HINSTANCE h);
FARPROC WINAPI GetProcAddress(HINSTANCE h, LPCSTR name);
HMODULE WINAPI GetModuleHandle(LPCSTR name);
int WINAPI GetModuleFileName(HINSTANCE h, LPSTR buffer, int cb);
int WINAPI GetModuleUsage(HINSTANCE h);
UINT WINAPI WinExec(LPCSTR cmdLine, UINT show);
// The argument of a library's WEP.
#define WEP_FREE_DLL 0
#define WEP_SYSTEM_EXIT 1

// ---- Resources ----
#define RT_CURSOR MAKEINTRESOURCE(1)
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_FONTDIR MAKEINTRESOURCE(7)
#define RT_FONT MAKEINTRESOURCE(8)
#define RT_ACCELERATOR MAKEINTRESOURCE(9)
#define RT_RCDATA MAKEINTRESOURCE(10)
// A group type is its single type plus 11: cursor 1 gives 12 and icon 3 gives 14.
#define RT_GROUP_CURSOR MAKEINTRESOURCE(12)
#define RT_GROUP_ICON MAKEINTRESOURCE(14)
#define RT_VERSION MAKEINTRESOURCE(16)
// The first step towards a resource's bytes: the HRSRC goes to LoadResource, and the HGLOBAL that
// returns goes to LockResource.
HRSRC WINAPI FindResource(HINSTANCE h, LPCSTR name, LPCSTR type);
HGLOBAL WINAPI LoadResource(HINSTANCE h, HRSRC res);
void FAR* WINAPI LockResource(HGLOBAL h);
BOOL WINAPI FreeResource(HGLOBAL h);
// Takes the HRSRC from FindResource, not the loaded handle.
DWORD WINAPI SizeofResource(HINSTANCE h, HRSRC res);
int WINAPI LoadString(HINSTANCE h, UINT id, LPSTR buffer, int cb);

// ---- Tasks ----
HTASK WINAPI GetCurrentTask(void);
BOOL WINAPI Yield(void);
BOOL WINAPI IsTask(HTASK task);
void WINAPI FatalExit(int code);

// ---- Profile files ----
int WINAPI GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR def, LPSTR buffer, int cb, LPCSTR file);
// The result is an unsigned 16-bit value, so a default of -1 comes back as 65535.
UINT WINAPI GetPrivateProfileInt(LPCSTR section, LPCSTR key, int def, LPCSTR file);
BOOL WINAPI WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file);
int WINAPI GetProfileString(LPCSTR section, LPCSTR key, LPCSTR def, LPSTR buffer, int cb);
UINT WINAPI GetProfileInt(LPCSTR section, LPCSTR key, int def);
BOOL WINAPI WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value);

// ---- Time ----
DWORD WINAPI GetTickCount(void);
DWORD WINAPI GetCurrentTime(void);
