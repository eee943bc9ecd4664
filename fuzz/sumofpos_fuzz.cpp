// VOSKDLL's SUMOFPOS over any block bytes, loaded the way the test driver
// loads it: LoadLibrary and GetProcAddress in a booted desktop, so that the
// module runs as it is built, its size rule and the shared walk with it.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "desktop.h"
#include "windows.h"

namespace {

using SumOfPositives = HGLOBAL(WINAPI*)(HGLOBAL);

[[noreturn]] void Fault(const char* what)
{
    std::fprintf(stderr, "SUMOFPOS: %s\n", what);
    std::abort();
}

// One desktop for the whole run: booting one per input would cost more than
// the sum itself.
struct Library {
    desktop::Session session;
    HINSTANCE instance = LoadLibrary("VOSKDLL");
    SumOfPositives sum = instance >= HINSTANCE_ERROR
        ? reinterpret_cast<SumOfPositives>(reinterpret_cast<void (*)()>(GetProcAddress(instance, "SUMOFPOS")))
        : nullptr;
};

Library& TheLibrary()
{
    static Library library;
    if (!library.sum)
        Fault("VOSKDLL or its SUMOFPOS cannot be loaded");
    return library;
}

std::size_t LiveBlocks() { return desktop::GlobalBlocks().size(); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    TheLibrary();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 65535)
        return 0;
    Library& library = TheLibrary();
    std::size_t before = LiveBlocks();

    HGLOBAL input = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<DWORD>(size));
    if (!input)
        Fault("no input block");
    if (size) {  // an empty block has no storage to lock
        std::memcpy(GlobalLock(input), data, size);
        GlobalUnlock(input);
    }

    HGLOBAL result = library.sum(input);
    if (size) {
        const void* held = GlobalLock(input);
        if (std::memcmp(held, data, size) != 0)
            Fault("the input block was changed");
        GlobalUnlock(input);
    }
    GlobalFree(input);
    if (!result)
        Fault("no result block");
    if (GlobalSize(result) < 10)
        Fault("a result block smaller than a t_double");
    std::uint8_t bytes[10];
    std::memcpy(bytes, GlobalLock(result), sizeof(bytes));
    GlobalUnlock(result);
    GlobalFree(result);

    double total;
    std::memcpy(&total, bytes + 2, sizeof(total));
    if (bytes[0] != 3 || bytes[1] != 0)
        Fault("a result that is not a t_double");
    // Only positive numbers are added: the sum is never negative nor NaN.
    if (!(total >= 0.0))
        Fault("a sum of positives that is negative or NaN");
    if (LiveBlocks() != before)
        Fault("global blocks left behind");
    return 0;
}
