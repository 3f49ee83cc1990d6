#include "road/Train.h"
#include "tests/road/TrainFixtures.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

// The usage example: a fired red ball goes in behind the second of two reds, grows to full
// width and the three reds collapse in the same frame step.
TEST(Insertion, HelloThreeRedsCollapse) {
    TrainFixture f;
    Train& train = f.AddTrain("BRRG", 10);
    ASSERT_TRUE(f.Shoot(train, 2, 'R', true));
    EXPECT_EQ(TrainFixture::Text(train), "BRRRG");
    f.Run(1, 1.0f / 60);
    ASSERT_EQ(f.collapses.size(), 1u);
    EXPECT_EQ(f.collapses[0].letters, "RRR");
    EXPECT_EQ(f.inserted, 1);
    EXPECT_EQ(TrainFixture::Text(train), "B_G");
}

} // namespace
} // namespace bd
