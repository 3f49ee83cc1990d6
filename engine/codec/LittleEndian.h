#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace bd {

// Little-endian (least significant byte first) integers, as the stored profile arrays hold them.
class LittleEndian final {
public:
    static std::array<uint8_t, 4> WriteInt32(int32_t n);
    static bool WriteInt32(int32_t n, std::span<uint8_t> buffer, size_t index);
    static void AppendInt32(int32_t n, std::vector<uint8_t>& out);
    static std::optional<int32_t> ReadInt32(std::span<const uint8_t> buffer, size_t index);

    // Each element as 4 bytes, in index order.
    static std::vector<uint8_t> FromInt32Array(std::span<const int32_t> values);
    // The elements back; none when the byte count is not a multiple of 4.
    static std::optional<std::vector<int32_t>> ToInt32Array(std::span<const uint8_t> bytes);
};

} // namespace bd
