// The value notation: how the driver reads and shows value blocks. One piece
// for every command that takes or shows a value; parsing what was printed
// gives the same block back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolvex {

using Bytes = std::vector<std::uint8_t>;

struct NotationError {
    std::size_t column = 1; // 1-based, in the text given to the parser
    std::string message;
};

struct ParsedValue {
    Bytes block;
    std::size_t consumed = 0; // characters of the text that the value took
    std::optional<NotationError> error;

    explicit operator bool() const { return !error; }
};

// One value at the start of text; what follows it is left alone.
ParsedValue ParseValue(std::string_view text);
// text must be one value and nothing else (blanks aside).
ParsedValue ParseWholeValue(std::string_view text);

// Whether the pad byte after an odd-length text must be 0 for the value to
// show in the notation (Exact, so that parsing gives the same bytes), or may
// be anything (Insignificant: blocks whose builders leave it unwritten).
enum class PadBytes { Exact, Insignificant };

// The bytes of the value that starts memory (a memory block may be larger
// than the value it holds), or nullopt when it cannot be read whole.
std::optional<std::size_t> ValueExtent(std::span<const std::uint8_t> memory, PadBytes pads = PadBytes::Exact);

// The value that starts memory in the notation; a value that cannot be read
// whole, or has no other exact form, shows as raw(...) of all of memory.
std::string FormatValue(std::span<const std::uint8_t> memory);
std::string FormatValue(std::span<const std::uint8_t> memory, PadBytes pads);
// The t_string block of text; nullopt when the text does not fit in a block.
std::optional<Bytes> TextValue(std::string_view text);
// The characters of a t_string block; nullopt for any other block, or for
// one that holds fewer characters than it claims (raw(...) can).
std::optional<std::string> StringText(std::span<const std::uint8_t> block);
// The t_int block of n.
Bytes IntValue(std::int32_t n);
// The t_array block of these blocks; nullopt when they do not fit in one.
std::optional<Bytes> ArrayValue(std::span<const Bytes> elements);
// The value's bytes (all of memory when it cannot be read whole) as two-digit
// hex separated by blanks.
std::string FormatHex(std::span<const std::uint8_t> memory);

} // namespace tolvex
