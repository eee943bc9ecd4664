// USER: windows, classes, messages, hooks, properties, input, menus, dialogs,
// controls, scroll bars, help.
#pragma once

#include "win16/types.h"

// ---- Messages ----
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
// Creation runs WM_NCCREATE, then WM_CREATE, both with a CREATESTRUCT through lParam. FALSE from
// the first or -1 from the second abandons the window, and CreateWindow then returns null.
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETREDRAW 0x000B
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
#define WM_PAINT 0x000F
// WM_CLOSE is a request: DefWindowProc answers it with DestroyWindow, so a window procedure can
// ask the user first and swallow it. WM_DESTROY comes once destruction is under way and can't be
// refused.
#define WM_CLOSE 0x0010
#define WM_QUERYENDSESSION 0x0011
// Marks the end of a message loop instead of being handled by a window: PostQuitMessage raises it,
// and GetMessage returns FALSE when it takes it, with the exit code in wParam.
#define WM_QUIT 0x0012
#define WM_QUERYOPEN 0x0013
#define WM_ERASEBKGND 0x0014
#define WM_SYSCOLORCHANGE 0x0015
#define WM_ENDSESSION 0x0016
#define WM_SHOWWINDOW 0x0018
#define WM_CTLCOLOR 0x0019
// These name the kind of control asking for its colours. WM_CTLCOLOR carries the kind in lParam's
// high word and the control's window in the low word; the answer is the background brush.
#define CTLCOLOR_MSGBOX 0
#define CTLCOLOR_EDIT 1
#define CTLCOLOR_LISTBOX 2
#define CTLCOLOR_BTN 3
#define CTLCOLOR_DLG 4
#define CTLCOLOR_SCROLLBAR 5
#define CTLCOLOR_STATIC 6
#define WM_WININICHANGE 0x001A
#define WM_ACTIVATEAPP 0x001C
#define WM_CANCELMODE 0x001F
#define WM_SETCURSOR 0x0020
#define WM_MOUSEACTIVATE 0x0021
#define WM_CHILDACTIVATE 0x0022
#define WM_QUEUESYNC 0x0023
#define WM_GETMINMAXINFO 0x0024
#define WM_PAINTICON 0x0026
#define WM_ICONERASEBKGND 0x0027
#define WM_NEXTDLGCTL 0x0028
#define WM_DRAWITEM 0x002B
#define WM_MEASUREITEM 0x002C
#define WM_DELETEITEM 0x002D
#define WM_VKEYTOITEM 0x002E
#define WM_CHARTOITEM 0x002F
#define WM_SETFONT 0x0030
#define WM_GETFONT 0x0031
#define WM_QUERYDRAGICON 0x0037
#define WM_COMPAREITEM 0x0039
#define WM_WINDOWPOSCHANGING 0x0046
#define WM_WINDOWPOSCHANGED 0x0047
// The window's own bookkeeping brackets the client messages: WM_NCCREATE precedes WM_CREATE and
// WM_NCDESTROY follows WM_DESTROY, so per-window data that later messages still use is best
// released at WM_NCDESTROY.
#define WM_NCCREATE 0x0081
#define WM_NCDESTROY 0x0082
#define WM_NCCALCSIZE 0x0083
#define WM_NCHITTEST 0x0084
#define WM_NCPAINT 0x0085
#define WM_NCACTIVATE 0x0086
#define WM_GETDLGCODE 0x0087
// The non-client mouse messages run in the same order as the client ones, 0x160 lower:
// WM_LBUTTONDOWN 0x0201 less 0x160 is WM_NCLBUTTONDOWN 0x00A1. Their wParam holds the hit-test
// code, not MK_ flags, and their point is in screen coordinates.
#define WM_NCMOUSEMOVE 0x00A0
#define WM_NCLBUTTONDOWN 0x00A1
#define WM_NCLBUTTONUP 0x00A2
#define WM_NCLBUTTONDBLCLK 0x00A3
#define WM_NCRBUTTONDOWN 0x00A4
#define WM_NCRBUTTONUP 0x00A5
#define WM_NCRBUTTONDBLCLK 0x00A6
#define WM_NCMBUTTONDOWN 0x00A7
#define WM_NCMBUTTONUP 0x00A8
#define WM_NCMBUTTONDBLCLK 0x00A9
// First and last values bound a filter range for GetMessage and PeekMessage, so WM_KEYFIRST equals
// a real message, WM_KEYDOWN. A key message numbered outside 0x0100 to 0x0108 would be missed by
// such a filter.
#define WM_KEYFIRST 0x0100
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_DEADCHAR 0x0103
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_SYSDEADCHAR 0x0107
#define WM_KEYLAST 0x0108
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_TIMER 0x0113
#define WM_HSCROLL 0x0114
#define WM_VSCROLL 0x0115
#define WM_INITMENU 0x0116
#define WM_INITMENUPOPUP 0x0117
#define WM_MENUSELECT 0x011F
#define WM_MENUCHAR 0x0120
#define WM_ENTERIDLE 0x0121
// Same use as WM_KEYFIRST: 0x0200 to 0x0209 takes in the client-area mouse messages, while the
// WM_NC mouse messages at 0x00A0 lie outside and need a range of their own.
#define WM_MOUSEFIRST 0x0200
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MBUTTONDBLCLK 0x0209
#define WM_MOUSELAST 0x0209
#define WM_PARENTNOTIFY 0x0210
#define WM_MDICREATE 0x0220
#define WM_MDIDESTROY 0x0221
#define WM_MDIACTIVATE 0x0222
#define WM_MDIRESTORE 0x0223
#define WM_MDINEXT 0x0224
#define WM_MDIMAXIMIZE 0x0225
#define WM_MDITILE 0x0226
#define WM_MDICASCADE 0x0227
#define WM_MDIICONARRANGE 0x0228
#define WM_MDIGETACTIVE 0x0229
#define WM_MDISETMENU 0x0230
#define WM_DROPFILES 0x0233
#define WM_CUT 0x0300
#define WM_COPY 0x0301
#define WM_PASTE 0x0302
#define WM_CLEAR 0x0303
#define WM_UNDO 0x0304
// Start of the range a window class may define for itself. The standard controls number their
// messages from here too, so a value such as WM_USER + 1 means something just for a known class;
// sent to the wrong kind of window it is a different request.
#define WM_USER 0x0400

// WM_ACTIVATE
#define WA_INACTIVE 0
#define WA_ACTIVE 1
#define WA_CLICKACTIVE 2

// WM_SIZE
#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2
#define SIZENORMAL SIZE_RESTORED
#define SIZEICONIC SIZE_MINIMIZED
#define SIZEFULLSCREEN SIZE_MAXIMIZED

// Key state flags of mouse messages
#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010

// ---- Window styles ----
#define WS_OVERLAPPED 0x00000000L
// The top two bits choose the kind of window: popup, child, or overlapped when both are clear.
// WS_OVERLAPPED is 0, so it can't be found with a mask; test that WS_POPUP and WS_CHILD are both
// absent.
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_CLIPSIBLINGS 0x04000000L
#define WS_CLIPCHILDREN 0x02000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
#define WS_MINIMIZE 0x20000000L
#define WS_MAXIMIZE 0x01000000L
// WS_CAPTION is WS_BORDER and WS_DLGFRAME together (0x00800000 + 0x00400000). A test for a title
// bar must compare the masked value with WS_CAPTION, since a plain non-zero test also accepts a
// window with just a border.
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_DLGFRAME 0x00400000L
#define WS_VSCROLL 0x00200000L
#define WS_HSCROLL 0x00100000L
#define WS_SYSMENU 0x00080000L
#define WS_THICKFRAME 0x00040000L
#define WS_MINIMIZEBOX 0x00020000L
#define WS_MAXIMIZEBOX 0x00010000L
// WS_GROUP and WS_TABSTOP reuse the bits of WS_MINIMIZEBOX and WS_MAXIMIZEBOX. The bits mean group
// and tab stop on a dialog's controls and caption buttons on a framed window, so look at the kind
// of window before reading them.
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
#define WS_ICONIC WS_MINIMIZE
#define WS_SIZEBOX WS_THICKFRAME
// Comes to 0x00CF0000: caption 0x00C00000, system menu 0x00080000, sizing frame 0x00040000 and the
// two boxes 0x00030000. It doesn't include WS_VISIBLE, so a window made with it needs ShowWindow.
#define WS_OVERLAPPEDWINDOW (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
#define WS_POPUPWINDOW (WS_POPUP | WS_BORDER | WS_SYSMENU)
#define WS_CHILDWINDOW WS_CHILD
#define WS_TILED WS_OVERLAPPED
#define WS_TILEDWINDOW WS_OVERLAPPEDWINDOW

