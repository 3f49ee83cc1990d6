/*
 * Builds a sort key by copying the text and putting a length code before each number run, so that
 * plain comparison ranks a shorter number below a longer one. Zero padding is noted after a space
 * at the end, as a tie-breaker.
 */
#include "foundation/StringExtensions.h"

#include <cctype>

namespace bd {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsHexDigit(char c) {
    // The cast is needed because isxdigit is undefined for negative char values.
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// The length code of n >= 1: one character for n < 10, else "9", the digit count of n - 10, n - 10.
std::string LengthCode(size_t n) {
    if (n < 10) return std::string(1, "012345678"[n - 1]);
    // For n = 25 the rest is "15", which gives "9215"; n = 10 gives "910".
    std::string rest = std::to_string(n - 10);
    return "9" + std::to_string(rest.size()) + rest;
}

// The next number run at or after `from`: digits, or with `hex` hex digits right after "0x".
bool NextMatch(std::string_view s, size_t from, bool hex, size_t& start, size_t& length) {
    for (size_t i = from; i < s.size(); ++i) {
        // The look-back may reach before `from`: in "0x1F" the "0" is matched first, and "1F"
        // still finds its prefix.
        if (hex && i >= 2 && s[i - 2] == '0' && (s[i - 1] == 'x' || s[i - 1] == 'X') && IsHexDigit(s[i])) {
            size_t end = i;
            while (end < s.size() && IsHexDigit(s[end]))
                ++end;
            start = i;
            length = end - i;
            return true;
        }
        if (IsDigit(s[i])) {
            size_t end = i;
            while (end < s.size() && IsDigit(s[end]))
                ++end;
            start = i;
            length = end - i;
            return true;
        }
    }
    return false;
}

} // namespace

std::string StringExtensions::GetAlphaNumericOrderToken(std::string_view s, bool includeHexPatterns,
                                                        bool ignoreZeroPadding) {
    size_t start = 0, length = 0;
    if (!NextMatch(s, 0, includeHexPatterns, start, length)) return std::string(s);
    std::string key, padding;
    size_t pos = 0;
    do {
        key.append(s.substr(pos, start - pos));
        std::string_view match = s.substr(start, length);
        size_t zeros = 0;
        // The last digit always stays, so "000" keeps "0". "file2" becomes "file02 0" and "file02"
        // becomes "file02 1".
        if (ignoreZeroPadding)
            while (zeros + 1 < match.size() && match[zeros] == '0')
                ++zeros;
        key += LengthCode(match.size() - zeros);
        key.append(match.substr(zeros));
        if (ignoreZeroPadding) padding += LengthCode(zeros + 1);
        pos = start + length;
    } while (NextMatch(s, pos, includeHexPatterns, start, length));
    key.append(s.substr(pos));
    if (ignoreZeroPadding) key += " " + padding;
    return key;
}

} // namespace bd
