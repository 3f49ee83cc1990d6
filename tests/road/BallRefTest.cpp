#include "road/BallRef.h"

#include "road/Ball.h"
#include "road/BallsPool.h"
#include "road/Train.h"
#include "road/TrainDriver.h"
#include "road/Wagon.h"
#include "tests/support/TrainFixtures.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

// A pooled ball is parked, not destroyed: the handle ends when it goes back and stays ended when
// the same object comes out again as another ball.
TEST(BallRef, EndsWhenThePooledBallIsParkedAndStaysEndedWhenItIsReused) {
    TrainFixture f;
    Ball* red = BallWorld::MakeBall('R');
    const BallRef held(red);
    const Ref<Ball> plain(red);
    EXPECT_EQ(held.get(), red);
    EXPECT_TRUE(held == red);

    BallsPool::FreeBall(red);
    EXPECT_FALSE(held);
    EXPECT_TRUE(plain.alive()) << "the parked object lives on";

    Ball* again = BallWorld::MakeBall('R');
    ASSERT_EQ(again, red) << "the pool hands the parked object out again";
    EXPECT_FALSE(held);
    EXPECT_EQ(BallRef(again).get(), again);
}

TEST(BallRef, EndsWhenANonPooledBallIsDestroyed) {
    TrainFixture f;
    Ball* any = BallWorld::MakeBall('*');
    BallRef held(any);
    ASSERT_TRUE(held);
    held.reset();
    EXPECT_FALSE(held);
    held = BallRef(any);
    any->DestroyBall(false);
    f.Step(1.0f / 60);
    EXPECT_FALSE(held);
}

// A wagon whose ball went back to the pool and came out as another holds nothing; its train drops
// it with the other empty wagons at the next step.
TEST(BallRef, AWagonLetsGoOfItsBallOnceThePoolTookItBack) {
    TrainFixture f;
    Train& t = f.AddTrain("RGB", 10);
    t.SetDriver(nullptr);
    Ball* red = t.GetFirstWagon()->GetBall();
    Wagon* green = t.GetFirstWagon()->Next();
    Ball* ball = green->GetBall();
    ASSERT_TRUE(ball);
    BallsPool::FreeBall(ball);
    ASSERT_EQ(BallWorld::MakeBall('G'), ball);
    EXPECT_EQ(green->GetBall(), nullptr);
    t.ClearBall(red);
    f.Step(1.0f / 60);
    EXPECT_EQ(TrainFixture::Text(t), "B");
}

} // namespace
} // namespace bd
