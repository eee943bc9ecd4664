// The multiple-document interface: the "MDIClient" window keeps the children
// of a frame, and DefFrameProc and DefMDIChildProc call on it. Internal to USER.
#pragma once

#include <string>
#include <vector>

#include "windows.h"

namespace win16::user {

struct MdiClient {
    HWND frame = 0;
    HMENU windowMenu = 0;
    UINT firstChildId = 0;
    std::vector<HWND> children;  // in id order: the i-th has id firstChildId + i
    HWND active = 0;
    // The maximised child whose system menu and restore button sit in the
    // frame's menu bar (mergedMenu), and whose title the frame's caption shows.
    HWND maximized = 0;
    HMENU mergedMenu = 0;
    // The frame's own title, without the maximised child's.
    std::string frameTitle;
    // Items the Window menu got: its separator's place, and how many.
    int listedAt = -1;
    int listed = 0;
    int defaultPlacements = 0;
};

// The client state of an "MDIClient" window; null for any other window.
MdiClient* FindMdiClient(HWND client);
// The client a child of an MDI client belongs to, and its handle.
MdiClient* MdiClientOfChild(HWND child, HWND* client = nullptr);

// Makes child the active child (0: none), telling both.
void MdiActivate(HWND client, HWND child);
// A child was maximised, restored or minimised (its WM_SIZE).
void MdiChildSized(HWND client, HWND child, WPARAM kind);
// A child's title changed: its Window menu item and the frame's caption follow.
void MdiChildRetitled(HWND client, HWND child);
// A child is going: its place in the list, the menus and the activation.
void MdiForgetChild(HWND client, HWND child);
// The frame's caption for its own title: with the maximised child's in brackets.
std::string MdiFrameCaption(const MdiClient& mdi, const std::string& title);
// The child whose Window menu item has the id (the "More Windows..." item
// and ids outside the list: 0).
HWND MdiChildOfCommand(const MdiClient& mdi, UINT id);
bool IsMoreWindowsCommand(const MdiClient& mdi, UINT id);
// The dialog that lists every child, for "More Windows...".
void MdiChooseWindow(HWND client);

}  // namespace win16::user
