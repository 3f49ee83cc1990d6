/*
 * Turns ints, bools and texts into a flat byte sequence and back, with the reader taking values in
 * the order they were written.
 */
#include "profile/ByteStream.h"

#include "engine/codec/LittleEndian.h"

namespace bd {

void ByteWriter::WriteInt32(int32_t v) {
    LittleEndian::AppendInt32(v, bytes_);
}

void ByteWriter::WriteBool(bool v) {
    bytes_.push_back(v ? 1 : 0);
}

void ByteWriter::WriteString(std::string_view s) {
    auto n = static_cast<uint32_t>(s.size());
    // A length of 300 goes out as 0xAC 0x02: the low seven bits with the high bit set, then the
    // remaining 2.
    while (n >= 0x80) {
        bytes_.push_back(static_cast<uint8_t>(n | 0x80));
        n >>= 7;
    }
    bytes_.push_back(static_cast<uint8_t>(n));
    bytes_.insert(bytes_.end(), s.begin(), s.end());
}

bool ByteReader::ReadInt32(int32_t& v) {
    if (Remaining() < 4) return Fail();
    v = *LittleEndian::ReadInt32(bytes_, pos_);
    pos_ += 4;
    return true;
}

bool ByteReader::ReadBool(bool& v) {
    if (Remaining() < 1) return Fail();
    v = bytes_[pos_++] != 0;
    return true;
}

bool ByteReader::ReadString(std::string& s) {
    uint32_t n = 0;
    for (int shift = 0;; shift += 7) {
        // A count of more than 32 bits is no text length.
        if (shift > 28 || Remaining() < 1) return Fail();
        uint8_t b = bytes_[pos_++];
        // The fifth group lands on bits 28 to 31, so its bits above the low four would be lost in
        // the shift.
        if (shift == 28 && (b & 0x70) != 0) return Fail();
        n |= static_cast<uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) break;
    }
    // Tested before the assignment, so a length beyond the buffer leaves s unchanged.
    if (n > Remaining()) return Fail();
    s.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
    pos_ += n;
    return true;
}

} // namespace bd
