// Modal loops that follow the mouse while its left button is held: caption
// buttons, moving and sizing, and scroll bars. Each takes its input with
// GetMessage like any application, so the hooks see what it takes, and holds
// the capture meanwhile.
#pragma once

#include "win16/user.h"

namespace win16::user {

// One step of a modal loop: the next message that the WH_MSGFILTER hooks
// leave to it (filter, an MSGF_ code, or kNoMessageFilter for none), the
// mouse, keys and timers left to the loop, the rest dispatched. False when
// the loop must end at once (WM_QUIT is put back).
inline constexpr int kNoMessageFilter = -1;
bool NextLoopMessage(MSG* msg, int filter);

// A press on a minimise or maximise box: the command is sent at the release,
// when the release is over the same box.
void TrackCaptionButton(HWND hwnd, int hit);
enum class TrackBy { Mouse, Keyboard };
// SC_MOVE and SC_SIZE: an outline follows the mouse, or the arrow keys; the
// window moves once, at the release or at Enter, with one SetWindowPos;
// Escape leaves it where it was. hit is HTCAPTION or a sizing-border code; a
// size by keyboard starts with no border (0), which the first arrow picks.
// An icon moves keeping its size and z-order, its title following; a click
// on it, without moving, opens its system menu.
void TrackMoveSize(HWND hwnd, int hit, POINT start, TrackBy by);
// A press on a scroll bar, a window's own or the scroll-bar control: bar is
// its screen rectangle; messages go to notify as WM_VSCROLL or WM_HSCROLL with
// control in lParam's high word (0 for a window's own bar); position is read
// from barWindow's bar of kind barKind. An arrow or page area sends its code
// at once and again on a timer while held over it; the thumb sends
// SB_THUMBTRACK as its position changes and SB_THUMBPOSITION at the release;
// SB_ENDSCROLL comes last.
void TrackScrollBar(HWND notify, HWND control, HWND barWindow, int barKind, bool vertical, const RECT& bar,
                    POINT start);

}  // namespace win16::user
