// Where the framework finds the program's application object. The program's
// data is its own per instance, so each instance has its own.
#include "afxapp.h"

namespace {

CWinApp* g_pApp = NULL;

}  // namespace

CWinApp* AfxGetApp() { return g_pApp; }

void AfxSetApp(CWinApp* pApp) { g_pApp = pApp; }

HINSTANCE AfxGetInstanceHandle() { return g_pApp != NULL ? g_pApp->m_hInstance : 0; }

HINSTANCE AfxGetResourceHandle() { return AfxGetInstanceHandle(); }

CWnd* AfxGetMainWnd() { return g_pApp != NULL ? g_pApp->m_pMainWnd : NULL; }
