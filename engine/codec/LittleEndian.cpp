/*
 * Converts 32-bit integers, alone or as whole arrays, to and from bytes with the lowest byte
 * first. Every form goes through PutLittle32 and GetLittle32, which shift and so do not depend on
 * the machine's byte order or on aligned data.
 */
#include "engine/codec/LittleEndian.h"

namespace bd {

namespace {

// The first test keeps the subtraction from wrapping when index lies past the end.
bool Fits(size_t size, size_t index, size_t n) {
    return index <= size && size - index >= n;
}

// 0x01020304 is stored as 04 03 02 01.
void PutLittle32(uint32_t v, uint8_t* p) {
    for (size_t i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t GetLittle32(const uint8_t* p) {
    // Each byte is widened first; as a plain int, a top byte of 0x80 or more would be shifted into
    // the sign bit.
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

} // namespace

std::array<uint8_t, 4> LittleEndian::WriteInt32(int32_t n) {
    std::array<uint8_t, 4> b;
    PutLittle32(static_cast<uint32_t>(n), b.data());
    return b;
}

bool LittleEndian::WriteInt32(int32_t n, std::span<uint8_t> buffer, size_t index) {
    if (!Fits(buffer.size(), index, 4)) return false;
    PutLittle32(static_cast<uint32_t>(n), buffer.data() + index);
    return true;
}

void LittleEndian::AppendInt32(int32_t n, std::vector<uint8_t>& out) {
    auto b = WriteInt32(n);
    out.insert(out.end(), b.begin(), b.end());
}

std::optional<int32_t> LittleEndian::ReadInt32(std::span<const uint8_t> buffer, size_t index) {
    if (!Fits(buffer.size(), index, 4)) return std::nullopt;
    return static_cast<int32_t>(GetLittle32(buffer.data() + index));
}

std::vector<uint8_t> LittleEndian::FromInt32Array(std::span<const int32_t> values) {
    std::vector<uint8_t> out(values.size() * 4);
    for (size_t i = 0; i < values.size(); ++i)
        PutLittle32(static_cast<uint32_t>(values[i]), out.data() + 4 * i);
    return out;
}

std::optional<std::vector<int32_t>> LittleEndian::ToInt32Array(std::span<const uint8_t> bytes) {
    // Ten bytes give none, while zero bytes give an empty array.
    if (bytes.size() % 4 != 0) return std::nullopt;
    std::vector<int32_t> out(bytes.size() / 4);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<int32_t>(GetLittle32(bytes.data() + 4 * i));
    return out;
}

} // namespace bd
