/*
 * Drives the collapse counter by hand: Ping records one collapse, UpdateCombo lets seconds pass
 * and returns true only on the step that ends a running chain.
 */
#include "level/Combo.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

TEST(Combo, CollapsesWithinTheTimeoutChain) {
    Combo c(1.0f);
    c.Ping();
    EXPECT_EQ(c.factor(), 1);
    EXPECT_FALSE(c.UpdateCombo(0.5f));
    c.Ping();
    EXPECT_EQ(c.factor(), 2);
    // The third comes 1.2 s after the second.
    EXPECT_FALSE(c.UpdateCombo(0.6f));
    EXPECT_TRUE(c.UpdateCombo(0.6f));
    EXPECT_EQ(c.counter, 0);
    EXPECT_EQ(c.timer, 0);
    c.Ping();
    EXPECT_EQ(c.factor(), 1);
}

TEST(Combo, EveryCollapseOfAChainReactionCounts) {
    Combo c;
    for (int i = 0; i < 4; ++i)
        c.Ping();
    EXPECT_EQ(c.factor(), 4);
    EXPECT_FLOAT_EQ(c.timer, 1);
}

TEST(Combo, IdleComboNeverEnds) {
    Combo c;
    EXPECT_FALSE(c.UpdateCombo(5));
    c.Ping();
    c.Reset();
    EXPECT_FALSE(c.UpdateCombo(5));
    EXPECT_EQ(c.factor(), 1);
}

TEST(Combo, EndsExactlyAtTheTimeout) {
    Combo c(0.5f);
    c.Ping();
    // The limit itself counts as over: 0.5 s passed against a timeout of 0.5 s ends the chain.
    EXPECT_TRUE(c.UpdateCombo(0.5f));
}

} // namespace
} // namespace bd
