// CString: a counted, NUL-terminated text that owns its buffer.
#pragma once

#include <windows.h>

class CString {
public:
    CString();
    CString(const CString& other);
    CString(LPCSTR psz);
    CString(LPCSTR pch, int nLength);
    ~CString();

    const CString& operator=(const CString& other);
    const CString& operator=(LPCSTR psz);
    const CString& operator+=(const CString& other);
    const CString& operator+=(LPCSTR psz);
    const CString& operator+=(char ch);
    friend CString operator+(const CString& a, LPCSTR b);

    int GetLength() const { return m_nDataLength; }
    BOOL IsEmpty() const { return m_nDataLength == 0; }
    void Empty();
    char GetAt(int nIndex) const { return m_pchData[nIndex]; }
    operator LPCSTR() const { return m_pchData; }

    int Compare(LPCSTR psz) const { return lstrcmp(m_pchData, psz); }
    int CompareNoCase(LPCSTR psz) const { return lstrcmpi(m_pchData, psz); }

    CString Left(int nCount) const;
    CString Mid(int nFirst) const;
    int Find(char ch) const;
    int ReverseFind(char ch) const;

    // A buffer of at least nMinBufLength characters plus a NUL; ReleaseBuffer
    // then takes the length from the NUL, or the given length.
    LPSTR GetBuffer(int nMinBufLength);
    void ReleaseBuffer(int nNewLength = -1);

    // Loads a string resource of the application (at most 255 characters).
    BOOL LoadString(UINT nID);

private:
    void AllocBuffer(int nLength);
    void AssignCopy(LPCSTR pch, int nLength);
    void ConcatInPlace(LPCSTR pch, int nLength);

    LPSTR m_pchData;
    int m_nDataLength;
    int m_nAllocLength;
};

inline BOOL operator==(const CString& a, LPCSTR b) { return a.Compare(b) == 0; }
inline BOOL operator!=(const CString& a, LPCSTR b) { return a.Compare(b) != 0; }
inline BOOL operator==(const CString& a, const CString& b) { return a.Compare(b) == 0; }
inline BOOL operator!=(const CString& a, const CString& b) { return a.Compare(b) != 0; }

// The nSub-th of the substrings of strFull that are separated by chSep;
// FALSE, with an empty result, when there are fewer.
BOOL AfxExtractSubString(CString& rString, LPCSTR lpszFullString, int iSubString, char chSep = '\n');