#define WS_EX_DLGMODALFRAME 0x00000001L
#define WS_EX_NOPARENTNOTIFY 0x00000004L
#define WS_EX_TOPMOST 0x00000008L
#define WS_EX_ACCEPTFILES 0x00000010L
#define WS_EX_TRANSPARENT 0x00000020L

// Class styles
#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
// Without this style, windows of the class get a second WM_LBUTTONDOWN in place of
// WM_LBUTTONDBLCLK. With it, the second press arrives as the double-click message and not as
// another button-down.
#define CS_DBLCLKS 0x0008
#define CS_OWNDC 0x0020
#define CS_CLASSDC 0x0040
#define CS_PARENTDC 0x0080
#define CS_NOCLOSE 0x0200
#define CS_SAVEBITS 0x0800
#define CS_BYTEALIGNCLIENT 0x1000
#define CS_BYTEALIGNWINDOW 0x2000
#define CS_GLOBALCLASS 0x4000

// The SHORT cast makes this -32768 instead of 32768. That value passes unchanged through
// CreateWindow's int parameters and CREATESTRUCT's SHORT fields; uncast, 32768 in a wider int
// would come back from a SHORT as -32768 and no longer compare equal.
#define CW_USEDEFAULT ((SHORT)0x8000)

// ---- Classes and windows ----
typedef struct tagWNDCLASS {
    // Holds CS_ values, not WS_ ones: these apply to the class and so to its windows in common,
    // while WS_ styles are given per window to CreateWindow.
    UINT style;
    WNDPROC lpfnWndProc;
    // Bytes of extra storage for the class, and below for each window. Code reaches them with
    // non-negative byte offsets in the Get/SetWindowWord and Long calls, so the count must cover
    // the highest offset plus the size of the value kept there.
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    // Takes a brush handle or a COLOR_ index plus one. The one is needed because COLOR_SCROLLBAR
    // is 0, which would look like no brush; COLOR_WINDOW is therefore given as 6. With a null
    // brush the window has to paint its own background.
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
} WNDCLASS, FAR* LPWNDCLASS;

// The fields mirror the arguments of CreateWindowEx in reverse, from param up to exStyle. Height
// comes before width and y before x, so filling it by position in the usual x, y, cx, cy order
// would swap them.
typedef struct tagCREATESTRUCT {
    void FAR* lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    SHORT cy;
    SHORT cx;
    SHORT y;
    SHORT x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
} CREATESTRUCT, FAR* LPCREATESTRUCT;

typedef struct tagWINDOWPOS {
    HWND hwnd;
    HWND hwndInsertAfter;
    SHORT x;
    SHORT y;
    SHORT cx;
    SHORT cy;
    // SWP_ bits. They say which of the other fields count: with SWP_NOSIZE set, cx and cy are to
    // be ignored. A WM_WINDOWPOSCHANGING handler may change the fields to alter the move before it
    // happens.
    UINT flags;
} WINDOWPOS, FAR* LPWINDOWPOS;

// WM_GETMINMAXINFO passes this already filled with defaults, and the window overwrites just the
// limits it cares about. The ptMax pair applies to the maximised state, the Track pair to sizing
// by the frame.
typedef struct tagMINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
} MINMAXINFO, FAR* LPMINMAXINFO;

typedef struct tagNCCALCSIZE_PARAMS {
    // On entry to WM_NCCALCSIZE these are the proposed window rectangle, the old window rectangle
    // and the old client rectangle. The handler replaces rgrc[0] with the new client rectangle.
    // When wParam is FALSE, lParam points to a single RECT instead.
    RECT rgrc[3];
    WINDOWPOS FAR* lppos;
} NCCALCSIZE_PARAMS, FAR* LPNCCALCSIZE_PARAMS;

ATOM WINAPI RegisterClass(const WNDCLASS FAR* wc);
BOOL WINAPI UnregisterClass(LPCSTR className, HINSTANCE h);
BOOL WINAPI GetClassInfo(HINSTANCE h, LPCSTR className, WNDCLASS FAR* wc);
// menuOrId has two meanings: the menu for an overlapped or popup window, the control id for a
// child. With an id it is a number cast to HMENU and must not be treated as a menu handle.
HWND WINAPI CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int cx, int cy,
                         HWND parent, HMENU menuOrId, HINSTANCE h, void FAR* param);
HWND WINAPI CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                           int cx, int cy, HWND parent, HMENU menuOrId, HINSTANCE h, void FAR* param);
BOOL WINAPI DestroyWindow(HWND hwnd);
BOOL WINAPI IsWindow(HWND hwnd);
BOOL WINAPI IsChild(HWND parent, HWND hwnd);
HWND WINAPI GetDesktopWindow(void);
// For a top-level window with an owner this gives the owner, not a parent, so a non-null result
// doesn't prove that the window is a child; check WS_CHILD for that.
HWND WINAPI GetParent(HWND hwnd);
HWND WINAPI SetParent(HWND hwnd, HWND parent);
HWND WINAPI GetWindow(HWND hwnd, UINT cmd);
HWND WINAPI GetTopWindow(HWND hwnd);
HWND WINAPI GetNextWindow(HWND hwnd, UINT cmd);
HWND WINAPI FindWindow(LPCSTR className, LPCSTR windowName);
HWND WINAPI WindowFromPoint(POINT pt);
HWND WINAPI ChildWindowFromPoint(HWND parent, POINT pt);
int WINAPI GetClassName(HWND hwnd, LPSTR buffer, int cb);
LONG WINAPI GetWindowLong(HWND hwnd, int index);
LONG WINAPI SetWindowLong(HWND hwnd, int index, LONG value);
WORD WINAPI GetWindowWord(HWND hwnd, int index);
WORD WINAPI SetWindowWord(HWND hwnd, int index, WORD value);
LONG WINAPI GetClassLong(HWND hwnd, int index);
WORD WINAPI GetClassWord(HWND hwnd, int index);
HTASK WINAPI GetWindowTask(HWND hwnd);
BOOL WINAPI IsWindowVisible(HWND hwnd);
BOOL WINAPI IsWindowEnabled(HWND hwnd);
BOOL WINAPI EnableWindow(HWND hwnd, BOOL enable);
// cb counts the terminating zero, while the result does not: a 10-byte buffer holds at most 9
// characters of text. Size a buffer as GetWindowTextLength plus one.
int WINAPI GetWindowText(HWND hwnd, LPSTR buffer, int cb);
int WINAPI GetWindowTextLength(HWND hwnd);
void WINAPI SetWindowText(HWND hwnd, LPCSTR text);
// Called for each window found, with the caller's lParam handed through. Return TRUE to go on;
// FALSE stops the enumeration early.
typedef BOOL(CALLBACK* WNDENUMPROC)(HWND, LPARAM);
BOOL WINAPI EnumWindows(WNDENUMPROC proc, LPARAM lParam);
BOOL WINAPI EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam);

#define GW_HWNDFIRST 0
#define GW_HWNDLAST 1
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_OWNER 4
#define GW_CHILD 5

// Negative indexes select fields the system keeps for the window; zero and up are byte offsets
// into the cbWndExtra bytes. GWL_ goes with the Long calls and GWW_ with the Word calls, since the
// letter gives the width of the value.
#define GWL_WNDPROC (-4)
#define GWW_HINSTANCE (-6)
#define GWW_HWNDPARENT (-8)
#define GWW_ID (-12)
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
// GCL_ and GCW_ reuse numbers of the window indexes: -12 is GCW_HCURSOR for GetClassWord but
// GWW_ID for GetWindowWord. The compiler can't catch a mix-up, because both functions take a plain
// int.
#define GCL_MENUNAME (-8)
#define GCW_HBRBACKGROUND (-10)
#define GCW_HCURSOR (-12)
#define GCW_HICON (-14)
#define GCW_HMODULE (-16)
#define GCW_CBWNDEXTRA (-18)
#define GCW_CBCLSEXTRA (-20)
#define GCL_WNDPROC (-24)
#define GCW_STYLE (-26)
#define GCW_ATOM (-32)

