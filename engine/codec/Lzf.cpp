/*
 * Wraps liblzf for raw LZF data, which does not carry its unpacked size. Decompress therefore
 * guesses a buffer size and, while DecompressInto answers TooSmall, starts again from the
 * beginning with a larger one.
 */
#include "engine/codec/Lzf.h"

#include <lzf.h>

#include <algorithm>
#include <cerrno>
#include <limits>

namespace bd {

namespace {

// liblzf counts in unsigned int.
constexpr size_t kMaxChunk = std::numeric_limits<unsigned int>::max();

} // namespace

std::vector<uint8_t> Lzf::Compress(std::span<const uint8_t> in) {
    std::vector<uint8_t> out;
    // The halved limit keeps `room`, which is larger than the input, within unsigned int.
    if (in.empty() || in.size() > kMaxChunk / 2) return out;
    // Incompressible data grows by at most one control byte per 32 literals.
    size_t room = in.size() + in.size() / 16 + 64;
    out.resize(room);
    unsigned int n = lzf_compress(in.data(), static_cast<unsigned int>(in.size()), out.data(),
                                  static_cast<unsigned int>(room));
    // liblzf returns 0 when the output does not fit, which leaves `out` empty.
    out.resize(n);
    return out;
}

LzfStatus Lzf::DecompressInto(std::span<const uint8_t> in, size_t capacity, std::vector<uint8_t>& out) {
    out.clear();
    if (in.empty()) return LzfStatus::Ok;
    if (in.size() > kMaxChunk) return LzfStatus::TooLarge;
    capacity = std::min(capacity, kMaxChunk);
    if (capacity == 0) return LzfStatus::TooSmall;
    out.resize(capacity);
    // liblzf returns 0 for each kind of failure and tells them apart only through errno, so an old
    // value must not remain.
    errno = 0;
    unsigned int n = lzf_decompress(in.data(), static_cast<unsigned int>(in.size()), out.data(),
                                    static_cast<unsigned int>(capacity));
    if (n == 0) {
        int err = errno;
        out.clear();
        return err == E2BIG ? LzfStatus::TooSmall : LzfStatus::Corrupt;
    }
    out.resize(n);
    return LzfStatus::Ok;
}

LzfStatus Lzf::Decompress(std::span<const uint8_t> in, std::vector<uint8_t>& out, size_t cap) {
    out.clear();
    if (in.empty()) return LzfStatus::Ok;
    cap = std::min(cap, kMaxChunk);
    // A 100-byte input starts at 4096 bytes, a 2000-byte one at 8000, unless the cap is lower.
    size_t capacity = std::min(cap, std::max<size_t>(in.size() * 4, 4096));
    for (;;) {
        LzfStatus s = DecompressInto(in, capacity, out);
        if (s != LzfStatus::TooSmall) return s;
        if (capacity >= cap) return LzfStatus::TooLarge;
        // Comparing with half the cap avoids overflow and ends exactly on the cap: with a cap of
        // 10000 the tries are 4096, 8192 and 10000.
        capacity = capacity > cap / 2 ? cap : capacity * 2;
    }
}

const char* Lzf::StatusText(LzfStatus status) {
    switch (status) {
    case LzfStatus::Ok:
        return "ok";
    case LzfStatus::TooSmall:
        return "output buffer too small";
    case LzfStatus::Corrupt:
        return "corrupt data";
    case LzfStatus::TooLarge:
        return "output over the size cap";
    }
    return "corrupt data";
}

} // namespace bd
