// The driver's value notation: whatever text parses, its block printed and
// parsed again gives the same block; whatever bytes a block holds, what is
// printed of them parses back to the value they start with.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "driver/value_notation.h"

namespace {

[[noreturn]] void Fault(const char* what, const std::string& text)
{
    std::fprintf(stderr, "value notation: %s\n  %s\n", what, text.c_str());
    std::abort();
}

// The bytes that the notation shows of memory: the value it starts with, or
// all of it when it cannot be read whole.
tolvex::Bytes Shown(std::span<const std::uint8_t> memory)
{
    auto extent = tolvex::ValueExtent(memory);
    auto shown = extent ? memory.first(*extent) : memory;
    return tolvex::Bytes(shown.begin(), shown.end());
}

// Printing memory and parsing the text gives the bytes shown, and printing
// those gives the same text.
void CheckPrintsBack(std::span<const std::uint8_t> memory)
{
    std::string text = tolvex::FormatValue(memory);
    tolvex::ParsedValue again = tolvex::ParseWholeValue(text);
    if (!again)
        Fault(("printed text does not parse: " + again.error->message).c_str(), text);
    if (again.block != Shown(memory))
        Fault("printed text parses to other bytes", text);
    if (tolvex::FormatValue(again.block) != text)
        Fault("the parsed block prints otherwise", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    tolvex::ParsedValue parsed = tolvex::ParseValue(text);
    if (parsed) {
        if (parsed.consumed > size)
            Fault("a parsed value took more text than given", std::string(text));
        CheckPrintsBack(parsed.block);
    } else if (parsed.error->column < 1 || parsed.error->column > size + 1) {
        Fault("an error column outside the text", std::string(text));
    }
    // raw(...) holds at most a block's 65,535 bytes.
    if (size <= 65535)
        CheckPrintsBack(std::span(data, size));
    return 0;
}