// ---- Geometry ----
void WINAPI GetWindowRect(HWND hwnd, RECT FAR* rc);
void WINAPI GetClientRect(HWND hwnd, RECT FAR* rc);
void WINAPI ClientToScreen(HWND hwnd, POINT FAR* pt);
void WINAPI ScreenToClient(HWND hwnd, POINT FAR* pt);
// Converts an array in place, so a RECT can be passed as two points with a count of 2. A null
// window stands for the screen, which makes ClientToScreen and ScreenToClient special cases of
// this call.
void WINAPI MapWindowPoints(HWND from, HWND to, POINT FAR* pts, UINT count);
BOOL WINAPI MoveWindow(HWND hwnd, int x, int y, int cx, int cy, BOOL repaint);
BOOL WINAPI SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL WINAPI BringWindowToTop(HWND hwnd);
// Works outwards: rc holds the wanted client rectangle and becomes the window rectangle around it.
// The menu flag allows for a single-line menu bar, and scroll bars aren't added.
void WINAPI AdjustWindowRect(RECT FAR* rc, LONG style, BOOL menu);
void WINAPI AdjustWindowRectEx(RECT FAR* rc, LONG style, BOOL menu, DWORD exStyle);
// The left and top edges belong to the rectangle, the right and bottom don't. For (0, 0, 10, 10)
// the point (9, 9) is inside and (10, 5) is outside, so adjoining rectangles don't both claim a
// point.
BOOL WINAPI PtInRect(const RECT FAR* rc, POINT pt);
void WINAPI SetRect(RECT FAR* rc, int left, int top, int right, int bottom);
void WINAPI SetRectEmpty(RECT FAR* rc);
void WINAPI OffsetRect(RECT FAR* rc, int dx, int dy);
// Moves each side, so the size changes by twice the amount: (10, 10, 20, 20) inflated by 2 and 2
// becomes (8, 8, 22, 22), 14 wide instead of 10. Negative amounts shrink it.
void WINAPI InflateRect(RECT FAR* rc, int dx, int dy);
BOOL WINAPI IntersectRect(RECT FAR* out, const RECT FAR* a, const RECT FAR* b);
BOOL WINAPI UnionRect(RECT FAR* out, const RECT FAR* a, const RECT FAR* b);
BOOL WINAPI IsRectEmpty(const RECT FAR* rc);
BOOL WINAPI EqualRect(const RECT FAR* a, const RECT FAR* b);
void WINAPI CopyRect(RECT FAR* dst, const RECT FAR* src);

// The SWP_NO flags each switch off part of SetWindowPos, so passing 0 moves, sizes, restacks and
// activates. To change just the order, combine SWP_NOMOVE, SWP_NOSIZE and SWP_NOACTIVATE, 0x0013.
#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
#define SWP_FRAMECHANGED 0x0020
#define SWP_DRAWFRAME SWP_FRAMECHANGED
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
#define SWP_NOCOPYBITS 0x0100
#define SWP_NOOWNERZORDER 0x0200
#define SWP_NOREPOSITION SWP_NOOWNERZORDER

// Positions, not real windows, for the insertAfter argument of SetWindowPos. HWND_BROADCAST is of
// another kind: it is a target for SendMessage and PostMessage that reaches the top-level windows.
#define HWND_TOP ((HWND)0)
#define HWND_BOTTOM ((HWND)1)
#define HWND_TOPMOST ((HWND)-1)
#define HWND_NOTOPMOST ((HWND)-2)
#define HWND_BROADCAST ((HWND)0xFFFF)

// ---- Show state, activation, focus ----
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
// The variants with NOACTIVATE, NOACTIVE or NA show the window without taking activation from the
// current one; the others here that show a window may activate it. Pick them for windows that
// appear while the user works elsewhere.
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9

// Returns whether the window was visible before the call, not whether the call worked, so FALSE is
// the normal answer when a new window is first shown.
BOOL WINAPI ShowWindow(HWND hwnd, int cmdShow);
BOOL WINAPI IsIconic(HWND hwnd);
BOOL WINAPI IsZoomed(HWND hwnd);

#define WPF_SETMINPOSITION 0x0001
#define WPF_RESTORETOMAXIMIZED 0x0002
typedef struct tagWINDOWPLACEMENT {
    // The caller sets this to the size of the structure before calling GetWindowPlacement, which
    // uses it to tell which layout it has been given.
    UINT length;
    UINT flags;
    UINT showCmd;
    POINT ptMinPosition;
    POINT ptMaxPosition;
    // The restored rectangle, kept while the window is minimised or maximised. That makes it the
    // one to save between runs, where GetWindowRect would give the icon's or the full-screen size.
    RECT rcNormalPosition;
} WINDOWPLACEMENT;
BOOL WINAPI GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement);
// Minimises the window in spite of its name, and OpenIcon below restores it. DestroyWindow is the
// call that gets rid of a window.
BOOL WINAPI CloseWindow(HWND hwnd);
BOOL WINAPI OpenIcon(HWND hwnd);
HWND WINAPI SetActiveWindow(HWND hwnd);
HWND WINAPI GetActiveWindow(void);
HWND WINAPI SetFocus(HWND hwnd);
HWND WINAPI GetFocus(void);
void WINAPI CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height);
void WINAPI DestroyCaret(void);
// Hiding adds up: two HideCaret calls need two ShowCaret calls before the caret is seen again. A
// new caret starts hidden, so CreateCaret must be followed by ShowCaret.
void WINAPI HideCaret(HWND hwnd);
void WINAPI ShowCaret(HWND hwnd);
void WINAPI SetCaretPos(int x, int y);
void WINAPI GetCaretPos(POINT FAR* pt);
void WINAPI SetCaretBlinkTime(UINT milliseconds);
UINT WINAPI GetCaretBlinkTime(void);
// Sends mouse messages to this window even when the pointer is outside it, as a drag needs. Pair
// it with ReleaseCapture on each way out of the drag, or other windows stay cut off from the
// mouse.
HWND WINAPI SetCapture(HWND hwnd);
void WINAPI ReleaseCapture(void);
HWND WINAPI GetCapture(void);
HWND WINAPI GetLastActivePopup(HWND hwnd);

// ---- Messages and queues ----
typedef struct tagMSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    // The pointer position in screen coordinates when the message was posted, which may differ
    // from where the pointer is when it is handled. Mouse messages carry client coordinates in
    // lParam instead.
    POINT pt;
} MSG, FAR* LPMSG;

#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001
#define PM_NOYIELD 0x0002

// Calls the window procedure and waits for its result, ahead of what is queued. PostMessage just
// queues the message and returns, so pointers to the caller's local data may be sent but not
// posted.
LRESULT WINAPI SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL WINAPI PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL WINAPI PostAppMessage(HTASK task, UINT message, WPARAM wParam, LPARAM lParam);
void WINAPI PostQuitMessage(int exitCode);
// The core of a loop: GetMessage, then TranslateMessage, then DispatchMessage, until it returns
// FALSE for WM_QUIT. The values first and last limit the message numbers taken, and 0 for both
// means no limit.
BOOL WINAPI GetMessage(MSG FAR* msg, HWND hwnd, UINT first, UINT last);
BOOL WINAPI PeekMessage(MSG FAR* msg, HWND hwnd, UINT first, UINT last, UINT remove);
void WINAPI WaitMessage(void);
// Leaves the message as it is and posts WM_CHAR or a related message for a key-down. It must run
// before DispatchMessage, with the key message intact, or the window gets keys but no characters.
BOOL WINAPI TranslateMessage(const MSG FAR* msg);
LRESULT WINAPI DispatchMessage(const MSG FAR* msg);
LONG WINAPI GetMessageTime(void);
DWORD WINAPI GetMessagePos(void);
BOOL WINAPI InSendMessage(void);
BOOL WINAPI ReplyMessage(LRESULT result);
// Gives programs that register the same string the same number, from 0xC000 up. The number is
// settled at run time, so compare against a variable; it can't be a case label.
UINT WINAPI RegisterWindowMessage(LPCSTR name);
// Lets a subclass procedure pass on what it doesn't handle to the procedure it replaced. Go
// through this call instead of calling the saved WNDPROC value directly.
LRESULT WINAPI CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT WINAPI DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The high word tells which QS_ kinds are waiting now, the low word which arrived since the last
// call. Asking also clears the low word's record, so a second call may report less.
DWORD WINAPI GetQueueStatus(UINT flags);
#define QS_KEY 0x0001
#define QS_MOUSEMOVE 0x0002
#define QS_MOUSEBUTTON 0x0004
#define QS_MOUSE (QS_MOUSEMOVE | QS_MOUSEBUTTON)
#define QS_POSTMESSAGE 0x0008
#define QS_TIMER 0x0010
#define QS_PAINT 0x0020
#define QS_SENDMESSAGE 0x0040
// 0x007F is the sum of the single QS_ bits above: 0x01, 0x02, 0x04, 0x08, 0x10, 0x20 and 0x40.
#define QS_ALLINPUT 0x007F
BOOL WINAPI GetInputState(void);

