// What an error message shows of the user's input: never a megabyte line
// echoed whole, never a raw control byte on the terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tolvex {

// Longest piece of input an error message quotes.
constexpr std::size_t kExcerptLength = 40;
// A file's name is quoted whole unless it is absurdly long.
constexpr std::size_t kLongestPathShown = 1024;

// text with every byte that does not print (controls, DEL, bytes above 0x7E)
// written as \xHH.
std::string Printable(std::string_view text);

// text as an error message quotes it: in single quotes, printable, and when
// longer than most cut there with how long it is, e.g.
// 'aaaa...' (1048576 characters).
std::string Excerpt(std::string_view text, std::size_t most = kExcerptLength);

}  // namespace tolvex
