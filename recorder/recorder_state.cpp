// The recorder state, zero when the library is loaded.
#include "recorder_state.h"

HINSTANCE recorderInstance;
HHOOK getMsgHook;
HHOOK callWndHook;
WORD stopRequested;

HGLOBAL scriptHandle;
LONG scriptUsed;
LONG scriptSize;

HWND inputWindow;
SHORT keyList[KEY_LIST_CAPACITY];
WORD keyCount;
WORD modifiersDown;
WORD modifiersChanged;
HWND lastKeyWindow;
WORD lastKeyCode;
DWORD lastKeyData;

WORD pendingMouseMsg;
WORD clickKind;
WORD buttonHeld;
POINT mouseDownPoint;
POINT mouseUpPoint;
WORD clickModifiers;
WORD modifiersSinceClick;

HWND lastToggleWindow;
SHORT lastToggleState;

WORD pendingMenuId;
WORD menuActive;