// With a null hwnd the id passed in is ignored and the returned number is the one KillTimer needs.
// A null proc makes the timer arrive as WM_TIMER; 0 means no timer was made.
UINT WINAPI SetTimer(HWND hwnd, UINT id, UINT elapse, TIMERPROC proc);
BOOL WINAPI KillTimer(HWND hwnd, UINT id);

// ---- Hooks ----
#define WH_MSGFILTER (-1)
#define WH_JOURNALRECORD 0
#define WH_JOURNALPLAYBACK 1
#define WH_KEYBOARD 2
#define WH_GETMESSAGE 3
#define WH_CALLWNDPROC 4
#define WH_CBT 5
#define WH_SYSMSGFILTER 6
#define WH_MOUSE 7
#define WH_HARDWARE 8
#define WH_DEBUG 9
#define WH_SHELL 10

#define HC_ACTION 0
#define HC_GETNEXT 1
#define HC_SKIP 2
#define HC_NOREM 3
#define HC_NOREMOVE 3

// What a WH_CALLWNDPROC hook receives through lParam, in Windows 3.1's field order.
typedef struct tagCWPSTRUCT {
    LPARAM lParam;
    WPARAM wParam;
    UINT message;
    HWND hwnd;
} CWPSTRUCT, FAR* LPCWPSTRUCT;

// WH_CBT codes; TRUE from the hook prevents what the code announces, where
// it can be prevented.
#define HCBT_MOVESIZE 0
#define HCBT_MINMAX 1
#define HCBT_QS 2
#define HCBT_CREATEWND 3
#define HCBT_DESTROYWND 4
#define HCBT_ACTIVATE 5
#define HCBT_CLICKSKIPPED 6
#define HCBT_KEYSKIPPED 7
#define HCBT_SYSCOMMAND 8
#define HCBT_SETFOCUS 9

typedef struct tagCBT_CREATEWND {
    CREATESTRUCT FAR* lpcs;
    HWND hwndInsertAfter;
} CBT_CREATEWND, FAR* LPCBT_CREATEWND;

typedef struct tagCBTACTIVATESTRUCT {
    BOOL fMouse;
    HWND hWndActive;
} CBTACTIVATESTRUCT, FAR* LPCBTACTIVATESTRUCT;

// What WH_MOUSE hooks and HCBT_CLICKSKIPPED receive through lParam.
typedef struct tagMOUSEHOOKSTRUCT {
    POINT pt;
    HWND hwnd;
    UINT wHitTestCode;
    DWORD dwExtraInfo;
} MOUSEHOOKSTRUCT, FAR* LPMOUSEHOOKSTRUCT;

// One input event as the journal hooks record and play it: a key's virtual
// key and scan code and repeat count, or the mouse's screen point.
typedef struct tagEVENTMSG {
    UINT message;
    UINT paramL;
    UINT paramH;
    DWORD time;
} EVENTMSG, FAR* LPEVENTMSG;

// Where CallMsgFilter is called from, as WH_MSGFILTER hooks get it in code;
// also WM_ENTERIDLE's wParam (the menu's or a dialog box's loop).
#define MSGF_DIALOGBOX 0
#define MSGF_MESSAGEBOX 1
#define MSGF_MENU 2
#define MSGF_MOVE 3
#define MSGF_SIZE 4
#define MSGF_SCROLLBAR 5
#define MSGF_NEXTWINDOW 6
#define MSGF_MAINLOOP 8
#define MSGF_USER 4096

HHOOK WINAPI SetWindowsHookEx(int idHook, HOOKPROC proc, HINSTANCE h, HTASK task);
// The WH_SYSMSGFILTER hooks, then the task's WH_MSGFILTER hooks, see a
// message a modal loop took; TRUE when one of them handled it.
BOOL WINAPI CallMsgFilter(MSG FAR* msg, int code);
// Takes the handle from SetWindowsHookEx. Remove a hook before its code is unloaded, or the next
// event would call into a module that is gone.
BOOL WINAPI UnhookWindowsHookEx(HHOOK hook);
// A hook procedure given a negative code should pass the call on here and return the result
// without acting on it. Skipping this call cuts off hooks installed earlier.
LRESULT WINAPI CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);

// ---- Properties ----
BOOL WINAPI SetProp(HWND hwnd, LPCSTR name, HANDLE data);
HANDLE WINAPI GetProp(HWND hwnd, LPCSTR name);
// Hands back the stored handle so that the caller can free what it refers to. The property list
// doesn't own that data, so remove each property by WM_DESTROY.
HANDLE WINAPI RemoveProp(HWND hwnd, LPCSTR name);

// ---- Hit testing ----
#define HTERROR (-2)
#define HTTRANSPARENT (-1)
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTCAPTION 2
#define HTSYSMENU 3
#define HTGROWBOX 4
#define HTSIZE HTGROWBOX
#define HTMENU 5
#define HTHSCROLL 6
#define HTVSCROLL 7
#define HTMINBUTTON 8
#define HTREDUCE HTMINBUTTON
#define HTMAXBUTTON 9
#define HTZOOM HTMAXBUTTON
#define HTLEFT 10
#define HTRIGHT 11
#define HTTOP 12
#define HTTOPLEFT 13
#define HTTOPRIGHT 14
#define HTBOTTOM 15
#define HTBOTTOMLEFT 16
#define HTBOTTOMRIGHT 17
#define HTBORDER 18
// The sizing borders are numbered without gaps from 10 to 17, so one range test tells whether a
// hit starts a resize. HTGROWBOX at 4 and HTBORDER at 18 fall outside it.
#define HTSIZEFIRST HTLEFT
#define HTSIZELAST HTBOTTOMRIGHT

// ---- System commands ----
#define SC_SIZE 0xF000
#define SC_MOVE 0xF010
#define SC_MINIMIZE 0xF020
#define SC_ICON SC_MINIMIZE
#define SC_MAXIMIZE 0xF030
#define SC_ZOOM SC_MAXIMIZE
#define SC_NEXTWINDOW 0xF040
#define SC_PREVWINDOW 0xF050
#define SC_CLOSE 0xF060
#define SC_VSCROLL 0xF070
#define SC_HSCROLL 0xF080
#define SC_MOUSEMENU 0xF090
#define SC_KEYMENU 0xF100
#define SC_ARRANGE 0xF110
#define SC_RESTORE 0xF120
#define SC_TASKLIST 0xF130

// ---- Input ----
#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_CANCEL 0x03
#define VK_MBUTTON 0x04
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_CLEAR 0x0C
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_SELECT 0x29
#define VK_PRINT 0x2A
#define VK_EXECUTE 0x2B
#define VK_SNAPSHOT 0x2C
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_HELP 0x2F
// The digits run on without a gap, so a keypad key's value is its code less VK_NUMPAD0: 0x67 gives
// 7. The function keys work alike, F10 being VK_F1 + 9, 0x79.
#define VK_NUMPAD0 0x60
#define VK_NUMPAD1 0x61
#define VK_NUMPAD2 0x62
#define VK_NUMPAD3 0x63
#define VK_NUMPAD4 0x64
#define VK_NUMPAD5 0x65
#define VK_NUMPAD6 0x66
#define VK_NUMPAD7 0x67
#define VK_NUMPAD8 0x68
#define VK_NUMPAD9 0x69
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SEPARATOR 0x6C
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B
#define VK_F13 0x7C
#define VK_F14 0x7D
#define VK_F15 0x7E
#define VK_F16 0x7F
#define VK_NUMLOCK 0x90
#define VK_SCROLL 0x91

