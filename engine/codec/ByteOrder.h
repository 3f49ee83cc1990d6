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
