/*
 * Keeps the list of open documents of one type and opens each new one in a frame of its own. The
 * menu and accelerator table are loaded once here and lent to those frames. Opening builds the
 * document, then its frame and view, and only then fills the document with new or stored data.
 */
#include <algorithm>

#include "afxdoc.h"
#include "afxapp.h"
#include "afxframe.h"

IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                     CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass), m_nUntitledCount(0)
{
    HINSTANCE hInst = AfxGetResourceHandle();
    m_hMenuShared = ::LoadMenu(hInst, MAKEINTRESOURCE(nIDResource));
    m_hAccelShared = ::LoadAccelerators(hInst, MAKEINTRESOURCE(nIDResource));
}

CMultiDocTemplate::~CMultiDocTemplate()
{
    // The documents go first, because their frames may still show the shared menu that is
    // destroyed next.
    CloseAllDocuments(FALSE);
    if (m_hMenuShared != 0 && ::IsMenu(m_hMenuShared))
        ::DestroyMenu(m_hMenuShared);
}

void CMultiDocTemplate::AddDocument(CDocument* pDoc)
{
    CDocTemplate::AddDocument(pDoc);
    m_docList.push_back(pDoc);
}

void CMultiDocTemplate::RemoveDocument(CDocument* pDoc)
{
    CDocTemplate::RemoveDocument(pDoc);
    m_docList.erase(std::remove(m_docList.begin(), m_docList.end(), pDoc), m_docList.end());
}

void CMultiDocTemplate::CloseAllDocuments(BOOL)
{
    // Each document leaves the list as it closes.
    while (!m_docList.empty()) {
        CDocument* pDoc = m_docList.front();
        pDoc->OnCloseDocument();
        // A document that is still at the head after closing is taken out by hand, or the loop
        // would not end. Only the pointer is compared, since the document may be deleted by now.
        if (!m_docList.empty() && m_docList.front() == pDoc)
            RemoveDocument(pDoc);
    }
}

BOOL CMultiDocTemplate::SaveAllModified()
{
    // A copy: a document saved under a new name stays in the list, but the
    // list must not change under the walk.
    const std::vector<CDocument*> docs = m_docList;
    for (CDocument* pDoc : docs)
        if (!pDoc->SaveModified())
            return FALSE;
    return TRUE;
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString strDocName;
    if (!GetDocString(strDocName, CDocTemplate::docName) || strDocName.IsEmpty())
        strDocName.LoadString(AFX_IDS_UNTITLED);
    char szNum[8];
    // The count starts at 0 and is raised before use, so the first title ends in 1. It is not
    // lowered here, so a document that then fails in OnNewDocument still uses up its number.
    wsprintf(szNum, "%d", ++m_nUntitledCount);
    pDocument->SetTitle(strDocName + szNum);
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCSTR lpszPathName, BOOL bMakeVisible)
{
    CDocument* pDocument = CreateNewDocument();
    if (pDocument == NULL) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        return NULL;
    }
    // The document must not go with a view that fails half-way.
    BOOL bAutoDelete = pDocument->m_bAutoDelete;
    pDocument->m_bAutoDelete = FALSE;
    CFrameWnd* pFrame = CreateNewFrame(pDocument);
    pDocument->m_bAutoDelete = bAutoDelete;
    if (pFrame == NULL) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        delete pDocument;
        return NULL;
    }
    if (lpszPathName == NULL) {
        SetDefaultTitle(pDocument);
        if (!pDocument->OnNewDocument()) {
            // With m_bAutoDelete restored, the document goes with its last view, so destroying the
            // frame is enough; a delete here as well would free it twice.
            pFrame->DestroyWindow();
            return NULL;
        }
    } else if (!pDocument->OnOpenDocument(lpszPathName)) {
        pFrame->DestroyWindow();
        return NULL;
    } else {
        pDocument->SetPathName(lpszPathName);
    }
    InitialUpdateFrame(pFrame, pDocument, bMakeVisible);
    return pDocument;
}
