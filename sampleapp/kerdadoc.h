// CKerdaneDoc: KERDANE's document. It stores nothing: the values belong to the view.
#pragma once

#include "stdafx.h"

class CKerdaneDoc : public CDocument {
    DECLARE_DYNCREATE(CKerdaneDoc)
protected:
    CKerdaneDoc() = default;

public:
    ~CKerdaneDoc() override = default;

    void Serialize(CArchive& ar) override;
    BOOL OnNewDocument() override;

protected:
    DECLARE_MESSAGE_MAP()
};
