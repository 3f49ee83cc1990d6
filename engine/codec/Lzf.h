#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace bd {

// Outcome of an LZF decompression.
enum class LzfStatus {
    Ok,
    TooSmall, // the output buffer cannot hold the data (the data may still be good)
    Corrupt,  // the data is not valid LZF
    TooLarge, // the data would decompress to more than the cap
};

// Raw LZF (no size header). Pure; safe on any thread.
class Lzf final {
public:
    // Default cap on decompressed output: 64 MiB.
    static constexpr size_t kDefaultCap = size_t(64) << 20;

    // Compresses `in`; an empty input (or one over 2 GiB, too large for LZF) gives an empty output.
    static std::vector<uint8_t> Compress(std::span<const uint8_t> in);

    // Decompresses `in` into `out`, which is resized to `capacity` first and then to the bytes written.
    // On failure `out` is left empty. Empty input decompresses to empty output.
    static LzfStatus DecompressInto(std::span<const uint8_t> in, size_t capacity, std::vector<uint8_t>& out);

    // Decompresses `in`, growing the output buffer until the data fits, never past `cap` bytes.
    // Answers Ok, Corrupt or TooLarge; on failure `out` is left empty.
    static LzfStatus Decompress(std::span<const uint8_t> in, std::vector<uint8_t>& out,
                                size_t cap = kDefaultCap);

    // "ok", "output buffer too small", "corrupt data", "output over the size cap".
    static const char* StatusText(LzfStatus status);
};

} // namespace bd
