/*
 * Gives the frame class its run-time creation and an empty message map, leaving each message to
 * CMDIFrameWnd.
 */
#include "mainfrm.h"

IMPLEMENT_DYNCREATE(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
END_MESSAGE_MAP()
