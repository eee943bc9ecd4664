// VOSKDLL's SUMOFPOS over any block bytes, loaded the way the test driver
// loads it: LoadLibrary and GetProcAddress in a booted desktop, so that the
// module runs as it is built, its size rule and the shared walk with it. Its
// sum is checked against a plain recursive walk, bit for bit.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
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

// The sum as the library's walk is described, written plainly (recursive,
// byte by byte) to check the module's one-pass walk against.
class ReferenceSum {
public:
    explicit ReferenceSum(std::span<const std::uint8_t> block) : m_block(block) { }

    double Total()
    {
        std::size_t pos = 0;
        Walk(pos);
        return m_total;
    }

private:
    std::uint16_t Word(std::size_t at) const { return static_cast<std::uint16_t>(m_block[at] | m_block[at + 1] << 8); }
    template <typename T> T Read(std::size_t at) const
    {
        T value;
        std::memcpy(&value, m_block.data() + at, sizeof(T));
        return value;
    }

    // The element's size by VOSKDLL's rule, or -1 when it does not lie
    // within what is left of the block.
    long Size(std::size_t pos, std::size_t left) const
    {
        long size = 0;
        switch (static_cast<std::int16_t>(Word(pos))) {
        case 0: case 1: case 2: case 5: size = 6; break;
        case 3: size = 10; break;
        case 7: case 8: size = 8; break;
        case 9: size = 18; break;
        case 4: case 6: case 10: {
            if (left < 4)
                return -1;
            // 4 + length rounded up to even, in 16 bits; signed but for t_string.
            auto rounded = static_cast<std::uint16_t>((Word(pos + 2) + 5) & ~1);
            size = Word(pos) == 4 ? rounded : static_cast<std::int16_t>(rounded);
            break;
        }
        default: return -1;
        }
        return size < 0 || static_cast<std::size_t>(size) > left ? -1 : size;
    }

    void Walk(std::size_t& pos)
    {
        if (m_stopped)
            return;
        std::size_t left = m_block.size() - pos;
        if (left < 2 || (Word(pos) == 11 && left < 4)) {
            m_stopped = true;
            return;
        }
        if (Word(pos) == 11) {
            int count = static_cast<std::int16_t>(Word(pos + 2));
            pos += 4;
            for (int i = 0; i < count && !m_stopped; ++i)
                Walk(pos);
            return;
        }
        long size = Size(pos, left);
        if (size < 0) {
            m_stopped = true;
            return;
        }
        double value = 0.0;
        switch (Word(pos)) {
        case 1: value = Read<std::int32_t>(pos + 2); break;
        case 2: value = Read<float>(pos + 2); break;
        case 3: case 9: value = Read<double>(pos + 2); break;
        default: break;
        }
        if (value > 0.0)
            m_total += value;
        pos += static_cast<std::size_t>(size);
    }

    std::span<const std::uint8_t> m_block;
    double m_total = 0.0;
    bool m_stopped = false;
};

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

    // The module reads all of what GlobalSize gives, which may be more than
    // was asked for.
    std::vector<std::uint8_t> block(GlobalSize(input));
    if (!block.empty()) {
        std::memcpy(block.data(), GlobalLock(input), block.size());
        GlobalUnlock(input);
    }

    HGLOBAL result = library.sum(input);
    if (!block.empty()) {
        const void* held = GlobalLock(input);
        if (std::memcmp(held, block.data(), block.size()) != 0)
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
    double expected = ReferenceSum(block).Total();
    if (std::memcmp(&total, &expected, sizeof(total)) != 0) {
        std::fprintf(stderr, "SUMOFPOS gave %.17g, the walk as described %.17g\n", total, expected);
        Fault("a sum other than the walk's");
    }
    if (LiveBlocks() != before)
        Fault("global blocks left behind");
    return 0;
}
