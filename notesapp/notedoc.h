// CNoteDoc: one note, a number and a line of text, kept in a file as two lines.
#pragma once

#include "stdafx.h"

class CNoteDoc : public CDocument {
    DECLARE_DYNCREATE(CNoteDoc)
protected:
    CNoteDoc();

public:
    LONG m_IntObj;
    CString m_StringObj;

    void Serialize(CArchive& ar) override;
    BOOL OnNewDocument() override;

protected:
    DECLARE_MESSAGE_MAP()
};
