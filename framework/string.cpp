/*
 * Implements a string that owns its buffer, copies on assignment and keeps its length beside the
 * terminated text. Strings without a buffer all point at one static empty text, so m_pchData is
 * not null, and that address must be ruled out before a delete. Changes build the new text before
 * freeing the old. A caller that writes through GetBuffer must call ReleaseBuffer afterwards to
 * set the length again.
 */
#include <string.h>

#include "afxstr.h"
#include "afxapp.h"

namespace {

char g_emptyText[1] = {0};

}  // namespace

CString::CString() : m_pchData(g_emptyText), m_nDataLength(0), m_nAllocLength(0) {}

CString::CString(const CString& other) : CString() { AssignCopy(other.m_pchData, other.m_nDataLength); }

CString::CString(LPCSTR psz) : CString()
{
    if (psz != NULL)
        AssignCopy(psz, lstrlen(psz));
}

CString::CString(LPCSTR pch, int nLength) : CString()
{
    if (pch != NULL && nLength > 0)
        AssignCopy(pch, nLength);
}

CString::~CString()
{
    if (m_pchData != g_emptyText)
        delete[] m_pchData;
}

void CString::Empty()
{
    if (m_pchData != g_emptyText)
        delete[] m_pchData;
    m_pchData = g_emptyText;
    m_nDataLength = 0;
    m_nAllocLength = 0;
}

// Drops the old text and sets the full length at once, though the characters are still unset: the
// caller must fill all nLength of them.
void CString::AllocBuffer(int nLength)
{
    Empty();
    if (nLength == 0)
        return;
    m_pchData = new char[nLength + 1];
    m_pchData[nLength] = '\0';
    m_nDataLength = nLength;
    m_nAllocLength = nLength;
}

void CString::AssignCopy(LPCSTR pch, int nLength)
{
    if (pch == m_pchData && nLength == m_nDataLength)
        return;
    if (nLength <= m_nAllocLength && m_pchData != g_emptyText) {
        // The source may be a part of this same buffer, so the ranges can overlap and memcpy would
        // not do.
        memmove(m_pchData, pch, nLength);
        m_pchData[nLength] = '\0';
        m_nDataLength = nLength;
        return;
    }
    CString copy;
    copy.AllocBuffer(nLength);
    memcpy(copy.m_pchData, pch, nLength);
    // The old buffer is freed only now, because pch may point into it. The new one then changes
    // hands, and copy is reset to the empty text so that its destructor does not free it.
    Empty();
    m_pchData = copy.m_pchData;
    m_nDataLength = copy.m_nDataLength;
    m_nAllocLength = copy.m_nAllocLength;
    copy.m_pchData = g_emptyText;
    copy.m_nDataLength = copy.m_nAllocLength = 0;
}

void CString::ConcatInPlace(LPCSTR pch, int nLength)
{
    if (nLength <= 0)
        return;
    int nNewLength = m_nDataLength + nLength;
    if (nNewLength <= m_nAllocLength) {
        memmove(m_pchData + m_nDataLength, pch, nLength);
        m_pchData[nNewLength] = '\0';
        m_nDataLength = nNewLength;
        return;
    }
    // The new buffer fits exactly, so the next append allocates again unless GetBuffer has
    // reserved more room.
    char* pNew = new char[nNewLength + 1];
    memcpy(pNew, m_pchData, m_nDataLength);
    memcpy(pNew + m_nDataLength, pch, nLength);
    pNew[nNewLength] = '\0';
    Empty();
    m_pchData = pNew;
    m_nDataLength = m_nAllocLength = nNewLength;
}

const CString& CString::operator=(const CString& other)
{
    AssignCopy(other.m_pchData, other.m_nDataLength);
    return *this;
}

const CString& CString::operator=(LPCSTR psz)
{
    if (psz == NULL)
        Empty();
    else
        AssignCopy(psz, lstrlen(psz));
    return *this;
}

