/*
 * Steps a TrainEngine by hand and checks how its current speed approaches the target. A change set
 * up by time or by braking distance fixes the acceleration; Update applies it until the target is
 * reached, then clears it.
 */
#include "road/TrainEngine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bd {
namespace {

TEST(TrainEngine, SpeedsUpToTheTargetAndHoldsIt) {
    TrainEngine e;
    e.ChangeSpeedByTime(2, 1); // 2 units/s² from rest
    EXPECT_TRUE(e.IsSpeedUp());
    e.Update(0.25f);
    EXPECT_FLOAT_EQ(e.cur_speed, 0.5f);
    // Unchecked, the speed would reach 0.5 + 3 × 0.6 = 2.3, so the last step has to be cut off at
    // 2.
    for (int i = 0; i < 3; ++i)
        e.Update(0.3f); // passes the target on the last step
    EXPECT_FLOAT_EQ(e.cur_speed, 2);
    EXPECT_EQ(e.acceleration, 0);
    EXPECT_TRUE(e.IsConstSpeed());
    EXPECT_FLOAT_EQ(e.GetMove(0.1f), 0.2f);
}

TEST(TrainEngine, ZeroAccelerationReachesAHigherTargetAtOnceAndALowerOneNever) {
    TrainEngine up;
    up.cur_speed = 1;
    up.to_speed = 3;
    up.Update(0.01f);
    EXPECT_EQ(up.cur_speed, 3);

    TrainEngine down;
    down.cur_speed = 3;
    down.to_speed = 1;
    for (int i = 0; i < 100; ++i)
        down.Update(0.1f);
    EXPECT_EQ(down.cur_speed, 3);
}

TEST(TrainEngine, BrakingByDistanceStopsAfterAboutThatDistance) {
    for (float speed : {10.0f, -10.0f}) {
        TrainEngine e;
        e.cur_speed = speed;
        EXPECT_FALSE(e.BreakByDistance(2));
        // Braking a backward run raises the speed toward 0, so IsBreaking is not required there.
        EXPECT_TRUE(e.IsBreaking() || speed < 0);
        float travelled = 0;
        // At 10² / (2 × 2) = 25 units/s² the stop takes about 400 steps. Moving after the update
        // makes the way about 0.005 short of 2.
        for (int i = 0; i < 1000 && !e.IsStopped(); ++i) {
            e.Update(0.001f);
            travelled += e.GetMove(0.001f);
        }
        EXPECT_TRUE(e.IsStopped());
        EXPECT_NEAR(std::fabs(travelled), 2, 0.02f) << "speed " << speed;
    }
}

TEST(TrainEngine, BrakingWithNoDistanceOrNoSpeedStopsAtOnce) {
    TrainEngine e;
    e.cur_speed = 4;
    EXPECT_TRUE(e.BreakByDistance(0));
    EXPECT_TRUE(e.IsStopped());
    EXPECT_EQ(e.to_speed, 0);
    TrainEngine still;
    EXPECT_TRUE(still.BreakByDistance(3));
}

TEST(TrainEngine, ZeroTimeReachesTheTargetAtOnce) {
    TrainEngine e;
    e.cur_speed = 1;
    e.ChangeSpeedByTime(5, 0);
    EXPECT_EQ(e.cur_speed, 5);
    EXPECT_EQ(e.acceleration, 0);
    e.Update(0);
    EXPECT_EQ(e.cur_speed, 5);
}

} // namespace
} // namespace bd

namespace bd {
namespace {

// A rollback braked at 0.1 s steps lands exactly on 0; the engine must then count as stopped.
TEST(TrainEngine, BrakingThatLandsExactlyOnTheTargetStops) {
    TrainEngine e;
    e.cur_speed = -10;
    e.BreakByDistance(2);
    // A step adds 25 × 0.1 = 2.5, so the speed goes −7.5, −5, −2.5, 0 and meets the target without
    // passing it.
    for (int i = 0; i < 4; ++i)
        e.Update(0.1f);
    EXPECT_EQ(e.cur_speed, 0.0f);
    EXPECT_EQ(e.acceleration, 0.0f);
    EXPECT_TRUE(e.IsStopped());
}

} // namespace
} // namespace bd
