#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bd {

// Base64 with the standard alphabet and padding. Pure; safe on any thread.
class Base64 final {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    // The bytes of `text`; none for text that is not canonical padded Base64
    // (a wrong length, a character outside the alphabet, misplaced padding, stray bits, white space).
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

} // namespace bd
