#pragma once

#include <string>
#include <string_view>

namespace bd {

// Text helpers.
class StringExtensions final {
public:
    StringExtensions() = delete;

    // A sort key under which plain text ordering puts the numbers inside texts in natural order
    // ("file2" before "file10"). With `includeHexPatterns`, digits after "0x" are read as hex;
    // with `ignoreZeroPadding`, leading zeros do not change the order but still break ties.
    static std::string GetAlphaNumericOrderToken(std::string_view s, bool includeHexPatterns = false,
                                                 bool ignoreZeroPadding = true);
};

} // namespace bd
