#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace bd {

// Big-endian (most significant byte first) integers, as the game server sends them.
// Reads and writes outside the buffer answer none or false and touch nothing. Pure; any thread.
class BigEndian final {
public:
    static std::array<uint8_t, 4> WriteInt32(int32_t n);
    static std::array<uint8_t, 8> WriteInt64(int64_t n);
    // Writes at buffer[index] ... buffer[index + 3] (or + 7); false when that runs past the end.
    static bool WriteInt32(int32_t n, std::span<uint8_t> buffer, size_t index);
    static bool WriteInt64(int64_t n, std::span<uint8_t> buffer, size_t index);
    // Appends the bytes to `out`.
    static void AppendInt32(int32_t n, std::vector<uint8_t>& out);
    static void AppendInt64(int64_t n, std::vector<uint8_t>& out);
    static std::optional<int32_t> ReadInt32(std::span<const uint8_t> buffer, size_t index);
    static std::optional<int64_t> ReadInt64(std::span<const uint8_t> buffer, size_t index);
};

} // namespace bd
