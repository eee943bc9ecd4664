// CMainFrame: KERDANE's main frame, the framework's frame as it is.
#pragma once

#include "stdafx.h"

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
protected:
    CMainFrame() = default;

public:
    ~CMainFrame() override = default;

protected:
    DECLARE_MESSAGE_MAP()
};
