/*
 * Draws a note's number and text, edits the text from the keyboard, and answers the registered
 * messages that set and read both. The number and text live in the document, so the handlers
 * change them there and call UpdateAllViews, which has each view of the note repainted. OnCreate
 * passes wmNoteActs to RegisterActs, and the script name given in OnInitialUpdate is taken back in
 * OnDestroy.
 */
#include "notevw.h"

#include "acts/acttable.h"
#include "acts/scriptname.h"
#include "acts/viewvalues.h"
#include "notedoc.h"
#include "notes.h"

// The message map keeps the addresses of these elements, so numbers stored after start-up still
// reach their handlers.
UINT wmNoteActs[NOTES_ACTS] = {0, 0};

// A note's text holds at most this many characters.
#define NOTE_TEXTMAX 255

IMPLEMENT_DYNCREATE(CNoteView, CView)

BEGIN_MESSAGE_MAP(CNoteView, CView)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_CHAR, OnChar)
    ON_REGISTERED_MESSAGE(wmNoteActs[0], OnSetValues)
    ON_REGISTERED_MESSAGE(wmNoteActs[1], OnGetValues)
    ON_REGISTERED_MESSAGE(wmActList, OnActList)
END_MESSAGE_MAP()

namespace {

// Notes are numbered as they are made, in each instance of the program.
int g_nNotesMade = 0;

}  // namespace

int CNoteView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    RegisterActs(AfxGetInstanceHandle(), IDS_ACTS, wmNoteActs, NOTES_ACTS);
    return 0;
}

void CNoteView::OnInitialUpdate()
{
    // The first view of every odd-numbered note is named for scripts.
    CNoteDoc* pDoc = GetDocument();
    // The view is already in the document's list here, so a size of 1 means the first. A further
    // view of the same note takes neither number nor name.
    if (pDoc != NULL && pDoc->GetViews().size() == 1) {
        int nNote = ++g_nNotesMade;
        if (nNote % 2 == 1) {
            char szName[16];
            wsprintf(szName, "Note%d", nNote);
            SetScriptName(m_hWnd, szName);
        }
    }
    CView::OnInitialUpdate();
}

void CNoteView::OnDestroy()
{
    // The window's script name goes with the window, so its atom's reference does too.
    RemoveScriptName(m_hWnd);
    CView::OnDestroy();
}

void CNoteView::OnDraw(CDC* pDC)
{
    CNoteDoc* pDoc = GetDocument();
    if (pDoc == NULL)
        return;
    RECT rcClient;
    ::GetClientRect(m_hWnd, &rcClient);
    CString strText;
    // The longest LONG, its line end and the terminator take 14 characters of the 32. wsprintf
    // returns the length that ReleaseBuffer needs.
    int nLength = wsprintf(strText.GetBuffer(32), "%ld\r\n", pDoc->m_IntObj);
    strText.ReleaseBuffer(nLength);
    strText += pDoc->m_StringObj;
    pDC->DrawText(strText, strText.GetLength(), &rcClient, DT_EXPANDTABS | DT_NOPREFIX);
}

// Typing goes into the note's text; Backspace takes the last character back.
LRESULT CNoteView::OnChar(WPARAM wParam, LPARAM)
{
    CNoteDoc* pDoc = GetDocument();
    if (pDoc == NULL)
        return 0;
    const char ch = (char)wParam;
    // The BYTE cast below matters for codes above 127: as a signed char 0xE9 is negative and would
    // count as a control character.
    if (ch == '\b') {
        if (pDoc->m_StringObj.IsEmpty())
            return 0;
        pDoc->m_StringObj = pDoc->m_StringObj.Left(pDoc->m_StringObj.GetLength() - 1);
    } else if ((BYTE)ch >= ' ' && pDoc->m_StringObj.GetLength() < NOTE_TEXTMAX) {
        pDoc->m_StringObj += ch;
    } else {
        // Control characters, and typing into a full text, leave the note unmodified.
        return 0;
    }
    pDoc->SetModifiedFlag();
    pDoc->UpdateAllViews(NULL);
    return 0;
}

LRESULT CNoteView::OnActList(WPARAM wParam, LPARAM)
{
    return ActListAnswer(AfxGetInstanceHandle(), m_hWnd, wParam, IDS_ACTS, "Notes.hlp");
}

LRESULT CNoteView::OnSetValues(WPARAM wParam, LPARAM)
{
    CNoteDoc* pDoc = GetDocument();
    char szText[NOTE_TEXTMAX + 1];
    LONG lValue = 0;
    BOOL bSet = FALSE;
    HGLOBAL hError = ReadSetValues(AfxGetInstanceHandle(), IDS_SETVALUES_ERROR, (HGLOBAL)wParam, &lValue, szText,
                                   sizeof(szText), &bSet);
    // When nothing was set, the handle from ReadSetValues is itself the answer and the note stays
    // as it was.
    if (!bSet || pDoc == NULL)
        return (LRESULT)hError;
    pDoc->m_IntObj = lValue;
    pDoc->m_StringObj = szText;
    pDoc->UpdateAllViews(NULL);
    return 0;
}

LRESULT CNoteView::OnGetValues(WPARAM, LPARAM)
{
    CNoteDoc* pDoc = GetDocument();
    return pDoc != NULL ? (LRESULT)MakeGetValuesAnswer(pDoc->m_IntObj, pDoc->m_StringObj) : 0;
}
