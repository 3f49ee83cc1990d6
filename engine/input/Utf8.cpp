/*
 * Converts between UTF-8 bytes and code points, and steps through UTF-8 text by character. Decode
 * checks its input strictly, while Length, Prev and Next only tell continuation bytes from all
 * others and so expect text that is already well formed.
 */
#include "engine/input/Utf8.h"

namespace bd::utf8 {

bool Decode(std::string_view text, std::u32string& out) {
    // Collected apart from `out`, so a failure late in the text leaves the caller's string
    // untouched.
    std::u32string got;
    size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t c = 0, min = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b >> 5) == 6) {
            // The lead byte gives the top bits, the number of bytes to follow and the smallest
            // value that needs this length. Bytes c3 a9 give 3, then 3 * 64 + 0x29 = 0xe9.
            c = b & 0x1f, extra = 1, min = 0x80;
        } else if ((b >> 4) == 14) {
            c = b & 0x0f, extra = 2, min = 0x800;
        } else if ((b >> 3) == 30) {
            c = b & 0x07, extra = 3, min = 0x10000;
        } else {
            return false;
        }
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= text.size()) return false;
            auto n = static_cast<unsigned char>(text[i + k]);
            if ((n >> 6) != 2) return false;
            c = (c << 6) | (n & 0x3f);
        }
        // The `min` test refuses overlong forms: c0 80 decodes to 0, which is below 0x80.
        if (c < min || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff)) return false;
        got.push_back(c);
        i += 1 + extra;
    }
    out += got;
    return true;
}

void Append(char32_t c, std::string& out) {
    if (c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff)) return;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xc0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xe0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3f)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
    } else {
        out.push_back(static_cast<char>(0xf0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3f)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3f)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
    }
}

namespace {
bool Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xc0) == 0x80;
}
} // namespace

size_t Length(std::string_view text) {
    size_t n = 0;
    for (char c : text)
        n += !Continuation(c);
    return n;
}

// Steps back over continuation bytes to a lead byte. With a one-byte and then a two-byte
// character, offset 3 gives 1. An offset past the end counts as the end, and 0 stays 0.
size_t Prev(std::string_view text, size_t i) {
    if (i > text.size()) i = text.size();
    if (i == 0) return 0;
    --i;
    while (i > 0 && Continuation(text[i]))
        --i;
    return i;
}

size_t Next(std::string_view text, size_t i) {
    if (i >= text.size()) return text.size();
    ++i;
    while (i < text.size() && Continuation(text[i]))
        ++i;
    return i;
}

} // namespace bd::utf8
