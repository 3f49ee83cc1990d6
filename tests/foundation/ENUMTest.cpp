/*
 * Checks that ENUM counts declared values, not their range, for scoped, unscoped, sparse and empty
 * enums.
 */
#include "foundation/ENUM.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace bd {
namespace {

enum class Spell { Attack, Powerup, Life, Shield, Reflect };
// Starts at -1, so the highest value plus one would miscount.
enum Colour { NONE = -1, BLUE, GREEN, RED };
enum class Small : uint8_t { A, B };
enum class Sparse { Low = 3, High = 200 };
enum class Empty {};

TEST(ENUM, CountsTheDeclaredValues) {
    EXPECT_EQ(ENUM<Spell>::COUNT, 5);
    EXPECT_EQ(ENUM<Colour>::COUNT, 4);
    EXPECT_EQ(ENUM<Small>::COUNT, 2);
    EXPECT_EQ(ENUM<Sparse>::COUNT, 2);
    EXPECT_EQ(ENUM<Empty>::COUNT, 0);
}

} // namespace
} // namespace bd
