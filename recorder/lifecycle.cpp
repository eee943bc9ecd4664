// The exports: start and stop of a recording, and the two hook procedures
// that pass every message on and dispatch the ones the recorder records.
#include "tolvexdll.h"

#include "keyboard.h"
#include "menu.h"
#include "mouse.h"
#include "recorder_state.h"
#include "scroll.h"
#include "statement_output.h"
#include "window_management.h"

extern "C" int PASCAL LibMain(HINSTANCE hInstance, WORD dataSegment, WORD heapSize, LPSTR cmdLine)
{
    (void)dataSegment;
    (void)heapSize;
    (void)cmdLine;
    recorderInstance = hInstance;
    return 1;
}

static void RemoveHooks(void)
{
    UnhookWindowsHookEx(getMsgHook);
    getMsgHook = 0;
    UnhookWindowsHookEx(callWndHook);
    callWndHook = 0;
}

// Unloaded while recording: the hooks must not outlive the code they call,
// and the text that nobody can take any more is freed.
extern "C" int FAR PASCAL WEP(int exitType)
{
    (void)exitType;
    if (getMsgHook) {
        RemoveHooks();
        GlobalFree(scriptHandle);
        scriptHandle = 0;
    }
    return 1;
}

static HHOOK InstallOwnHook(int idHook, WORD ordinal)
{
    FARPROC proc = GetProcAddress(recorderInstance, MAKEINTRESOURCE(ordinal));

    if (!proc)
        return 0;
    return SetWindowsHookEx(idHook, (HOOKPROC)(void (*)(void))proc, recorderInstance, 0);
}

extern "C" int FAR PASCAL DORECORD(void)
{
    if (getMsgHook)
        return RECORD_ALREADY_RUNNING;
    getMsgHook = InstallOwnHook(WH_GETMESSAGE, ORDINAL_TOLVEXGETMSGPROC);
    if (!getMsgHook)
        return RECORD_FAILED;
    callWndHook = InstallOwnHook(WH_CALLWNDPROC, ORDINAL_TOLVEXSENDMSGPROC);
    if (!callWndHook) {
        UnhookWindowsHookEx(getMsgHook);
        getMsgHook = 0;
        return RECORD_FAILED;
    }

    // The block is allocated in the caller's task, which owns it.
    scriptUsed = 0;
    scriptSize = SCRIPT_INITIAL_SIZE;
    scriptHandle = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, SCRIPT_INITIAL_SIZE);
    if (!scriptHandle) {
        RemoveHooks();
        return RECORD_FAILED;
    }

    lastKeyData = 0;
    pendingMouseMsg = 0;
    modifiersSinceClick = 0;
    inputWindow = 0;
    lastKeyWindow = 0;
    lastKeyCode = 0;
    pendingMenuId = 0;
    lastToggleWindow = 0;
    stopRequested = 0;
    buttonHeld = 0;
    keyCount = 0;
    modifiersDown = 0;
    modifiersChanged = 0;
    menuActive = 0;
    return RECORD_STARTED;
}

extern "C" int FAR PASCAL HASDONE(void)
{
    return stopRequested;
}

// Without a running recording there is nothing to hand over: the block of
// the last recording is the caller's already.
extern "C" HGLOBAL FAR PASCAL UNDORECORD(void)
{
    HGLOBAL script, resized;

    if (!getMsgHook)
        return 0;
    FlushTyping();
    FlushMouse();
    RemoveHooks();

    // The text's length is the block's requested size.
    script = scriptHandle;
    scriptHandle = 0;
    resized = GlobalReAlloc(script, (DWORD)scriptUsed, 0);
    return resized ? resized : script;
}

// Every message passes here; most lie outside the span of those recorded.
static BOOL IsRecordedInput(UINT message)
{
    if (message < WM_KEYFIRST || message > WM_MBUTTONDBLCLK)
        return FALSE;
    return message <= WM_KEYLAST || message >= WM_LBUTTONDOWN || message == WM_COMMAND;
}

extern "C" LRESULT CALLBACK TOLVEXGETMSGPROC(int code, WPARAM wParam, LPARAM lParam)
{
    LPMSG msg = (LPMSG)lParam;

    CallNextHookEx(getMsgHook, code, wParam, lParam);
    if (!msg || !IsRecordedInput(msg->message))
        return 0;

    if (IsStopKey(msg->message, msg->wParam)) {
        // The application gets a null message instead of the stop key.
        msg->message = WM_NULL;
        stopRequested = 1;
        return 0;
    }
    switch (msg->message) {
    case WM_COMMAND:
        CompleteMenuCommand(msg->hwnd, msg->wParam, msg->lParam);
        break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        RecordKeyDown(msg->hwnd, msg->wParam, (DWORD)msg->lParam);
        break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        RecordKeyUp(msg->wParam);
        break;
    default:
        if (msg->message >= WM_LBUTTONDOWN)
            RecordMouseButton(msg->hwnd, msg->message, msg->lParam);
        break;
    }
    return 0;
}

extern "C" LRESULT CALLBACK TOLVEXSENDMSGPROC(int code, WPARAM wParam, LPARAM lParam)
{
    LPCWPSTRUCT sent = (LPCWPSTRUCT)lParam;

    CallNextHookEx(callWndHook, code, wParam, lParam);
    if (!sent)
        return 0;

    switch (sent->message) {
    case WM_CLOSE:
        RecordClose(sent->hwnd);
        break;
    case WM_WINDOWPOSCHANGED:
        RecordWindowPosChanged((const WINDOWPOS FAR*)sent->lParam);
        break;
    case WM_COMMAND:
        CompleteMenuCommand(sent->hwnd, sent->wParam, sent->lParam);
        break;
    case WM_SYSCOMMAND:
        RecordSysCommand(sent->hwnd, sent->wParam);
        break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        RecordScroll(sent->hwnd, sent->message, sent->wParam, sent->lParam);
        break;
    case WM_INITMENU:
        TrackInitMenu();
        break;
    case WM_INITMENUPOPUP:
        TrackInitMenuPopup();
        break;
    case WM_MENUSELECT:
        TrackMenuSelect(sent->wParam, sent->lParam);
        break;
    default:
        break;
    }
    return 0;
}
