// CMainFrame: NOTES' main frame, the frame of all its notes.
#pragma once

#include "stdafx.h"

class CMainFrame : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame() = default;

protected:
    DECLARE_MESSAGE_MAP()
};
