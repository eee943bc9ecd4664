// CNoteView: shows its note's number and text, takes typing into the text,
// and offers the window acts that set and read them. The views of
// odd-numbered notes carry a script name ("Note1", "Note3", ...), the others none.
#pragma once

#include "stdafx.h"

class CNoteDoc;

// The act message numbers, one per act of the act table, in its order.
#define NOTES_ACTS 2
extern UINT wmNoteActs[NOTES_ACTS];

class CNoteView : public CView {
    DECLARE_DYNCREATE(CNoteView)
protected:
    CNoteView() = default;

public:
    CNoteDoc* GetDocument() const { return (CNoteDoc*)m_pDocument; }

    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    LRESULT OnChar(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetValues(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetValues(WPARAM wParam, LPARAM lParam);
    LRESULT OnActList(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
