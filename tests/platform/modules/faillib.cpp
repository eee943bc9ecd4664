#include <windows.h>

static int wepCalls;

extern "C" int WINAPI LibMain(HINSTANCE, WORD, WORD, LPSTR)
{
    return 0;
}

extern "C" int WINAPI WEP(int)
{
    wepCalls++;
    return 1;
}
