/*
 * Checks the easing curves by their end points, by known values in between and by their names. The
 * loops cast integers to Ease and stop at InOutBounce, so they cover all curves only while the
 * values run without gaps from zero and that one stays last.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto e = static_cast<Ease>(i);
        EXPECT_NEAR(EaseValue(e, 0), 0, 1e-5f) << EaseName(e);
        EXPECT_NEAR(EaseValue(e, 1), 1, 1e-5f) << EaseName(e);
    }
}

// The values follow from the formulas: OutCubic at 0.5 is 1 - 0.5^3 = 0.875, InExpo is 2^-5 =
// 0.03125, and InBounce mirrors OutBounce as 1 - 0.765625 = 0.234375.
TEST(Ease, KnownMidpoints) {
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},     {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutSine, 0.5f, 0.5f},      {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f) << EaseName(c.ease);
}

TEST(Ease, BackAndElasticOvershoot) {
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1);
    // The peak is searched over samples from 0.01 to 0.99, so the test does not depend on where
    // the curve swings past 1.
    float peak = 0;
    for (int i = 1; i < 100; ++i)
        peak = std::max(peak, EaseValue(Ease::OutElastic, i / 100.0f));
    EXPECT_GT(peak, 1);
}

TEST(Ease, NamesRoundTrip) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto e = static_cast<Ease>(i);
        EXPECT_EQ(EaseFromName(EaseName(e)), e);
    }
    // An "ease" prefix and the case of letters make no difference, and an unknown name gives an
    // empty result.
    EXPECT_EQ(EaseFromName("easeOutExpo"), Ease::OutExpo);
    EXPECT_EQ(EaseFromName("easeinoutsine"), Ease::InOutSine);
    EXPECT_FALSE(EaseFromName("Wobble").has_value());
}

} // namespace
} // namespace bd
