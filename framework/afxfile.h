// CFile: a disk file; CArchive: the stream a document serialises through.
#pragma once

#include <stdio.h>

#include "afxstr.h"

class CFile {
public:
    enum OpenFlags {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeCreate = 0x1000
    };

    CFile() = default;
    ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // FALSE when the file cannot be opened as asked.
    BOOL Open(LPCSTR lpszFileName, UINT nOpenFlags);
    UINT Read(void* lpBuf, UINT nCount);
    void Write(const void* lpBuf, UINT nCount);
    // FALSE when what was written could not be flushed to the disk.
    BOOL Close();
    // TRUE once a read or write has failed.
    BOOL HadError() const { return m_bError; }
    const CString& GetFilePath() const { return m_strFileName; }

private:
    FILE* m_pStream = NULL;
    BOOL m_bError = FALSE;
    CString m_strFileName;
};

class CArchive {
public:
    enum Mode { store = 0, load = 1 };

    CArchive(CFile* pFile, UINT nMode) : m_pFile(pFile), m_nMode(nMode) {}

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    CFile* GetFile() const { return m_pFile; }

    UINT Read(void* lpBuf, UINT nMax) { return m_pFile->Read(lpBuf, nMax); }
    void Write(const void* lpBuf, UINT nMax) { m_pFile->Write(lpBuf, nMax); }
    void Close() {}

private:
    CFile* m_pFile;
    UINT m_nMode;
};

// The full path of a file name as given, relative to the current folder.
CString AfxFullPath(LPCSTR lpszFileIn);