// Reads the key as it is now. GetKeyState below gives its state as of the last message taken from
// the queue, which is the one to use for Shift or Ctrl while handling a key message.
int WINAPI GetAsyncKeyState(int vkey);
int WINAPI GetKeyState(int vkey);
void WINAPI GetKeyboardState(BYTE FAR* state);
void WINAPI GetCursorPos(POINT FAR* pt);
void WINAPI SetCursorPos(int x, int y);
HCURSOR WINAPI SetCursor(HCURSOR cursor);
HCURSOR WINAPI LoadCursor(HINSTANCE h, LPCSTR name);
HICON WINAPI LoadIcon(HINSTANCE h, LPCSTR name);
BOOL WINAPI DestroyIcon(HICON icon);
BOOL WINAPI DestroyCursor(HCURSOR cursor);
UINT WINAPI GetDoubleClickTime(void);
int WINAPI ToAscii(UINT vkey, UINT scanCode, BYTE FAR* keyState, DWORD FAR* out, UINT flags);
UINT WINAPI MapVirtualKey(UINT code, UINT mapType);
void WINAPI MessageBeep(UINT type);

// MAKEINTRESOURCE puts a number where a name pointer is expected, so these values must not be read
// as text. The predefined cursors are loaded with a null instance handle.
#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_UPARROW MAKEINTRESOURCE(32516)
#define IDC_SIZE MAKEINTRESOURCE(32640)
#define IDC_ICON MAKEINTRESOURCE(32641)
#define IDC_SIZENWSE MAKEINTRESOURCE(32642)
#define IDC_SIZENESW MAKEINTRESOURCE(32643)
#define IDC_SIZEWE MAKEINTRESOURCE(32644)
#define IDC_SIZENS MAKEINTRESOURCE(32645)
// The icons reuse the cursors' numbers: 32512 is IDC_ARROW to LoadCursor and IDI_APPLICATION to
// LoadIcon. The function called decides which is meant.
#define IDI_APPLICATION MAKEINTRESOURCE(32512)
#define IDI_HAND MAKEINTRESOURCE(32513)
#define IDI_QUESTION MAKEINTRESOURCE(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCE(32515)
#define IDI_ASTERISK MAKEINTRESOURCE(32516)

// ---- System metrics and colours ----
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXVSCROLL 2
#define SM_CYHSCROLL 3
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CXDLGFRAME 7
#define SM_CYDLGFRAME 8
#define SM_CYVTHUMB 9
#define SM_CXHTHUMB 10
#define SM_CXICON 11
#define SM_CYICON 12
#define SM_CXCURSOR 13
#define SM_CYCURSOR 14
#define SM_CYMENU 15
#define SM_CXFULLSCREEN 16
#define SM_CYFULLSCREEN 17
#define SM_CYKANJIWINDOW 18
#define SM_MOUSEPRESENT 19
#define SM_CYVSCROLL 20
#define SM_CXHSCROLL 21
#define SM_DEBUG 22
#define SM_SWAPBUTTON 23
#define SM_CXMIN 28
#define SM_CYMIN 29
#define SM_CXSIZE 30
#define SM_CYSIZE 31
#define SM_CXFRAME 32
#define SM_CYFRAME 33
#define SM_CXMINTRACK 34
#define SM_CYMINTRACK 35
#define SM_CXDOUBLECLK 36
#define SM_CYDOUBLECLK 37
#define SM_CXICONSPACING 38
#define SM_CYICONSPACING 39
int WINAPI GetSystemMetrics(int index);

#define COLOR_SCROLLBAR 0
#define COLOR_BACKGROUND 1
#define COLOR_ACTIVECAPTION 2
#define COLOR_INACTIVECAPTION 3
#define COLOR_MENU 4
#define COLOR_WINDOW 5
#define COLOR_WINDOWFRAME 6
#define COLOR_MENUTEXT 7
#define COLOR_WINDOWTEXT 8
#define COLOR_CAPTIONTEXT 9
#define COLOR_ACTIVEBORDER 10
#define COLOR_INACTIVEBORDER 11
#define COLOR_APPWORKSPACE 12
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_BTNFACE 15
#define COLOR_BTNSHADOW 16
#define COLOR_GRAYTEXT 17
#define COLOR_BTNTEXT 18
#define COLOR_INACTIVECAPTIONTEXT 19
#define COLOR_BTNHIGHLIGHT 20
DWORD WINAPI GetSysColor(int index);

// ---- Painting ----
typedef struct tagPAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[16];
} PAINTSTRUCT, FAR* LPPAINTSTRUCT;

// Marks an area as needing paint and returns; WM_PAINT comes later, when the queue has nothing
// more pressing. A null rc means the whole client area. UpdateWindow sends the pending WM_PAINT at
// once.
void WINAPI InvalidateRect(HWND hwnd, const RECT FAR* rc, BOOL erase);
void WINAPI ValidateRect(HWND hwnd, const RECT FAR* rc);
void WINAPI UpdateWindow(HWND hwnd);
BOOL WINAPI GetUpdateRect(HWND hwnd, RECT FAR* rc, BOOL erase);
// Use this pair just while handling WM_PAINT. BeginPaint validates the update area; a handler that
// paints through GetDC leaves it invalid, and WM_PAINT keeps coming back. EndPaint releases the
// context.
HDC WINAPI BeginPaint(HWND hwnd, PAINTSTRUCT FAR* ps);
void WINAPI EndPaint(HWND hwnd, const PAINTSTRUCT FAR* ps);
HDC WINAPI GetDC(HWND hwnd);
HDC WINAPI GetWindowDC(HWND hwnd);
// Each context from GetDC or GetWindowDC has to come back through here with the same window,
// because the shared contexts are few. EndPaint takes this role for BeginPaint.
int WINAPI ReleaseDC(HWND hwnd, HDC hdc);
int WINAPI FillRect(HDC hdc, const RECT FAR* rc, HBRUSH brush);
int WINAPI FrameRect(HDC hdc, const RECT FAR* rc, HBRUSH brush);
void WINAPI InvertRect(HDC hdc, const RECT FAR* rc);
BOOL WINAPI DrawIcon(HDC hdc, int x, int y, HICON icon);

// DrawText (declared here as in Windows, drawn by GDI)
#define DT_TOP 0x0000
#define DT_LEFT 0x0000
#define DT_CENTER 0x0001
#define DT_RIGHT 0x0002
// DT_VCENTER and DT_BOTTOM work together with DT_SINGLELINE. DT_TOP and DT_LEFT are 0: they are
// what remains when the other alignment bits are clear.
#define DT_VCENTER 0x0004
#define DT_BOTTOM 0x0008
#define DT_WORDBREAK 0x0010
#define DT_SINGLELINE 0x0020
#define DT_EXPANDTABS 0x0040
// With this flag the format's high byte holds the tab width, so the flags from 0x0100 up can't be
// used beside it: a width of 4 is 0x0400, the same bit as DT_CALCRECT.
#define DT_TABSTOP 0x0080
#define DT_NOCLIP 0x0100
#define DT_EXTERNALLEADING 0x0200
// Measures without drawing: rc is adjusted to fit the text and the height is returned. A second
// call without the flag then draws in the measured rectangle.
#define DT_CALCRECT 0x0400
#define DT_NOPREFIX 0x0800
#define DT_INTERNAL 0x1000
int WINAPI DrawText(HDC hdc, LPCSTR text, int count, RECT FAR* rc, UINT format);

