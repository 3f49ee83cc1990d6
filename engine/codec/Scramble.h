#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace bd {

// The repeating-key scramble: byte i is XORed with key byte (i mod key length).
// Applying it twice with the same key gives the bytes back; an empty key changes nothing. Pure; any thread.
class Scramble final {
public:
    static void Apply(std::span<uint8_t> bytes, std::string_view key);
};

} // namespace bd
