#include <stdlib.h>
#include <unistd.h>

#include "afxfile.h"

CFile::~CFile() { Close(); }

BOOL CFile::Open(LPCSTR lpszFileName, UINT nOpenFlags)
{
    Close();
    m_bError = FALSE;
    const char* mode = "rb";
    if (nOpenFlags & modeCreate)
        mode = (nOpenFlags & modeReadWrite) ? "w+b" : "wb";
    else if (nOpenFlags & modeReadWrite)
        mode = "r+b";
    else if (nOpenFlags & modeWrite)
        mode = "r+b";
    m_pStream = fopen(lpszFileName, mode);
    if (m_pStream == NULL)
        return FALSE;
    m_strFileName = lpszFileName;
    return TRUE;
}

UINT CFile::Read(void* lpBuf, UINT nCount)
{
    if (m_pStream == NULL)
        return 0;
    size_t nRead = fread(lpBuf, 1, nCount, m_pStream);
    if (nRead < nCount && ferror(m_pStream))
        m_bError = TRUE;
    return (UINT)nRead;
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    if (m_pStream == NULL || fwrite(lpBuf, 1, nCount, m_pStream) != nCount)
        m_bError = TRUE;
}

BOOL CFile::Close()
{
    if (m_pStream == NULL)
        return TRUE;
    BOOL bOk = fclose(m_pStream) == 0;
    m_pStream = NULL;
    return bOk;
}

CString AfxFullPath(LPCSTR lpszFileIn)
{
    if (lpszFileIn == NULL || lpszFileIn[0] == '\0' || lpszFileIn[0] == '/')
        return CString(lpszFileIn);
    char* pszFolder = getcwd(NULL, 0);
    if (pszFolder == NULL)
        return CString(lpszFileIn);
    CString strFull(pszFolder);
    free(pszFolder);
    strFull += '/';
    strFull += lpszFileIn;
    return strFull;
}
