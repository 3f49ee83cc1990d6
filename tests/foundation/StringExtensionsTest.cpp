/*
 * Checks the key that lets text with numbers sort by value under plain string comparison, first
 * key by key and then through a sort.
 */
#include "foundation/StringExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bd {
namespace {

std::string Key(std::string_view s, bool hex = false, bool ignoreZeros = true) {
    return StringExtensions::GetAlphaNumericOrderToken(s, hex, ignoreZeros);
}

TEST(StringExtensions, OrderTokenCases) {
    // Each number is preceded by its digit count less one, so longer numbers sort later: 12
    // becomes 112. With ignoreZeros, leading zeros are dropped and their count is added after a
    // space, one per number: 007 gives 07 and a final 2. From nine on, a count is written as 9,
    // the length of the excess, then the excess, so ten digits are preceded by 910.
    struct Case {
        const char* text;
        bool hex, ignoreZeros;
        const char* key;
    } cases[] = {
        {"a12b3", false, true, "a112b03 00"},
        {"file007", false, true, "file07 2"},
        {"file2", false, true, "file02 0"},
        {"file10", false, true, "file110 0"},
        {"file007", false, false, "file2007"},
        {"plain", false, true, "plain"},
        {"", false, true, ""},
        {"0", false, true, "00 0"},
        {"x1234567890", false, true, "x9101234567890 0"},
        {"n0000000000000000000000025", false, true, "n125 9214"},
        {"id0x1F", true, true, "id00x11F 00"},
        {"id0X1f", false, true, "id00X01f 00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Key(c.text, c.hex, c.ignoreZeros), c.key) << c.text;
}

TEST(StringExtensions, OrderTokenSortsNumbersNaturally) {
    std::vector<std::string> names{"level10", "level2", "level1", "level02", "level100"};
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return Key(a) < Key(b); });
    // level2 and level02 get the same number part, so the zero count at the end decides: 0 before
    // 1.
    EXPECT_EQ(names, (std::vector<std::string>{"level1", "level2", "level02", "level10", "level100"}));
}

} // namespace
} // namespace bd
