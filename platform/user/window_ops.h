// Window operations that several parts of USER share.
#pragma once

#include "window.h"

namespace win16::user {

// Z-order among siblings.
void LinkWindow(Window& w, HWND insertAfter);
void UnlinkWindow(Window& w);
// Every change to a parent's children list ends with this.
void Reindex(Window& parent);
// The first sibling below the topmost group (for top-level windows).
bool IsTopmost(const Window& w);
// The window a screen point would hit if hwnd were not there: the deepest
// window at it among hwnd's siblings below it, else hwnd's parent (0 for the
// desktop).
HWND WindowBeneath(HWND hwnd, POINT screen);

// Frees what a window holds outside its record (property atoms, DCs drawing
// into its display list) and drops it from its class.
void ForgetWindowResources(Window& w);

// Recomputes the client rectangle with WM_NCCALCSIZE.
void CalcClientRect(Window& w, bool sendMessage);

// SetWindowPos, for callers that hand the activation of a hidden active
// window on themselves (ShowWindow): SetWindowPos deactivates it.
enum class HiddenActive { Deactivate, LeftToCaller };
BOOL PlaceWindow(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags, HiddenActive hidden);

// Flags SetWindowPos adds to the record of WM_WINDOWPOSCHANGED when the
// client area kept its place or its size; DefWindowProc sends WM_MOVE and
// WM_SIZE by them.
constexpr UINT kSwpNoClientSize = 0x0800;
constexpr UINT kSwpNoClientMove = 0x1000;

// Activation and focus moves used by positioning and destruction.
// Makes hwnd the active window (0: none), bringing it to the top; how is
// what WM_ACTIVATE tells it (WA_ACTIVE, or WA_CLICKACTIVE for a click).
void ActivateWindow(HWND hwnd, WORD how = WA_ACTIVE);
// Another top-level window takes the activation from leaving; with none
// left, nothing is active unless leaving may stay active.
void ActivateOtherWindow(HWND leaving, bool leavingMayStay = false);
// The focus goes back into a window activated or opened again: to the
// window inside it that had it last, or to the window itself.
void GiveFocusBack(HWND hwnd);

// Painting.
void InvalidateWindow(Window& w, const RECT* rc, bool erase);
// A window that comes into view, with everything shown inside it.
void InvalidateTree(Window& w);
// Adds rc (client coordinates) to the window's own update region, to be
// erased, leaving its children and the bits saved above it alone.
void InvalidateOwnArea(Window& w, const RECT& rc);
// The desktop belongs to no task that would ask for its WM_PAINT: it
// paints what is invalid at once.
void PaintDesktopNow();

// What a window may size to: the defaults for its place, then what it
// answers to WM_GETMINMAXINFO.
MINMAXINFO AskMinMaxInfo(HWND hwnd);

// The slot-th icon place along the bottom of the parent's client area
// (from the left), in the parent's client coordinates.
RECT IconSlot(const Window& parent, int slot);

// A new window takes the minimised (SW_MINIMIZE) or maximised (SW_MAXIMIZE)
// state its style asks for, without being shown.
void TakeCreationState(HWND hwnd, int cmd);

// Icon title windows of minimised top-level windows.
void ShowIconTitle(Window& w);
void DestroyIconTitle(Window& w);

// Timers of a window go with it.
void KillWindowTimers(HWND hwnd);

}  // namespace win16::user
