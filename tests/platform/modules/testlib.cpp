#include <windows.h>

#include "testlib.h"

static TestLibStart startInfo;
static int calls;
static WEPNOTE wepNote;

extern "C" int WINAPI LibMain(HINSTANCE hInstance, WORD wDataSeg, WORD cbHeapSize, LPSTR lpszCmdLine)
{
    startInfo.instance = hInstance;
    startInfo.dataSegment = wDataSeg;
    startInfo.heapSize = cbHeapSize;
    startInfo.libMainCalls++;
    startInfo.commandLineGiven = lpszCmdLine != NULL;
    /* The start-up code has set up the heap already: a second LocalInit of
       our own segment succeeds. */
    startInfo.heapReadyAtLibMain = LocalInit(0, 0, cbHeapSize);
    return 1;
}

extern "C" int WINAPI WEP(int nExitType)
{
    if (wepNote)
        wepNote(nExitType);
    return 1;
}

extern "C" WORD WINAPI ADDWORDS(WORD a, WORD b)
{
    calls++;
    return (WORD)(a + b);
}

extern "C" TestLibStart FAR* WINAPI STARTINFO(void)
{
    return &startInfo;
}

extern "C" void WINAPI SETWEPNOTE(WEPNOTE note)
{
    wepNote = note;
}

extern "C" int WINAPI HiddenProc(void)
{
    return 5;
}

extern "C" int WINAPI CountCalls(void)
{
    return calls;
}

extern "C" int WINAPI UNNUMBERED(void)
{
    return 8;
}
