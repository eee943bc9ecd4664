// What PEERAPP, the second task of the two-task program, answers.
#pragma once

/* The registered message the host sends PEERAPP's windows; wParam is one of: */
#define PEER_COMMAND_MESSAGE "PeerCommand"
#define PC_TASK 1     /* returns the task the window procedure runs in */
#define PC_CALLBACK 2 /* sends WM_USER + 1 (wParam 7) to the window in lParam, returns its answer + 1 */
#define PC_INSEND 3   /* returns InSendMessage() */

/* Posted to PEERAPP's main window: WM_USER + 2 and WM_USER + 3, wParam n,
   lParam the host's window. WM_USER + 3 posts WM_USER + 4 with n * 10 back. */
#define PM_PING (WM_USER + 2)
#define PM_PINGBACK (WM_USER + 3)
#define PM_PONG (WM_USER + 4)
#define PM_CALLBACK (WM_USER + 1)

#define PEER_CLASS "PeerWindow"
#define PEER_MAIN_CAPTION "Peer"
#define PEER_TOOL_CAPTION "Peer Tool"
