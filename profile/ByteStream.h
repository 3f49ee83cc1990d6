#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bd {

// Writes the stored record streams: ints as 4 bytes little-endian, a bool as one byte 0 or 1, a text as
// its UTF-8 byte count in 7-bit groups (low group first, high bit on every byte but the last) and then
// its bytes.
class ByteWriter final {
public:
    void WriteInt32(int32_t v);
    void WriteBool(bool v);
    void WriteString(std::string_view s);

    const std::vector<uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

// Reads what ByteWriter writes. Every read checks the bytes left first; after a failed read the reader
// stays failed and every later read fails too.
class ByteReader final {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    bool ReadInt32(int32_t& v);
    bool ReadBool(bool& v);
    bool ReadString(std::string& s);

    size_t Remaining() const { return failed_ ? 0 : bytes_.size() - pos_; }
    bool Failed() const { return failed_; }

private:
    bool Fail() {
        failed_ = true;
        return false;
    }

    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
    bool failed_ = false;
};

} // namespace bd
