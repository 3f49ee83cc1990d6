#pragma once

#include <string>
#include <string_view>

namespace bd {

// UTF-8 as typed text arrives and as text fields keep it.
namespace utf8 {

// Appends the code points of `text`; false, appending nothing, when any sequence is broken
// (a stray or missing continuation byte, an overlong form, a surrogate, past U+10FFFF).
bool Decode(std::string_view text, std::u32string& out);
// Appends `c` encoded; nothing for a value that is no character.
void Append(char32_t c, std::string& out);
// Number of characters (lead bytes) in `text`.
size_t Length(std::string_view text);
// The character boundary before / after byte offset `i`.
size_t Prev(std::string_view text, size_t i);
size_t Next(std::string_view text, size_t i);

} // namespace utf8

} // namespace bd
