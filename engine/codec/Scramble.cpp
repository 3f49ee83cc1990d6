/*
 * XORs the buffer in place, wrapping the key index by comparison instead of a division.
 */
#include "engine/codec/Scramble.h"

namespace bd {

void Scramble::Apply(std::span<uint8_t> bytes, std::string_view key) {
    if (key.empty()) return;
    size_t k = 0;
    for (uint8_t& b : bytes) {
        b ^= static_cast<uint8_t>(key[k]);
        if (++k == key.size()) k = 0;
    }
}

} // namespace bd