// ---- Menus ----
#define MF_INSERT 0x0000
// Several MF_ values share a bit, and the call decides the meaning: 0x0080 is MF_CHANGE as an
// action, MF_HILITE as an item state and MF_END in a menu template. Don't test a stored state
// against the action names.
#define MF_CHANGE 0x0080
#define MF_APPEND 0x0100
#define MF_DELETE 0x0200
#define MF_REMOVE 0x1000
#define MF_BYCOMMAND 0x0000
// Decides whether a position argument is a zero-based place or a command id. MF_BYCOMMAND is 0, so
// leaving the flag out means by command.
#define MF_BYPOSITION 0x0400
#define MF_SEPARATOR 0x0800
#define MF_ENABLED 0x0000
#define MF_GRAYED 0x0001
#define MF_DISABLED 0x0002
#define MF_UNCHECKED 0x0000
#define MF_CHECKED 0x0008
#define MF_USECHECKBITMAPS 0x0200
#define MF_STRING 0x0000
#define MF_BITMAP 0x0004
#define MF_OWNERDRAW 0x0100
#define MF_POPUP 0x0010
#define MF_MENUBARBREAK 0x0020
#define MF_MENUBREAK 0x0040
#define MF_UNHILITE 0x0000
#define MF_HILITE 0x0080
#define MF_SYSMENU 0x2000
#define MF_HELP 0x4000
#define MF_MOUSESELECT 0x8000
#define MF_END 0x0080

HMENU WINAPI LoadMenu(HINSTANCE h, LPCSTR name);
HMENU WINAPI LoadMenuIndirect(const void FAR* templ);
HMENU WINAPI CreateMenu(void);
HMENU WINAPI CreatePopupMenu(void);
BOOL WINAPI DestroyMenu(HMENU menu);
BOOL WINAPI IsMenu(HMENU menu);
// A menu attached to a window is destroyed with it, but the one replaced here is not; the caller
// must keep and destroy the old menu itself.
BOOL WINAPI SetMenu(HWND hwnd, HMENU menu);
HMENU WINAPI GetMenu(HWND hwnd);
HMENU WINAPI GetSubMenu(HMENU menu, int pos);
// With revert FALSE this returns a copy the window may change. With TRUE it drops that copy and
// goes back to the standard menu, so handles obtained earlier are no longer valid.
HMENU WINAPI GetSystemMenu(HWND hwnd, BOOL revert);
BOOL WINAPI AppendMenu(HMENU menu, UINT flags, UINT idNewItem, LPCSTR newItem);
BOOL WINAPI InsertMenu(HMENU menu, UINT position, UINT flags, UINT idNewItem, LPCSTR newItem);
BOOL WINAPI ModifyMenu(HMENU menu, UINT position, UINT flags, UINT idNewItem, LPCSTR newItem);
// Also destroys a submenu the item opens. RemoveMenu below merely detaches it, so fetch the handle
// with GetSubMenu first if the submenu will be used again or destroyed.
BOOL WINAPI DeleteMenu(HMENU menu, UINT position, UINT flags);
BOOL WINAPI RemoveMenu(HMENU menu, UINT position, UINT flags);
BOOL WINAPI EnableMenuItem(HMENU menu, UINT idItem, UINT enable);
BOOL WINAPI CheckMenuItem(HMENU menu, UINT idItem, UINT check);
UINT WINAPI GetMenuState(HMENU menu, UINT id, UINT flags);
int WINAPI GetMenuString(HMENU menu, UINT id, LPSTR buffer, int cb, UINT flags);
UINT WINAPI GetMenuItemID(HMENU menu, int pos);
int WINAPI GetMenuItemCount(HMENU menu);
// Changes to a window's menu bar don't show by themselves; call this after altering it. Popup
// menus need no such call because they are drawn when opened.
void WINAPI DrawMenuBar(HWND hwnd);
BOOL WINAPI HiliteMenuItem(HWND hwnd, HMENU menu, UINT idItem, UINT hilite);
BOOL WINAPI TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT FAR* rc);

// ---- Accelerators ----
#define FVIRTKEY TRUE
#define FNOINVERT 0x02
#define FSHIFT 0x04
#define FCONTROL 0x08
#define FALT 0x10
HACCEL WINAPI LoadAccelerators(HINSTANCE h, LPCSTR name);
// Call it between GetMessage and TranslateMessage. A non-zero result means the key was turned into
// a command, and the message must then not be translated or dispatched, or the key would act
// twice.
int WINAPI TranslateAccelerator(HWND hwnd, HACCEL accel, MSG FAR* msg);

// ---- Scroll bars ----
#define SB_HORZ 0
#define SB_VERT 1
#define SB_CTL 2
#define SB_BOTH 3
// Each horizontal code has the value of its vertical twin, so one switch can serve both
// directions; WM_HSCROLL or WM_VSCROLL tells them apart. Listing both names as cases would be a
// duplicate label.
#define SB_LINEUP 0
#define SB_LINELEFT 0
#define SB_LINEDOWN 1
#define SB_LINERIGHT 1
#define SB_PAGEUP 2
#define SB_PAGELEFT 2
#define SB_PAGEDOWN 3
#define SB_PAGERIGHT 3
// SB_THUMBTRACK arrives repeatedly while the thumb is dragged, SB_THUMBPOSITION when it is let go.
// The bar doesn't move its own thumb: the window sets the new place with SetScrollPos, or it jumps
// back.
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK 5
#define SB_TOP 6
#define SB_LEFT 6
#define SB_BOTTOM 7
#define SB_RIGHT 7
#define SB_ENDSCROLL 8
int WINAPI SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);
int WINAPI GetScrollPos(HWND hwnd, int bar);
void WINAPI SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw);
void WINAPI GetScrollRange(HWND hwnd, int bar, int FAR* minPos, int FAR* maxPos);
void WINAPI ShowScrollBar(HWND hwnd, int bar, BOOL show);

// ---- Dialogs ----
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

#define DS_ABSALIGN 0x01L
#define DS_SYSMODAL 0x02L
#define DS_LOCALEDIT 0x20L
#define DS_SETFONT 0x40L
#define DS_MODALFRAME 0x80L
#define DS_NOIDLEMSG 0x100L

// The answer has DC_HASDEFID in its high word and the button's id in the low word when a default
// button exists, and is 0 otherwise. Check the high word before using the id.
#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
#define DC_HASDEFID 0x534B

#define DLGC_WANTARROWS 0x0001
#define DLGC_WANTTAB 0x0002
#define DLGC_WANTALLKEYS 0x0004
#define DLGC_WANTMESSAGE 0x0004
#define DLGC_HASSETSEL 0x0008
#define DLGC_DEFPUSHBUTTON 0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_RADIOBUTTON 0x0040
#define DLGC_WANTCHARS 0x0080
#define DLGC_STATIC 0x0100
#define DLGC_BUTTON 0x2000

// Byte offsets for Get and SetWindowLong on a dialog, each value taking four bytes. A dialog
// procedure returns just handled or not, so a message's real result goes in DWL_MSGRESULT.
#define DWL_MSGRESULT 0
#define DWL_DLGPROC 4
#define DWL_USER 8
// A private class whose windows serve as dialogs must reserve at least this many bytes in
// cbWndExtra; its own data then starts at offset 30.
#define DLGWINDOWEXTRA 30

