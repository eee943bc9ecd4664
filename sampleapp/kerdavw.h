// CKerdaneView: shows an integer and a text, and offers the window acts that
// set and read them.
#pragma once

#include "stdafx.h"

// The act message numbers, one per act of the act table, in its order.
#define KERDANE_ACTS 2
extern UINT wmActs[KERDANE_ACTS];

class CKerdaneView : public CView {
    DECLARE_DYNCREATE(CKerdaneView)
protected:
    CKerdaneView();

public:
    ~CKerdaneView() override;

    LONG m_IntObj;
    CString m_StringObj;

    void OnDraw(CDC* pDC) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    // The window acts (acts/viewacts.cpp).
    LRESULT OnSetValues(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetValues(WPARAM wParam, LPARAM lParam);
    LRESULT OnActList(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
