// A library that only carries act tables in its string resources.
#include <windows.h>

extern "C" int PASCAL LibMain(HINSTANCE, WORD, WORD heapSize, LPSTR)
{
    if (heapSize > 0)
        LocalInit(0, 0, heapSize);
    return 1;
}

extern "C" int PASCAL WEP(int) { return 1; }