int WINAPI DialogBox(HINSTANCE h, LPCSTR templ, HWND owner, DLGPROC proc);
int WINAPI DialogBoxParam(HINSTANCE h, LPCSTR templ, HWND owner, DLGPROC proc, LPARAM param);
// The modal indirect calls take the template as a global memory handle, while CreateDialogIndirect
// and CreateDialogIndirectParam take a pointer to it.
int WINAPI DialogBoxIndirectParam(HINSTANCE h, HGLOBAL templ, HWND owner, DLGPROC proc, LPARAM param);
HWND WINAPI CreateDialog(HINSTANCE h, LPCSTR templ, HWND owner, DLGPROC proc);
HWND WINAPI CreateDialogParam(HINSTANCE h, LPCSTR templ, HWND owner, DLGPROC proc, LPARAM param);
int WINAPI DialogBoxIndirect(HINSTANCE h, HGLOBAL templ, HWND owner, DLGPROC proc);
HWND WINAPI CreateDialogIndirect(HINSTANCE h, const void FAR* templ, HWND owner, DLGPROC proc);
HWND WINAPI CreateDialogIndirectParam(HINSTANCE h, const void FAR* templ, HWND owner, DLGPROC proc, LPARAM param);
// Ends a modal dialog: result becomes what DialogBox returns, once the dialog procedure has gone
// back to the loop. A modeless dialog from CreateDialog is closed with DestroyWindow.
void WINAPI EndDialog(HWND hdlg, int result);
HWND WINAPI GetDlgItem(HWND hdlg, int id);
int WINAPI GetDlgCtrlID(HWND hwnd);
void WINAPI SetDlgItemText(HWND hdlg, int id, LPCSTR text);
int WINAPI GetDlgItemText(HWND hdlg, int id, LPSTR buffer, int cb);
void WINAPI SetDlgItemInt(HWND hdlg, int id, UINT value, BOOL isSigned);
// Returns 0 both for a typed zero and for text that isn't a number; translated tells the two
// apart. Pass isSigned TRUE for a minus sign to be accepted, and cast the result to int.
UINT WINAPI GetDlgItemInt(HWND hdlg, int id, BOOL FAR* translated, BOOL isSigned);
LRESULT WINAPI SendDlgItemMessage(HWND hdlg, int id, UINT message, WPARAM wParam, LPARAM lParam);
BOOL WINAPI CheckDlgButton(HWND hdlg, int id, UINT check);
UINT WINAPI IsDlgButtonChecked(HWND hdlg, int id);
// Checks one button and clears the rest with ids from first to last, so a group's ids must be
// consecutive and include no foreign control.
BOOL WINAPI CheckRadioButton(HWND hdlg, int first, int last, int check);
HWND WINAPI GetNextDlgTabItem(HWND hdlg, HWND ctl, BOOL previous);
HWND WINAPI GetNextDlgGroupItem(HWND hdlg, HWND ctl, BOOL previous);
// Gives a modeless dialog its Tab, arrow and Enter handling, which a modal one gets from its own
// loop. When it returns TRUE the message has been dealt with and must not be dispatched again.
BOOL WINAPI IsDialogMessage(HWND hdlg, MSG FAR* msg);
LRESULT WINAPI DefDlgProc(HWND hdlg, UINT message, WPARAM wParam, LPARAM lParam);
// Turns dialog units into pixels: a quarter of the average character width across, an eighth of
// the height down. With a font 8 by 16, a width of 50 becomes 100 and a height of 14 becomes 28.
void WINAPI MapDialogRect(HWND hdlg, RECT FAR* rc);
DWORD WINAPI GetDialogBaseUnits(void);

// Add one value from each group: buttons in the low digit, icon in the next, default button in the
// third, modality in the top one. MB_YESNO, MB_ICONQUESTION and MB_DEFBUTTON2 make 0x0124. The
// button values are numbers, not bits.
#define MB_OK 0x0000
#define MB_OKCANCEL 0x0001
#define MB_ABORTRETRYIGNORE 0x0002
#define MB_YESNOCANCEL 0x0003
#define MB_YESNO 0x0004
#define MB_RETRYCANCEL 0x0005
#define MB_ICONHAND 0x0010
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONQUESTION 0x0020
#define MB_ICONEXCLAMATION 0x0030
#define MB_ICONASTERISK 0x0040
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_DEFBUTTON1 0x0000
#define MB_DEFBUTTON2 0x0100
#define MB_DEFBUTTON3 0x0200
#define MB_APPLMODAL 0x0000
#define MB_SYSTEMMODAL 0x1000
#define MB_TASKMODAL 0x2000
int WINAPI MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

// ---- Standard controls ----
// Buttons
#define BS_PUSHBUTTON 0x00L
// The button kinds are numbers in the low four bits, not flags: BS_AUTOCHECKBOX is 3, which
// contains the bits of 1 and 2. Mask with 0x0F and compare; BS_LEFTTEXT lies above the mask and
// can be added to a kind.
#define BS_DEFPUSHBUTTON 0x01L
#define BS_CHECKBOX 0x02L
#define BS_AUTOCHECKBOX 0x03L
#define BS_RADIOBUTTON 0x04L
#define BS_3STATE 0x05L
#define BS_AUTO3STATE 0x06L
#define BS_GROUPBOX 0x07L
#define BS_USERBUTTON 0x08L
#define BS_AUTORADIOBUTTON 0x09L
#define BS_OWNERDRAW 0x0BL
#define BS_LEFTTEXT 0x20L
#define BM_GETCHECK (WM_USER + 0)
#define BM_SETCHECK (WM_USER + 1)
#define BM_GETSTATE (WM_USER + 2)
#define BM_SETSTATE (WM_USER + 3)
#define BM_SETSTYLE (WM_USER + 4)
#define BN_CLICKED 0
#define BN_PAINT 1
#define BN_HILITE 2
#define BN_UNHILITE 3
#define BN_DISABLE 4
#define BN_DOUBLECLICKED 5
// Statics
#define SS_LEFT 0x00L
#define SS_CENTER 0x01L
#define SS_RIGHT 0x02L
#define SS_ICON 0x03L
#define SS_BLACKRECT 0x04L
#define SS_GRAYRECT 0x05L
#define SS_WHITERECT 0x06L
#define SS_BLACKFRAME 0x07L
#define SS_GRAYFRAME 0x08L
#define SS_WHITEFRAME 0x09L
#define SS_SIMPLE 0x0BL
#define SS_LEFTNOWORDWRAP 0x0CL
#define SS_NOPREFIX 0x80L
#define STM_SETICON (WM_USER + 0)
#define STM_GETICON (WM_USER + 1)
// Edits
#define ES_LEFT 0x0000L
#define ES_CENTER 0x0001L
#define ES_RIGHT 0x0002L
#define ES_MULTILINE 0x0004L
#define ES_UPPERCASE 0x0008L
#define ES_LOWERCASE 0x0010L
#define ES_PASSWORD 0x0020L
#define ES_AUTOVSCROLL 0x0040L
#define ES_AUTOHSCROLL 0x0080L
#define ES_NOHIDESEL 0x0100L
#define ES_OEMCONVERT 0x0400L
#define ES_READONLY 0x0800L
#define ES_WANTRETURN 0x1000L
// Returns the start of the selection in the low word and the end in the high word. EM_SETSEL takes
// the pair packed the same way in lParam; its wParam concerns scrolling to the caret.
#define EM_GETSEL (WM_USER + 0)
#define EM_SETSEL (WM_USER + 1)
#define EM_GETRECT (WM_USER + 2)
#define EM_SETRECT (WM_USER + 3)
#define EM_SCROLL (WM_USER + 5)
#define EM_LINESCROLL (WM_USER + 6)
#define EM_GETMODIFY (WM_USER + 8)
#define EM_SETMODIFY (WM_USER + 9)
#define EM_GETLINECOUNT (WM_USER + 10)
#define EM_LINEINDEX (WM_USER + 11)
// wParam is a character position, not a line number. For the length of line n, ask EM_LINEINDEX
// for its first character and pass that on.
#define EM_LINELENGTH (WM_USER + 17)
#define EM_REPLACESEL (WM_USER + 18)
// The caller puts the buffer's size in its first word before sending, and the copied line has no
// terminating zero; add one at the returned length.
#define EM_GETLINE (WM_USER + 20)
#define EM_LIMITTEXT (WM_USER + 21)
#define EM_CANUNDO (WM_USER + 22)
#define EM_UNDO (WM_USER + 23)
#define EM_SETREADONLY (WM_USER + 31)
#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
#define EN_CHANGE 0x0300
// Comes before the altered text is displayed, EN_CHANGE after. Setting the control's text from
// either handler raises them again, so guard against endless recursion.
#define EN_UPDATE 0x0400
#define EN_ERRSPACE 0x0500
#define EN_MAXTEXT 0x0501
#define EN_HSCROLL 0x0601
#define EN_VSCROLL 0x0602
// List boxes
#define LBS_NOTIFY 0x0001L
#define LBS_SORT 0x0002L
#define LBS_NOREDRAW 0x0004L
#define LBS_MULTIPLESEL 0x0008L
#define LBS_HASSTRINGS 0x0040L
#define LBS_USETABSTOPS 0x0080L
#define LBS_NOINTEGRALHEIGHT 0x0100L
#define LBS_MULTICOLUMN 0x0200L
#define LBS_WANTKEYBOARDINPUT 0x0400L
#define LBS_EXTENDEDSEL 0x0800L
#define LBS_DISABLENOSCROLL 0x1000L
// Mixes list-box bits from the low word with window styles from the high word: 0x0001 + 0x0002 +
// WS_VSCROLL + WS_BORDER is 0x00A00003.
#define LBS_STANDARD (LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER)
#define LB_ADDSTRING (WM_USER + 1)
// Puts the string at the given index, or at the end for -1, without sorting even under LBS_SORT.
// LB_ADDSTRING is the one that keeps the order, so use the index it returns and not the count.
#define LB_INSERTSTRING (WM_USER + 2)
#define LB_DELETESTRING (WM_USER + 3)
#define LB_RESETCONTENT (WM_USER + 5)
#define LB_SETSEL (WM_USER + 6)
// For single-selection boxes; LB_SETSEL serves the multiple ones. An index of -1 clears the
// selection and returns LB_ERR although nothing failed.
#define LB_SETCURSEL (WM_USER + 7)
#define LB_GETSEL (WM_USER + 8)
#define LB_GETCURSEL (WM_USER + 9)
#define LB_GETTEXT (WM_USER + 10)
#define LB_GETTEXTLEN (WM_USER + 11)
#define LB_GETCOUNT (WM_USER + 12)
#define LB_SELECTSTRING (WM_USER + 13)
#define LB_DIR (WM_USER + 14)
#define LB_GETTOPINDEX (WM_USER + 15)
#define LB_FINDSTRING (WM_USER + 16)
#define LB_GETSELCOUNT (WM_USER + 17)
#define LB_GETSELITEMS (WM_USER + 18)
#define LB_SETTOPINDEX (WM_USER + 24)
#define LB_GETITEMDATA (WM_USER + 26)
#define LB_SETITEMDATA (WM_USER + 27)
#define LB_FINDSTRINGEXACT (WM_USER + 35)
#define LB_OKAY 0
#define LB_ERR (-1)
#define LB_ERRSPACE (-2)
#define LBN_ERRSPACE (-2)
#define LBN_SELCHANGE 1
#define LBN_DBLCLK 2
#define LBN_SELCANCEL 3
#define LBN_SETFOCUS 4
#define LBN_KILLFOCUS 5
// Combo boxes
#define CBS_SIMPLE 0x0001L
#define CBS_DROPDOWN 0x0002L
// Its value 3 is CBS_SIMPLE and CBS_DROPDOWN combined, so compare the low two bits as a number.
// Testing the CBS_DROPDOWN bit alone would also match a drop-down list.
#define CBS_DROPDOWNLIST 0x0003L
#define CBS_OWNERDRAWFIXED 0x0010L
#define CBS_AUTOHSCROLL 0x0040L
#define CBS_SORT 0x0100L
#define CBS_HASSTRINGS 0x0200L
#define CB_GETEDITSEL (WM_USER + 0)
#define CB_LIMITTEXT (WM_USER + 1)
#define CB_SETEDITSEL (WM_USER + 2)
#define CB_ADDSTRING (WM_USER + 3)
#define CB_DELETESTRING (WM_USER + 4)
#define CB_GETCOUNT (WM_USER + 6)
#define CB_GETCURSEL (WM_USER + 7)
#define CB_GETLBTEXT (WM_USER + 8)
#define CB_GETLBTEXTLEN (WM_USER + 9)
#define CB_INSERTSTRING (WM_USER + 10)
#define CB_RESETCONTENT (WM_USER + 11)
#define CB_FINDSTRING (WM_USER + 12)
#define CB_SELECTSTRING (WM_USER + 13)
#define CB_SETCURSEL (WM_USER + 14)
#define CB_SHOWDROPDOWN (WM_USER + 15)
#define CB_GETITEMDATA (WM_USER + 16)
#define CB_SETITEMDATA (WM_USER + 17)
#define CB_GETDROPPEDCONTROLRECT (WM_USER + 18)
#define CB_FINDSTRINGEXACT (WM_USER + 24)
#define CB_GETDROPPEDSTATE (WM_USER + 23)
#define CB_OKAY 0
#define CB_ERR (-1)
#define CB_ERRSPACE (-2)
// The notification is -1 here but LBN_ERRSPACE is -2, while the message results CB_ERRSPACE and
// LB_ERRSPACE are both -2. Code shared by the two controls must not swap them.
#define CBN_ERRSPACE (-1)
#define CBN_SELCHANGE 1
#define CBN_DBLCLK 2
#define CBN_SETFOCUS 3
#define CBN_KILLFOCUS 4
#define CBN_EDITCHANGE 5
#define CBN_EDITUPDATE 6
#define CBN_DROPDOWN 7
#define CBN_CLOSEUP 8
#define CBN_SELENDOK 9
#define CBN_SELENDCANCEL 10
// Scroll-bar controls
#define SBS_HORZ 0x0000L
#define SBS_VERT 0x0001L
// The align styles share values in pairs, 2 and 4; SBS_HORZ or SBS_VERT decides whether the pair
// means top and bottom or left and right.
#define SBS_TOPALIGN 0x0002L
#define SBS_LEFTALIGN 0x0002L
#define SBS_BOTTOMALIGN 0x0004L
#define SBS_RIGHTALIGN 0x0004L
#define SBS_SIZEBOX 0x0008L

