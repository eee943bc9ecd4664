#include <windows.h>

extern "C" int WINAPI LibMain(HINSTANCE, WORD, WORD, LPSTR) { return 1; }

extern "C" int WINAPI WEP(int) { return 1; }

extern "C" HGLOBAL WINAPI ALLOCBLOCK(UINT flags, DWORD size) { return GlobalAlloc(flags, size); }
