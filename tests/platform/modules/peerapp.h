// What PEERAPP, the second task of the two-task program, answers.
#pragma once

/* The registered message the host sends PEERAPP's windows; wParam is one of: */
#define PEER_COMMAND_MESSAGE "PeerCommand"
#define PC_TASK 1 /* returns the task the window procedure runs in */
#define PC_CALLBACK 2 /* sends WM_PEER_CALLBACK (wParam 7) to the window in lParam, returns its answer + 1 */
#define PC_INSEND 3 /* returns InSendMessage() */
#define PC_ALLOC 4 /* allocates 100 bytes with the GMEM_ flags in lParam, returns the handle */

/* Posted to PEERAPP's main window with wParam n and lParam the host's window:
   WM_PEER_PING is only taken; WM_PEER_PINGBACK posts WM_PEER_PONG with n * 10
   back. WM_PEER_CALLBACK is what PC_CALLBACK sends the host. */
#define WM_PEER_PING (WM_USER + 2)
#define WM_PEER_PINGBACK (WM_USER + 3)
#define WM_PEER_PONG (WM_USER + 4)
#define WM_PEER_CALLBACK (WM_USER + 1)

#define PEER_CLASS "PeerWindow"
#define PEER_MAIN_CAPTION "Peer"
#define PEER_TOOL_CAPTION "Peer Tool"
