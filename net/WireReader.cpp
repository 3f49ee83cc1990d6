/*
 * Decodes values in sequence from one byte span; every read goes through Bytes, which alone moves
 * the position and does the bounds check.
 */
#include "net/WireReader.h"

#include "engine/codec/BigEndian.h"

namespace bd {

std::span<const uint8_t> WireReader::Bytes(size_t count) {
    // A failed read leaves the position where it was.
    if (!Has(count)) {
        ok_ = false;
        return {};
    }
    std::span<const uint8_t> out = bytes_.subspan(pos_, count);
    pos_ += count;
    return out;
}

int32_t WireReader::Int32() {
    const std::span<const uint8_t> b = Bytes(4);
    return b.empty() ? 0 : BigEndian::ReadInt32(b, 0).value_or(0);
}

int64_t WireReader::Int64() {
    const std::span<const uint8_t> b = Bytes(8);
    return b.empty() ? 0 : BigEndian::ReadInt64(b, 0).value_or(0);
}

uint8_t WireReader::Byte() {
    const std::span<const uint8_t> b = Bytes(1);
    return b.empty() ? 0 : b[0];
}

std::string WireReader::ShortText() {
    const size_t length = Byte();
    // If the length byte was missing, length is 0 and this read fails as well, giving an empty
    // text.
    const std::span<const uint8_t> b = Bytes(length);
    return std::string(b.begin(), b.end());
}

std::string WireReader::LongText(int32_t maxBytes) {
    const int32_t length = Int32();
    // Tested before the cast, since -1 as a size_t would be enormous.
    if (!ok_ || length < 0 || length > maxBytes) {
        ok_ = false;
        return {};
    }
    const std::span<const uint8_t> b = Bytes(static_cast<size_t>(length));
    return std::string(b.begin(), b.end());
}

} // namespace bd
