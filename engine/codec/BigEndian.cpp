/*
 * Converts 32-bit and 64-bit integers to and from bytes, highest byte first, by shifting, so the
 * machine's own byte order does not matter. The calls that take a buffer and an index pass Fits
 * before touching memory; the array and append forms make their own room.
 */
#include "engine/codec/BigEndian.h"

namespace bd {

namespace {

// Subtracts rather than adding index + n, which could wrap for a huge index. With size 10, index 7
// and n 4 only 3 bytes remain, so the answer is false.
bool Fits(size_t size, size_t index, size_t n) {
    return index <= size && size - index >= n;
}

// The first byte takes the largest shift: 0x01020304 is stored as 01 02 03 04.
template <class U> void PutBig(U v, uint8_t* p) {
    for (size_t i = 0; i < sizeof(U); ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * (sizeof(U) - 1 - i)));
}

template <class U> U GetBig(const uint8_t* p) {
    U v = 0;
    for (size_t i = 0; i < sizeof(U); ++i)
        v = static_cast<U>((v << 8) | p[i]);
    return v;
}

} // namespace

std::array<uint8_t, 4> BigEndian::WriteInt32(int32_t n) {
    std::array<uint8_t, 4> b;
    PutBig(static_cast<uint32_t>(n), b.data());
    return b;
}

std::array<uint8_t, 8> BigEndian::WriteInt64(int64_t n) {
    std::array<uint8_t, 8> b;
    PutBig(static_cast<uint64_t>(n), b.data());
    return b;
}

bool BigEndian::WriteInt32(int32_t n, std::span<uint8_t> buffer, size_t index) {
    if (!Fits(buffer.size(), index, 4)) return false;
    PutBig(static_cast<uint32_t>(n), buffer.data() + index);
    return true;
}

bool BigEndian::WriteInt64(int64_t n, std::span<uint8_t> buffer, size_t index) {
    if (!Fits(buffer.size(), index, 8)) return false;
    PutBig(static_cast<uint64_t>(n), buffer.data() + index);
    return true;
}

void BigEndian::AppendInt32(int32_t n, std::vector<uint8_t>& out) {
    auto b = WriteInt32(n);
    out.insert(out.end(), b.begin(), b.end());
}

void BigEndian::AppendInt64(int64_t n, std::vector<uint8_t>& out) {
    auto b = WriteInt64(n);
    out.insert(out.end(), b.begin(), b.end());
}

std::optional<int32_t> BigEndian::ReadInt32(std::span<const uint8_t> buffer, size_t index) {
    if (!Fits(buffer.size(), index, 4)) return std::nullopt;
    // Assembled unsigned, then cast to bring the sign back: FF FF FF FE reads as -2.
    return static_cast<int32_t>(GetBig<uint32_t>(buffer.data() + index));
}

std::optional<int64_t> BigEndian::ReadInt64(std::span<const uint8_t> buffer, size_t index) {
    if (!Fits(buffer.size(), index, 8)) return std::nullopt;
    return static_cast<int64_t>(GetBig<uint64_t>(buffer.data() + index));
}

} // namespace bd
