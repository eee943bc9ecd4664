#include <windows.h>

#include <string.h>

#include "testapp.h"

static TestAppInfo appInfo;
static int keepRunning = 1;

/* Records the task that runs the program's static constructors. */
static struct ConstructionNote {
    ConstructionNote() { appInfo.constructedIn = GetCurrentTask(); }
} constructionNote;

extern "C" int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    int i;

    appInfo.ranIn = GetCurrentTask();
    appInfo.instance = hInstance;
    appInfo.previous = hPrevInstance;
    appInfo.show = nCmdShow;
    for (i = 0; lpszCmdLine[i] && i < (int)sizeof(appInfo.commandLine) - 1; i++)
        appInfo.commandLine[i] = lpszCmdLine[i];
    appInfo.commandLine[i] = '\0';
    appInfo.running = 1;
    while (keepRunning)
        Yield();
    appInfo.running = 0;
    return 0;
}

extern "C" TestAppInfo FAR* WINAPI APPINFO(void)
{
    return &appInfo;
}

extern "C" void WINAPI STOPAPP(void)
{
    keepRunning = 0;
}

static LRESULT CALLBACK GlobalClassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(hwnd, message, wParam, lParam);
}

/* Registers "TestAppGlobal", a class for every program, whose procedure lies
   in this copy's code. */
extern "C" ATOM WINAPI REGISTERGLOBAL(void)
{
    WNDCLASS wc;
    memset(&wc, 0, sizeof wc);
    wc.style = CS_GLOBALCLASS;
    wc.lpfnWndProc = GlobalClassProc;
    wc.hInstance = appInfo.instance;
    wc.lpszClassName = "TestAppGlobal";
    return RegisterClass(&wc);
}
