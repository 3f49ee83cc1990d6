#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace bd {

// Reads the game server's encodings from the bytes of one read: big-endian int32 and int64, bytes,
// short texts (a length byte), long texts (an int32 length) and thousandths. A read past the end
// reads nothing, answers zero or empty, and marks the reader failed for good; the callers check ok()
// once before they use what they read.
class WireReader final {
public:
    WireReader(std::span<const uint8_t> bytes, size_t position) : bytes_(bytes), pos_(position) {}

    int32_t Int32();
    int64_t Int64();
    uint8_t Byte();
    // A flag byte: true only for 1.
    bool Flag() { return Byte() == 1; }
    // A short text: a length byte and that many bytes.
    std::string ShortText();
    // A long text: an int32 length and that many bytes. A negative length or one above `maxBytes`
    // fails the reader.
    std::string LongText(int32_t maxBytes);
    // An int32 holding the value × 1000.
    float Thousandths() { return static_cast<float>(Int32()) / 1000.0f; }
    // `count` bytes as they are; fails past the end.
    std::span<const uint8_t> Bytes(size_t count);
    void Skip(size_t count) { Bytes(count); }

    bool ok() const { return ok_; }
    // Marks the reader failed (a value out of range).
    void Fail() { ok_ = false; }
    // The position after what was read.
    size_t position() const { return pos_; }
    size_t remaining() const { return ok_ && pos_ < bytes_.size() ? bytes_.size() - pos_ : 0; }

private:
    bool Has(size_t count) const { return ok_ && pos_ <= bytes_.size() && bytes_.size() - pos_ >= count; }

    std::span<const uint8_t> bytes_;
    size_t pos_;
    bool ok_ = true;
};

} // namespace bd
