// The recorder state: the library's globals. The library has one data segment
// for the whole system, so one state serves every task in whose context a hook
// procedure runs and the test driver's calls of the exports.
#pragma once

#include <windows.h>

#define KEY_LIST_CAPACITY 256

// Modifier bits, wherever modifiers are kept.
#define MODIFIER_SHIFT 0x0001
#define MODIFIER_CONTROL 0x0002
#define MODIFIER_BITS (MODIFIER_SHIFT | MODIFIER_CONTROL)

// Kinds of the pending mouse statement.
#define CLICK_KIND_CLICK 1
#define CLICK_KIND_DOUBLE 2

// States a window is in when a maximise or restore toggle is recorded.
#define TOGGLE_STATE_MINIMISED (-1)
#define TOGGLE_STATE_NORMAL 0
#define TOGGLE_STATE_MAXIMISED 1

extern HINSTANCE recorderInstance;
extern HHOOK getMsgHook;
extern HHOOK callWndHook;
extern WORD stopRequested;

extern HGLOBAL scriptHandle;
extern LONG scriptUsed;
extern LONG scriptSize;

extern HWND inputWindow;
extern SHORT keyList[KEY_LIST_CAPACITY];
extern WORD keyCount;
extern WORD modifiersDown;
extern WORD modifiersChanged;
extern HWND lastKeyWindow;
extern WORD lastKeyCode;
extern DWORD lastKeyData;

extern WORD pendingMouseMsg;
extern WORD clickKind;
extern WORD buttonHeld;
extern POINT mouseDownPoint;
extern POINT mouseUpPoint;
// A finished click whose modifiers changed before anything else came: the
// modifiers it was made with, and those that changed since (0 when none
// changed). A double-click may still continue it.
extern WORD clickModifiers;
extern WORD modifiersSinceClick;

extern HWND lastToggleWindow;
extern SHORT lastToggleState;

extern WORD pendingMenuId;
extern WORD menuActive;