// ---- Multiple-document interface ----
// lpCreateParams of the "MDIClient" window: the Window menu its children are
// listed in, and the id of the first child (the others follow it).
typedef struct tagCLIENTCREATESTRUCT {
    HMENU hWindowMenu;
    // Children get consecutive ids from here: a first id of 500 gives 500, 501, 502. Keep the
    // range clear of the frame's command ids, or choosing a window would run a command.
    UINT idFirstChild;
} CLIENTCREATESTRUCT, FAR* LPCLIENTCREATESTRUCT;

// lParam of WM_MDICREATE; the child's CREATESTRUCT points at it.
typedef struct tagMDICREATESTRUCT {
    LPCSTR szClass;
    LPCSTR szTitle;
    HINSTANCE hOwner;
    SHORT x;
    SHORT y;
    SHORT cx;
    SHORT cy;
    DWORD style;
    // The program's own value for the new child. In WM_CREATE the child follows CREATESTRUCT's
    // lpCreateParams to this structure and reads it here, one step further than with a plain
    // CreateWindow.
    LPARAM lParam;
} MDICREATESTRUCT, FAR* LPMDICREATESTRUCT;

#define MDITILE_VERTICAL 0x0000
#define MDITILE_HORIZONTAL 0x0001
#define MDITILE_SKIPDISABLED 0x0002

// Takes the place of DefWindowProc in the frame's procedure. WM_COMMAND messages the frame doesn't
// recognise must reach it too, since picks from the window list come as child ids.
LRESULT WINAPI DefFrameProc(HWND hwnd, HWND hwndMDIClient, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT WINAPI DefMDIChildProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Handles the MDI keys such as Ctrl+F6. Call it in the message loop before TranslateMessage and
// drop the message when it returns TRUE.
BOOL WINAPI TranslateMDISysAccel(HWND hwndClient, MSG FAR* msg);
UINT WINAPI ArrangeIconicWindows(HWND hwnd);

// ---- Help ----
#define HELP_CONTEXT 0x0001
// Tells the help program that this window no longer needs it. A program that has opened help sends
// it as its main window is destroyed, and help closes once no other program is using it.
#define HELP_QUIT 0x0002
#define HELP_INDEX 0x0003
#define HELP_CONTENTS 0x0003
#define HELP_HELPONHELP 0x0004
#define HELP_SETINDEX 0x0005
#define HELP_SETCONTENTS 0x0005
#define HELP_CONTEXTPOPUP 0x0008
#define HELP_FORCEFILE 0x0009
// Commands differ in what data holds: a number for HELP_CONTEXT, a pointer for this one. ULONG_PTR
// is wide enough for either, so don't narrow the value to a DWORD on the way.
#define HELP_KEY 0x0101
#define HELP_COMMAND 0x0102
#define HELP_PARTIALKEY 0x0105
#define HELP_MULTIKEY 0x0201
#define HELP_SETWINPOS 0x0203
// data holds a far pointer to the keyword for HELP_KEY, HELP_PARTIALKEY and HELP_COMMAND.
BOOL WINAPI WinHelp(HWND hwnd, LPCSTR helpFile, UINT command, ULONG_PTR data);

// ---- Program entry ----
// A program module exports this; the platform calls it in the program's own task.
extern "C" int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR cmdLine, int cmdShow);

// A library module may export this; its start-up code calls it after LocalInit.
extern "C" int PASCAL LibMain(HINSTANCE hInstance, WORD dataSegment, WORD heapSize, LPSTR cmdLine);
