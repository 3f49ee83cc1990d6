#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace bd::test {

// Builds the bytes of game-server reads: replies (two prefix bytes 13 and a code), their bodies in
// the wire encodings, and the two bytes after each body.
class ReplyBytes final {
public:
    // Starts a reply with the code.
    ReplyBytes& Reply(uint8_t code) {
        bytes.insert(bytes.end(), {13, 13, code});
        return *this;
    }
    // The two bytes after a body.
    ReplyBytes& End() {
        bytes.insert(bytes.end(), {0, 0});
        return *this;
    }
    ReplyBytes& Byte(int b) {
        bytes.push_back(static_cast<uint8_t>(b));
        return *this;
    }
    ReplyBytes& Raw(std::initializer_list<uint8_t> raw) {
        bytes.insert(bytes.end(), raw);
        return *this;
    }
    ReplyBytes& Int32(int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<uint8_t>(u >> shift));
        return *this;
    }
    ReplyBytes& Int64(int64_t v) {
        const auto u = static_cast<uint64_t>(v);
        for (int shift = 56; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<uint8_t>(u >> shift));
        return *this;
    }
    // A short text: a length byte and the bytes.
    ReplyBytes& Text(const std::string& s) {
        bytes.push_back(static_cast<uint8_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    ReplyBytes& Append(const ReplyBytes& other) {
        bytes.insert(bytes.end(), other.bytes.begin(), other.bytes.end());
        return *this;
    }
    // The bytes without the last `n`.
    std::vector<uint8_t> Cut(size_t n) const {
        return std::vector<uint8_t>(bytes.begin(),
                                    bytes.end() - static_cast<std::ptrdiff_t>(std::min(n, bytes.size())));
    }
    size_t size() const { return bytes.size(); }
    operator std::span<const uint8_t>() const { return bytes; }

    std::vector<uint8_t> bytes;
};

} // namespace bd::test
