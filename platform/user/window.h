// The window system's records: classes and windows. Internal to USER.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gdi/display_list.h"
#include "nonclient.h"
#include "windows.h"

namespace win16::user {

struct WindowClass {
    ATOM atom = 0;
    std::string name;
    WNDCLASS wc{};  // lpszClassName and lpszMenuName point into the strings here
    std::string menuName;
    bool global = false;
    std::vector<BYTE> extra;
    int windows = 0;  // live windows of the class
};

struct ScrollBarData {
    SHORT min = 0;
    SHORT max = 100;
    SHORT pos = 0;
};

struct Property {
    ATOM atom = 0;
    bool ownsAtom = false;  // added for a string name; deleted with the property
    HANDLE data = 0;
};

struct Window {
    HWND hwnd = 0;
    WindowClass* cls = nullptr;
    HWND parent = 0;  // the desktop for top-level windows; 0 for the desktop
    HWND owner = 0;
    std::vector<HWND> children;  // z-order, top first
    size_t zIndex = 0;           // place among the parent's children
    HTASK task = 0;
    HINSTANCE instance = 0;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    WORD idOrMenu = 0;  // a child's id, a top-level window's menu
    std::string text;
    RECT rect{};    // window rectangle in the parent's client coordinates
    RECT client{};  // client rectangle relative to the window's top left
    std::vector<BYTE> extra;
    std::vector<Property> props;
    ScrollBarData hscroll, vscroll;
    // Placement kept while minimised or maximised.
    RECT normalRect{};
    bool restoreToMaximized = false;
    HWND iconTitle = 0;
    HWND lastActivePopup = 0;  // of the windows it owns
    // A top-level window's: the window inside it that had the focus last.
    HWND lastFocus = 0;
    // An overlapped window hears of its size and place at its first show.
    bool sizeMovePending = false;
    // Painting.
    bool updatePending = false;
    bool erasePending = false;
    RECT update{};  // client coordinates
    bool redraw = true;
    // CS_SAVEBITS: the screen under the window is kept while it shows.
    bool bitsSaved = false;
    gdi::DisplayList drawn;
    FramePicture frame;  // what WM_NCPAINT painted
    bool destroying = false;
};

HWND DesktopHandle();

// Screen position of a window's top left corner and of its client origin.
POINT WindowOrigin(const Window& w);
POINT ClientOrigin(const Window& w);
RECT ScreenRect(const Window& w);
RECT ScreenClientRect(const Window& w);
// The same from an origin already known, for walks down the tree that
// would otherwise walk up again for every window.
POINT WindowOriginIn(POINT parentClientOrigin, const Window& w);
POINT ClientOriginAt(POINT windowOrigin, const Window& w);
RECT ScreenRectAt(POINT windowOrigin, const Window& w);
RECT ScreenClientRectAt(POINT clientOrigin, const Window& w);
bool IsTopLevel(const Window& w);
// The top-level window a window is in (itself for one); 0 for none.
HWND TopLevelOf(HWND hwnd);
// A window and all its ancestors are visible.
bool IsShowing(const Window& w);

// Copies text into a buffer of cb bytes, cut to fit with its NUL; returns
// the characters copied.
int CopyText(const std::string& text, LPSTR buffer, int cb);

// The 32-bit value that stands for a window procedure, and back. A value
// that is no token is a procedure's address cut to 32 bits ((LONG)proc),
// found again in the loaded code; 0 when it is none.
LONG ProcToken(WNDPROC proc);
WNDPROC ProcFromValue(std::intptr_t value);

// Calls the window procedure as SendMessage does (hooks, spy), in the
// current task; sentByThisTask says whether the sender is that task.
LRESULT CallWindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, bool sentByThisTask);

}  // namespace win16::user
