// Modal loops that follow the mouse while its left button is held: caption
// buttons, moving and sizing, and scroll bars. Each takes its input with
// GetMessage like any application, so the hooks see what it takes, and holds
// the capture meanwhile.
#pragma once

#include "win16/user.h"

namespace win16::user {

// A press on a minimise or maximise box: the command is sent at the release,
// when the release is over the same box.
void TrackCaptionButton(HWND hwnd, int hit);
// SC_MOVE and SC_SIZE: an outline follows the mouse; the window moves once,
// at the release, with one SetWindowPos. hit is HTCAPTION or a sizing-border code.
void TrackMoveSize(HWND hwnd, int hit, POINT start);
// A press on a scroll bar: bar is its screen rectangle; messages go to notify
// as WM_VSCROLL or WM_HSCROLL with control in lParam's high word (0 for a
// window's own bar); position is read from barWindow's bar of kind barKind.
void TrackScrollBar(HWND notify, HWND control, HWND barWindow, int barKind, bool vertical, const RECT& bar,
                    POINT start);

}  // namespace win16::user
