#include <windows.h>

#include "hooklib.h"
#include "peerapp.h"

static HWND hwndMain;
static UINT wmPeerCommand;
static LOGMESSAGEPROC lpfnLogMessage;

extern "C" LRESULT CALLBACK PEERWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (lpfnLogMessage)
        lpfnLogMessage(hwnd, message, wParam, lParam);
    if (message == wmPeerCommand) {
        switch (wParam) {
        case PC_TASK:
            return (LRESULT)GetCurrentTask();
        case PC_CALLBACK:
            return SendMessage((HWND)lParam, PM_CALLBACK, 7, 0) + 1;
        case PC_INSEND:
            return InSendMessage();
        }
        return 0;
    }
    switch (message) {
    case PM_PING:
        return 0;
    case PM_PINGBACK:
        PostMessage((HWND)lParam, PM_PONG, wParam * 10, 0);
        return 0;
    case WM_DESTROY:
        if (hwnd == hwndMain)
            PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

extern "C" int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    HINSTANCE hHookLib;
    WNDCLASS wc;
    MSG msg;

    (void)lpszCmdLine;
    hHookLib = LoadLibrary("HOOKLIB");
    if (hHookLib < HINSTANCE_ERROR)
        return 1;
    lpfnLogMessage = (LOGMESSAGEPROC)(void (*)(void))GetProcAddress(hHookLib, "LOGMESSAGE");
    wmPeerCommand = RegisterWindowMessage(PEER_COMMAND_MESSAGE);

    if (!hPrevInstance) {
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = PEERWNDPROC;
        wc.cbClsExtra = 0;
        wc.cbWndExtra = 0;
        wc.hInstance = hInstance;
        wc.hIcon = LoadIcon(0, IDI_APPLICATION);
        wc.hCursor = LoadCursor(0, IDC_ARROW);
        wc.hbrBackground = COLOR_WINDOW + 1;
        wc.lpszMenuName = NULL;
        wc.lpszClassName = PEER_CLASS;
        if (!RegisterClass(&wc)) {
            FreeLibrary(hHookLib);
            return 1;
        }
    }

    hwndMain = CreateWindow(PEER_CLASS, PEER_MAIN_CAPTION, WS_OVERLAPPEDWINDOW, 200, 100, 300, 200, 0, 0, hInstance,
                            NULL);
    /* A tool window owned by the main window, hidden until asked for. */
    CreateWindow(PEER_CLASS, PEER_TOOL_CAPTION, WS_POPUP | WS_CAPTION | WS_SYSMENU, 220, 320, 160, 80, hwndMain, 0,
                 hInstance, NULL);
    ShowWindow(hwndMain, nCmdShow);
    UpdateWindow(hwndMain);

    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    FreeLibrary(hHookLib);
    return (int)msg.wParam;
}
