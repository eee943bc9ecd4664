// KERDANE's value block readers over any bytes: GetVarSize, GetVarLong,
// GetVarDouble and GetVarString are given exactly the bytes there are (the
// memory block's size), so any read past them is caught. SetValues' own
// order is followed too: the number, the size of the first element, then the
// text behind it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "acts/varobj.h"
#include "desktop.h"

namespace {

[[noreturn]] void Fault(const char* what)
{
    std::fprintf(stderr, "value readers: %s\n", what);
    std::abort();
}

// The text reader writes a terminated text within cbBuffer, or nothing at all
// into a buffer of none.
void CheckText(LPCVAROBJ op1, DWORD cbAvail, UINT cbBuffer)
{
    auto buffer = std::make_unique<char[]>(cbBuffer);
    WORD valid = 2;
    GetVarString(op1, cbAvail, &valid, buffer.get(), cbBuffer);
    if (valid > 1)
        Fault("GetVarString left *lpValid unset");
    if (cbBuffer && !std::memchr(buffer.get(), '\0', cbBuffer))
        Fault("GetVarString left its text unterminated");
    if (valid && cbBuffer == 0)
        Fault("GetVarString found a text it had no room for");
}

// A size is VAR_BADSIZE or lies within the bytes there are (0 for a text
// whose rounded size wraps to 0 in 16 bits).
LONG CheckedSize(LPCVAROBJ op1, DWORD cbAvail)
{
    LONG size = GetVarSize(op1, cbAvail);
    if (size != VAR_BADSIZE && (size < 0 || static_cast<DWORD>(size) > cbAvail))
        Fault("GetVarSize answered a size outside the block");
    return size;
}

void CheckReaders(LPCVAROBJ op1, DWORD cbAvail)
{
    WORD valid = 2;
    GetVarLong(op1, cbAvail, &valid);
    if (valid > 1)
        Fault("GetVarLong left *lpValid unset");
    valid = 2;
    GetVarDouble(op1, cbAvail, &valid);
    if (valid > 1)
        Fault("GetVarDouble left *lpValid unset");
    CheckedSize(op1, cbAvail);
    for (UINT cbBuffer : { 0u, 1u, 2u, 256u })
        CheckText(op1, cbAvail, cbBuffer);
}

// What SetValues reads of a two-element array.
void ReadAsSetValues(const BYTE* input, DWORD cbInput)
{
    if (cbInput < 4)
        return;
    LPCVAROBJ array = reinterpret_cast<LPCVAROBJ>(input);
    if (array->vtype != VT_ARRAY || array->tarray.elements != 2)
        return;
    LPCVAROBJ first = reinterpret_cast<LPCVAROBJ>(input + 4);
    WORD numberValid = 0;
    GetVarLong(first, cbInput - 4, &numberValid);
    LONG cbFirst = CheckedSize(first, cbInput - 4);
    if (cbFirst == VAR_BADSIZE)
        return;
    WORD textValid = 0;
    char text[256];
    GetVarString(reinterpret_cast<LPCVAROBJ>(input + 4 + cbFirst), cbInput - 4 - static_cast<DWORD>(cbFirst),
        &textValid, text, sizeof(text));
    if (!std::memchr(text, '\0', sizeof(text)))
        Fault("SetValues' text is unterminated");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Past a few levels the walk over nested arrays takes room from global memory.
    static desktop::Session session;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > VAR_MAXBLOCK)
        return 0;
    // Exactly the bytes given, so that a read past them is caught.
    auto block = std::make_unique<BYTE[]>(size);
    std::memcpy(block.get(), data, size);
    CheckReaders(reinterpret_cast<LPCVAROBJ>(block.get()), static_cast<DWORD>(size));
    ReadAsSetValues(block.get(), static_cast<DWORD>(size));
    return 0;
}
