#include "notedoc.h"

IMPLEMENT_DYNCREATE(CNoteDoc, CDocument)

BEGIN_MESSAGE_MAP(CNoteDoc, CDocument)
END_MESSAGE_MAP()

// A note's text holds at most this many characters.
#define NOTE_TEXTMAX 255

CNoteDoc::CNoteDoc() : m_IntObj(0) {}

BOOL CNoteDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    m_IntObj = 0;
    m_StringObj = "";
    return TRUE;
}

// The file: the number in 4 bytes, the text's length in 2, then the text.
void CNoteDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        WORD cbText = (WORD)m_StringObj.GetLength();
        ar.Write(&m_IntObj, sizeof(m_IntObj));
        ar.Write(&cbText, sizeof(cbText));
        ar.Write((LPCSTR)m_StringObj, cbText);
        return;
    }
    LONG lValue = 0;
    WORD cbText = 0;
    char szText[NOTE_TEXTMAX + 1];
    if (ar.Read(&lValue, sizeof(lValue)) != sizeof(lValue) || ar.Read(&cbText, sizeof(cbText)) != sizeof(cbText) ||
        cbText > NOTE_TEXTMAX || ar.Read(szText, cbText) != cbText)
        return;
    szText[cbText] = '\0';
    m_IntObj = lValue;
    m_StringObj = szText;
}
