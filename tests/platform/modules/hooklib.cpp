#include <windows.h>

#include "hooklib.h"

static HINSTANCE hInstLib;
static HHOOK hGetMsgHook;
static HHOOK hCallWndHook;
static HOOKLOG hookLog;

static void AddEntry(WORD wKind, int nCode, WPARAM wHookParam, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    HOOKLOGENTRY FAR* lpEntry;

    if (hookLog.nEntries >= HOOKLOG_SIZE) {
        hookLog.nDropped++;
        return;
    }
    lpEntry = &hookLog.entries[hookLog.nEntries++];
    lpEntry->wKind = wKind;
    lpEntry->hTask = GetCurrentTask();
    lpEntry->nCode = nCode;
    lpEntry->wHookParam = wHookParam;
    lpEntry->hwnd = hwnd;
    lpEntry->message = message;
    lpEntry->wParam = wParam;
    lpEntry->lParam = lParam;
}

extern "C" int WINAPI LibMain(HINSTANCE hInstance, WORD wDataSeg, WORD cbHeapSize, LPSTR lpszCmdLine)
{
    (void)wDataSeg;
    (void)cbHeapSize;
    (void)lpszCmdLine;
    hInstLib = hInstance;
    return 1;
}

extern "C" int WINAPI WEP(int nExitType)
{
    (void)nExitType;
    return 1;
}

extern "C" LRESULT CALLBACK HOOKGETMSGPROC(int nCode, WPARAM wParam, LPARAM lParam)
{
    MSG FAR* lpMsg = (MSG FAR*)lParam;

    if (nCode >= 0)
        AddEntry(HL_GETMESSAGE, nCode, wParam, lpMsg->hwnd, lpMsg->message, lpMsg->wParam, lpMsg->lParam);
    return CallNextHookEx(hGetMsgHook, nCode, wParam, lParam);
}

extern "C" LRESULT CALLBACK HOOKCALLWNDPROC(int nCode, WPARAM wParam, LPARAM lParam)
{
    CWPSTRUCT FAR* lpCwp = (CWPSTRUCT FAR*)lParam;

    if (nCode >= 0)
        AddEntry(HL_CALLWNDPROC, nCode, wParam, lpCwp->hwnd, lpCwp->message, lpCwp->wParam, lpCwp->lParam);
    return CallNextHookEx(hCallWndHook, nCode, wParam, lParam);
}

/* Installs both hooks for all tasks; the procedures are found by their
   ordinals, as a library that hooks the whole system does. */
extern "C" BOOL WINAPI INSTALLHOOKS(void)
{
    HOOKPROC lpfnGetMsg, lpfnCallWnd;

    if (hGetMsgHook || hCallWndHook)
        return FALSE;
    lpfnGetMsg = (HOOKPROC)(void (*)(void))GetProcAddress(hInstLib, MAKEINTRESOURCE(3));
    lpfnCallWnd = (HOOKPROC)(void (*)(void))GetProcAddress(hInstLib, MAKEINTRESOURCE(6));
    if (!lpfnGetMsg || !lpfnCallWnd)
        return FALSE;
    hGetMsgHook = SetWindowsHookEx(WH_GETMESSAGE, lpfnGetMsg, hInstLib, 0);
    hCallWndHook = SetWindowsHookEx(WH_CALLWNDPROC, lpfnCallWnd, hInstLib, 0);
    if (!hGetMsgHook || !hCallWndHook) {
        if (hGetMsgHook)
            UnhookWindowsHookEx(hGetMsgHook);
        if (hCallWndHook)
            UnhookWindowsHookEx(hCallWndHook);
        hGetMsgHook = hCallWndHook = 0;
        return FALSE;
    }
    return TRUE;
}

extern "C" BOOL WINAPI REMOVEHOOKS(void)
{
    BOOL bRemoved;

    if (!hGetMsgHook)
        return FALSE;
    bRemoved = UnhookWindowsHookEx(hGetMsgHook);
    bRemoved = UnhookWindowsHookEx(hCallWndHook) && bRemoved;
    hGetMsgHook = hCallWndHook = 0;
    return bRemoved;
}

/* A window procedure of either task reports a message it received. */
extern "C" void WINAPI LOGMESSAGE(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    AddEntry(HL_WNDPROC, 0, 0, hwnd, message, wParam, lParam);
}

extern "C" HOOKLOG FAR* WINAPI GETHOOKLOG(void)
{
    return &hookLog;
}

extern "C" void WINAPI CLEARHOOKLOG(void)
{
    hookLog.nEntries = 0;
    hookLog.nDropped = 0;
}
