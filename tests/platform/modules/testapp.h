// What TESTAPP shows the loader's tests.
#pragma once

struct TestAppInfo {
    HTASK constructedIn;
    HTASK ranIn;
    HINSTANCE instance;
    HINSTANCE previous;
    char commandLine[64];
    int show;
    int running;
};
