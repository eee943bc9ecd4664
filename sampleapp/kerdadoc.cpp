#include "kerdadoc.h"

IMPLEMENT_DYNCREATE(CKerdaneDoc, CDocument)

BEGIN_MESSAGE_MAP(CKerdaneDoc, CDocument)
END_MESSAGE_MAP()

BOOL CKerdaneDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    return TRUE;
}

void CKerdaneDoc::Serialize(CArchive&)
{
    // Nothing is stored or loaded, either way.
}
