#include "kerdavw.h"

#include "acts/acttable.h"
#include "acts/scriptname.h"
#include "kerdane.h"

UINT wmActs[KERDANE_ACTS] = {0, 0};

IMPLEMENT_DYNCREATE(CKerdaneView, CView)

BEGIN_MESSAGE_MAP(CKerdaneView, CView)
    ON_WM_CREATE()
    ON_REGISTERED_MESSAGE(wmActs[0], OnSetValues)
    ON_REGISTERED_MESSAGE(wmActs[1], OnGetValues)
    ON_REGISTERED_MESSAGE(wmActList, OnActList)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CKerdaneView::CKerdaneView()
{
    m_IntObj = 1000;
    m_StringObj = "Present String";
}

CKerdaneView::~CKerdaneView() {}

int CKerdaneView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    RegisterActs(AfxGetInstanceHandle(), IDS_ACTS, wmActs, KERDANE_ACTS);
    SetScriptName(m_hWnd, "My_Sample_Window");
    return 0;
}

void CKerdaneView::OnDestroy()
{
    // The window's script name goes with the window, so its atom's reference does too.
    RemoveScriptName(m_hWnd);
    CView::OnDestroy();
}

void CKerdaneView::OnDraw(CDC* pDC)
{
    RECT rcClient;
    ::GetClientRect(m_hWnd, &rcClient);

    CString strText;
    int nLength = wsprintf(strText.GetBuffer(128), "%ld\r\n", m_IntObj);
    strText.ReleaseBuffer(nLength);
    strText += m_StringObj;

    pDC->DrawText(strText, strText.GetLength(), &rcClient, DT_EXPANDTABS | DT_NOPREFIX);
}
