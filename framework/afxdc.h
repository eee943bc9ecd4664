// CDC: a device context; CPaintDC: the one BeginPaint gives, for one paint.
#pragma once

#include "afxwnd.h"

// Wraps a Windows device context so that painting code can draw through an object. CDC starts with
// a zero handle and passes it straight to the Win32 drawing calls, so m_hDC must be set before
// drawing.
class CDC : public CObject {
    DECLARE_DYNAMIC(CDC)
public:
    CDC() : m_hDC(0) {}

    HDC m_hDC;

    HDC GetSafeHdc() const { return m_hDC; }
    int DrawText(LPCSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat)
    {
        return ::DrawText(m_hDC, lpszString, nCount, lpRect, nFormat);
    }
    BOOL TextOut(int x, int y, LPCSTR lpszString, int nCount) { return ::TextOut(m_hDC, x, y, lpszString, nCount); }
    COLORREF SetTextColor(COLORREF crColor) { return ::SetTextColor(m_hDC, crColor); }
    COLORREF SetBkColor(COLORREF crColor) { return ::SetBkColor(m_hDC, crColor); }
};

class CPaintDC : public CDC {
    DECLARE_DYNAMIC(CPaintDC)
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps;

protected:
    // Kept with m_ps because EndPaint takes the same window that BeginPaint was given.
    HWND m_hWnd;
};
