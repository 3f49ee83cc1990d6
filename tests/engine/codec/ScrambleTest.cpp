/*
 * Checks an in-place XOR of a byte vector with a repeating text key. Since XOR undoes itself, the
 * same call with the same key both scrambles and restores.
 */
#include "engine/codec/Scramble.h"

#include <gtest/gtest.h>

using namespace bd;

TEST(Scramble, XorsWithTheKeyRestartingAfterItsLastCharacter) {
    // Zero bytes turn into the key itself, so the result shows which character met which byte:
    // byte 6 meets 'a' again.
    std::vector<uint8_t> b(8, 0);
    Scramble::Apply(b, "abcdef");
    EXPECT_EQ(b, (std::vector<uint8_t>{'a', 'b', 'c', 'd', 'e', 'f', 'a', 'b'}));
    std::vector<uint8_t> x{0xFF, 0x0F};
    Scramble::Apply(x, "AB");
    EXPECT_EQ(x, (std::vector<uint8_t>{0xFF ^ 'A', 0x0F ^ 'B'}));
}

TEST(Scramble, TwiceGivesTheBytesBack) {
    std::vector<uint8_t> in;
    for (int i = 0; i < 100; ++i)
        in.push_back(static_cast<uint8_t>(i * 7));
    std::vector<uint8_t> b = in;
    Scramble::Apply(b, "Qwerty");
    // Without this check, an Apply that did nothing would pass the round trip.
    EXPECT_NE(b, in);
    Scramble::Apply(b, "Qwerty");
    EXPECT_EQ(b, in);
}

TEST(Scramble, EmptyKeyLeavesBytesUnchanged) {
    std::vector<uint8_t> b{1, 2, 3};
    Scramble::Apply(b, "");
    EXPECT_EQ(b, (std::vector<uint8_t>{1, 2, 3}));
    std::vector<uint8_t> none;
    Scramble::Apply(none, "abcdef");
    EXPECT_TRUE(none.empty());
}
