#include <windows.h>

extern "C" void WINAPI NOSUCHFUNCTION(void);

extern "C" int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    NOSUCHFUNCTION();
    return 0;
}
