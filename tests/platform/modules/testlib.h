// What TESTLIB shows the loader's tests.
#pragma once

#define IDS_HELLO 1
#define IDS_SECOND_BLOCK 17
#define IDS_ANSI 18
#define IDS_LONG 19
#define IDM_EXIT 100

struct TestLibStart {
    HINSTANCE instance;
    WORD dataSegment;
    WORD heapSize;
    int libMainCalls;
    int commandLineGiven;
    int heapReadyAtLibMain;
};

typedef void(CALLBACK* WEPNOTE)(int exitType);