const CString& CString::operator+=(const CString& other)
{
    // Appending a string to itself reads the old text before it moves.
    CString copy(other);
    ConcatInPlace(copy.m_pchData, copy.m_nDataLength);
    return *this;
}

const CString& CString::operator+=(LPCSTR psz)
{
    if (psz != NULL)
        *this += CString(psz);
    return *this;
}

const CString& CString::operator+=(char ch)
{
    ConcatInPlace(&ch, 1);
    return *this;
}

CString operator+(const CString& a, LPCSTR b)
{
    CString result(a);
    result += b;
    return result;
}

CString CString::Left(int nCount) const
{
    if (nCount < 0)
        nCount = 0;
    // Counts out of range are clamped: Left(5) of "abc" gives "abc", and Left(-1) gives an empty
    // string.
    if (nCount > m_nDataLength)
        nCount = m_nDataLength;
    return CString(m_pchData, nCount);
}

CString CString::Mid(int nFirst) const
{
    if (nFirst < 0)
        nFirst = 0;
    if (nFirst > m_nDataLength)
        nFirst = m_nDataLength;
    return CString(m_pchData + nFirst, m_nDataLength - nFirst);
}

int CString::Find(char ch) const
{
    const char* p = (const char*)memchr(m_pchData, ch, m_nDataLength);
    return p == NULL ? -1 : (int)(p - m_pchData);
}

int CString::ReverseFind(char ch) const
{
    for (int i = m_nDataLength - 1; i >= 0; i--)
        if (m_pchData[i] == ch)
            return i;
    return -1;
}

LPSTR CString::GetBuffer(int nMinBufLength)
{
    if (nMinBufLength > m_nAllocLength || m_pchData == g_emptyText) {
        int nLength = m_nDataLength;
        char* pNew = new char[nMinBufLength + 1];
        // The old text fits, because the new capacity exceeds m_nAllocLength, which is not below
        // m_nDataLength.
        memcpy(pNew, m_pchData, nLength);
        pNew[nLength] = '\0';
        Empty();
        m_pchData = pNew;
        m_nDataLength = nLength;
        m_nAllocLength = nMinBufLength;
    }
    return m_pchData;
}

void CString::ReleaseBuffer(int nNewLength)
{
    if (m_pchData == g_emptyText)
        return;
    // A negative length means the text is measured up to its terminator, within the capacity:
    // after "abc" is written into a buffer for 10, the length becomes 3.
    if (nNewLength < 0)
        nNewLength = (int)strnlen(m_pchData, m_nAllocLength);
    if (nNewLength > m_nAllocLength)
        nNewLength = m_nAllocLength;
    m_nDataLength = nNewLength;
    m_pchData[nNewLength] = '\0';
}

BOOL CString::LoadString(UINT nID)
{
    char szBuffer[256];
    // At most 255 characters and the terminator fit; a longer resource string is cut.
    int nLength = ::LoadString(AfxGetResourceHandle(), nID, szBuffer, sizeof(szBuffer));
    if (nLength <= 0) {
        Empty();
        return FALSE;
    }
    AssignCopy(szBuffer, nLength);
    return TRUE;
}

// Fields count from 0: with "App\nNote\nText", the separator '\n' and iSubString 1, the loop steps
// past the first separator and the result is "Note". A missing field gives FALSE, an empty one
// TRUE. Since rString is emptied first, lpszFullString must not point into it.
BOOL AfxExtractSubString(CString& rString, LPCSTR lpszFullString, int iSubString, char chSep)
{
    rString.Empty();
    if (lpszFullString == NULL)
        return FALSE;
    while (iSubString-- > 0) {
        lpszFullString = strchr(lpszFullString, chSep);
        if (lpszFullString == NULL)
            return FALSE;
        lpszFullString++;
    }
    const char* pEnd = strchr(lpszFullString, chSep);
    int nLength = pEnd == NULL ? lstrlen(lpszFullString) : (int)(pEnd - lpszFullString);
    rString = CString(lpszFullString, nLength);
    return TRUE;
}
