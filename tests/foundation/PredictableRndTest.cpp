/*
 * Checks that PredictableRnd hits once per cycle, at a place drawn from the engine's random
 * source, and that changing or resetting the cycle starts a fresh one.
 */
#include "foundation/PredictableRnd.h"

#include "tests/foundation/TestRandom.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

int Hits(PredictableRnd& r, int calls) {
    int hits = 0;
    for (int i = 0; i < calls; ++i)
        hits += r.Next() ? 1 : 0;
    return hits;
}

TEST(PredictableRnd, HitsExactlyOnceInEveryCycle) {
    for (int cycle : {2, 4, 7}) {
        PredictableRnd r(cycle);
        // Counting block by block catches a hit that slips into the next cycle, which a total
        // would hide.
        for (int block = 0; block < 50; ++block)
            ASSERT_EQ(Hits(r, cycle), 1) << "cycle " << cycle;
    }
}

TEST(PredictableRnd, CycleOfOneAlwaysHitsAndZeroNever) {
    PredictableRnd one(1), zero(0), negative(-3), unset;
    EXPECT_EQ(Hits(one, 10), 10);
    EXPECT_EQ(Hits(zero, 10), 0);
    EXPECT_EQ(Hits(negative, 10), 0);
    EXPECT_EQ(Hits(unset, 10), 0);
}

TEST(PredictableRnd, HitsWhereTheEngineRandomPlacesThem) {
    test::RandomGuard guard;
    // Range(0, 4) over 64-bit draws: word pairs (0, 0) give 0, (0xFFFFFFFF, 0xFFFFFFFB) give 3.
    Random::SetSource(
        std::make_shared<test::ScriptedSource>(std::vector<uint32_t>{0, 0, 0xFFFFFFFFu, 0xFFFFFFFBu, 0, 0}));
    PredictableRnd r(4);
    std::vector<bool> got;
    for (int i = 0; i < 8; ++i)
        got.push_back(r.Next());
    // The draws 0 and 3 put the hit first in calls 1 to 4 and last in calls 5 to 8.
    EXPECT_EQ(got, (std::vector<bool>{true, false, false, false, false, false, false, true}));
}

TEST(PredictableRnd, SettingTheCycleStartsANewOne) {
    PredictableRnd r(3);
    // Leaves a cycle of 3 partly used before the change.
    r.Next();
    r.SetCycle(5);
    EXPECT_EQ(r.cycle(), 5);
    EXPECT_EQ(Hits(r, 5), 1);
    r.Next();
    r.Reset();
    EXPECT_EQ(Hits(r, 5), 1);
}

} // namespace
} // namespace bd
