// What HOOKLIB logs: every call of its two system-wide hooks, and every
// message that a window procedure of the two-task program reports, in the
// order they happened in any task.
#pragma once

#define HOOKLOG_SIZE 4096

#define HL_GETMESSAGE 1  /* the WH_GETMESSAGE hook saw a retrieved message */
#define HL_CALLWNDPROC 2 /* the WH_CALLWNDPROC hook saw a sent message */
#define HL_WNDPROC 3     /* a window procedure reported a message */

typedef struct tagHOOKLOGENTRY {
    WORD wKind;
    HTASK hTask;      /* the task the call ran in */
    int nCode;        /* the hook code; 0 for a window procedure */
    WPARAM wHookParam; /* the hook's own wParam; 0 for a window procedure */
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
} HOOKLOGENTRY;

typedef struct tagHOOKLOG {
    int nEntries;
    int nDropped; /* calls that found the log full */
    HOOKLOGENTRY entries[HOOKLOG_SIZE];
} HOOKLOG;

typedef BOOL(WINAPI* INSTALLHOOKSPROC)(void);
typedef BOOL(WINAPI* REMOVEHOOKSPROC)(void);
typedef void(WINAPI* LOGMESSAGEPROC)(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
typedef HOOKLOG FAR*(WINAPI* GETHOOKLOGPROC)(void);
typedef void(WINAPI* CLEARHOOKLOGPROC)(void);
