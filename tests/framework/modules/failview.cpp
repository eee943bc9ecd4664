// A program on the framework whose view refuses to be created, so that its
// first document cannot be made.
#include <afxwin.h>

class CFailDoc : public CDocument {
    DECLARE_DYNCREATE(CFailDoc)
};
IMPLEMENT_DYNCREATE(CFailDoc, CDocument)

class CFailView : public CView {
    DECLARE_DYNCREATE(CFailView)
public:
    void OnDraw(CDC*) override {}

protected:
    int OnCreate(LPCREATESTRUCT) { return -1; }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CFailView, CView)

BEGIN_MESSAGE_MAP(CFailView, CView)
    ON_WM_CREATE()
END_MESSAGE_MAP()

class CFailApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        AddDocTemplate(new CSingleDocTemplate(2, RUNTIME_CLASS(CFailDoc), RUNTIME_CLASS(CFrameWnd),
                                              RUNTIME_CLASS(CFailView)));
        OnFileNew();
        return TRUE;
    }
};

CFailApp theApp;
