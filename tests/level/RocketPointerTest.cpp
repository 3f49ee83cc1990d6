/*
 * Checks the aiming pointer against the balls it points at and against what a shot then does. The
 * first test aims from below, notes the ball and side the pointer names, fires, and looks up the
 * shot's wagon in the chain to see whether it went in there. The fixture tests use a chain that
 * stands still and cover when the pointer shows, where it, its marker and its glow ray sit, and
 * how its copies of the loaded pair follow the launcher. Most begin with AimAt, which brings the
 * launcher under a chosen x before anything is read.
 */
#include "level/RocketPointer.h"
#include "content/launchers/LauncherTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "foundation/GamePrefs.h"
#include "level/LogicEvents.h"
#include "level/Rocket.h"
#include "level/SlideRocket.h"
#include "road/Ball.h"
#include "road/Layer.h"
#include "road/Train.h"
#include "road/TrainDriver.h"
#include "road/Wagon.h"
#include "tests/level/LauncherFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace bd {
namespace {

// Index 0 is the wagon GetFirstWagon returns, the rear one. An index past the end gives null,
// which the callers here do not test for, so they stay within the eight balls of their chain.
Wagon* NthWagon(const Train& t, int index) {
    Wagon* w = t.GetFirstWagon();
    for (int i = 0; w && i < index; ++i)
        w = w->Next();
    return w;
}

// A road climbing at 60°: along it the side of a ball is not the side along world x.
RoadLayout Steep() {
    // 43.3 up over 25 across is a slope of 1.732, the tangent of 60°.
    return {RoadLayouts::Line("Road1", {0, -2, 0}, {25, 41.3f, 0})};
}

// Shots from below into a chain: the pointer names a ball and a side, the ball is fired, flies,
// touches the chain and goes in; it must end beside the named ball, on the named side.
TEST(RocketShot, ShotsLandWhereTheInsertMarkerSaid) {
    struct Row {
        const char* name;
        RoadLayout layout;
        float tail;
        int target;  // wagon index the launcher stands under, rear first
        // Negative values put the launcher left of the target. Beyond about a ball's diameter
        // either way the shot would miss it.
        float dx;    // launcher x minus the target's x
        bool behind; // the ball goes in behind the target (towards the road's start)
        // Most rows let the chain stand still; the rolling ones keep its driver, so the target
        // moves while the ball is in flight.
        bool rolling = false;
    };
    // Both steep rows aim right of the ball and yet land on different sides. Touching from below,
    // the contact point is still behind the centre along a 60° road until dx exceeds about 0.87 of
    // a diameter, so 0.3 goes in behind and 0.5 ahead.
    const std::vector<Row> rows = {
        {"left of a ball on a level road", RoadLayouts::Straight(100), 10, 3, -0.15f, true},
        {"right of a ball on a level road", RoadLayouts::Straight(100), 10, 3, 0.15f, false},
        {"near the centre, left", RoadLayouts::Straight(100), 10, 5, -0.02f, true},
        {"the rear ball from its rear", RoadLayouts::Straight(100), 10, 0, -0.3f, true},
        {"the front ball from its front", RoadLayouts::Straight(100), 10, 7, 0.3f, false},
        // From below, a ball on a 60° road is reached only from its lower right.
        {"lower right of a ball on a steep road", Steep(), 4, 3, 0.3f, true},
        {"far right of a ball on a steep road", Steep(), 4, 3, 0.5f, false},
        {"left of a ball in a rolling chain", RoadLayouts::Straight(100), 10, 4, -0.2f, true, true},
        {"right of a ball in a rolling chain", RoadLayouts::Straight(100), 10, 4, 0.2f, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        World::Reset();
        // The layout has to be set before the fixture is built, as the fixture takes the setup in
        // its constructor.
        TrainRoadSetup setup;
        setup.layout = row.layout;
        LauncherFixture f(setup);
        Train& train = f.trains.AddTrain("RGBYRGBY", row.tail);
        // Without a driver the chain does not move, so the target keeps the place read below.
        if (!row.rolling) train.SetDriver(nullptr);
        Ball* target = NthWagon(train, row.target)->GetBall();
        const float x = target->transform().position().x + row.dx;
        // An exception from aiming is recorded as a failure of this row alone, and the remaining
        // rows still run.
        try {
            f.AimAt(x);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            continue;
        }

        RocketPointer& p = *f.pointer;
        // Fatal, because with another ball under the pointer the checks on side and landing would
        // say nothing about this row.
        ASSERT_EQ(p.GetCurrentHitBall(), target) << row.name;
        // True stands for the side towards the road's start, as the comparisons below show. It is
        // read before firing, while the pointer still describes this shot.
        const bool predicted = p.IsHitForwardSide();
        GameObject* marker = p.insertMarker.get();
        ASSERT_NE(marker, nullptr);
        EXPECT_TRUE(marker->activeInHierarchy()) << row.name;
        // Both the distance and the side are taken from this vector: its length must be one
        // radius, and a negative dot product with the road's direction means the marker is behind
        // the ball.
        const Vec3 toMarker = marker->transform().position() - target->transform().position();
        // The marker sits one radius from the ball along its road, on the predicted side.
        EXPECT_NEAR(std::hypot(toMarker.x, toMarker.y), Ball::RADIUS(), 1e-3f) << row.name;
        EXPECT_EQ(Vec3::Dot(toMarker, target->RoadDirection()) < 0, predicted) << row.name;
        EXPECT_EQ(predicted, row.behind) << row.name;

        // Kept from before the shot, since the launcher's current ball does not stay the same
        // after firing.
        Ball* shot = f.rocket->cur_ball.get();
        f.rocket->PlayerFire();
        ASSERT_TRUE(f.Land()) << row.name;
        // One more second lets the insertion finish, so that the ball is a settled member of the
        // chain when its state and neighbours are read.
        f.Step(60);
        ASSERT_EQ(shot->GetState(), Ball::State::TRAJECTORY) << row.name;
        EXPECT_EQ(shot->parent_id, train.train_id) << row.name;
        const Wagon* hit = train.FindWagon(target);
        const Wagon* in = train.FindWagon(shot);
        ASSERT_NE(in, nullptr) << row.name;
        // Together the two checks pin the shot to one side: it must be the neighbour on the named
        // side and must not be the other one.
        EXPECT_EQ(in == hit->Previous(), row.behind) << row.name;
        EXPECT_EQ(in == hit->Next(), !row.behind) << row.name;
        // Eight balls plus the shot. The count also shows that no balls were removed on landing,
        // which would have changed the neighbours.
        EXPECT_EQ(train.GetWagonsCount(), 9) << row.name;
    }
}

class RocketPointerTest : public ::testing::Test {
protected:
    void SetUp() override {
        train = &f.trains.AddTrain("RGBYRGBY", 10);
        // A standing chain keeps positions read before a step valid after it, which the exact
        // distances in these tests need.
        train->SetDriver(nullptr);
    }
    LauncherFixture f;
    Train* train = nullptr;
};

TEST_F(RocketPointerTest, HiddenWhileABallFliesAndBackWhenItLands) {
    f.AimAt(11);
    EXPECT_TRUE(f.pointer->pointer->activeSelf());
    f.rocket->PlayerFire();
    f.Step();
    // Makes sure that a ball really is in flight; without one, a hidden pointer would prove
    // nothing.
    ASSERT_GT(Ball::fly_balls_counter, 0);
    EXPECT_FALSE(f.pointer->IsPointerVisibile());
    EXPECT_FALSE(f.pointer->pointer->activeSelf());
    EXPECT_FALSE(f.pointer->GlowAimRay->activeSelf());
    ASSERT_TRUE(f.Land());
    // Landing alone is not enough for the checks: the pointer gets one more frame to find its
    // target and show itself again.
    f.Step();
    EXPECT_TRUE(f.pointer->IsPointerVisibile());
    EXPECT_TRUE(f.pointer->GlowAimRay->activeSelf());
}

TEST_F(RocketPointerTest, NothingAboveHidesThePointer) {
    // At x = 25 nothing stands in the line of fire, so there is neither a ball nor an obstacle to
    // point at.
    f.AimAt(25, false);
    EXPECT_FALSE(f.pointer->IsPointerVisibile());
    EXPECT_EQ(f.pointer->GetCurrentHitBall(), nullptr);
}

TEST_F(RocketPointerTest, ObstacleShowsThePointerWithoutMarker) {
    GameObject* wall = GameObject::Create("Wall");
    wall->layer = Layer::INDEX_VIRTUALOBSTACLES();
    // Placed below the chain, so the line from the launcher meets the wall before it meets a ball.
    wall->transform().SetPosition(Vec3{11, -1.5f, 0});
    wall->AddComponent<BoxCollider>()->SetSize(Vec3{2, 0.2f, 2});
    f.AimAt(11);
    EXPECT_TRUE(f.pointer->IsPointerVisibile());
    EXPECT_EQ(f.pointer->GetCurrentHitBall(), nullptr);
    EXPECT_FALSE(f.pointer->insertMarker->activeSelf());
    // The wall is 0.2 thick around y = -1.5, so its underside is at -1.6. A ball touching it from
    // below has its centre one radius lower.
    EXPECT_NEAR(f.pointer->pointer->transform().position().y, -1.6f - Ball::RADIUS(), 1e-3f);
}

TEST_F(RocketPointerTest, MarkerCanBeSwitchedOff) {
    f.pointer->showMarker = false;
    f.AimAt(11);
    // Switching the marker off hides only the marker; the pointer must go on tracking the ball it
    // hits.
    EXPECT_NE(f.pointer->GetCurrentHitBall(), nullptr);
    EXPECT_FALSE(f.pointer->insertMarker->activeSelf());
}

TEST_F(RocketPointerTest, PointerSitsWhereTheBallWouldTouch) {
    Ball* target = NthWagon(*train, 2)->GetBall();
    const Vec3 c = target->transform().position();
    f.AimAt(c.x + 0.2f);
    ASSERT_EQ(f.pointer->GetCurrentHitBall(), target);
    const Vec3 at = f.pointer->pointer->transform().position();
    EXPECT_NEAR(at.x, c.x + 0.2f, 1e-3f);
    // Two balls of equal size touch when their centres are one diameter apart. With x fixed by the
    // launcher, this distance settles the pointer's height.
    EXPECT_NEAR(std::hypot(at.x - c.x, at.y - c.y), Ball::DIAMETER(), 1e-3f);
}

TEST_F(RocketPointerTest, GlowRayRunsFromTheLauncherToThePointer) {
    f.AimAt(11);
    const float pointerY = f.pointer->pointer->transform().position().y;
    const float d =
        Vec3::Distance(f.pointer->pointer->transform().position(), f.rocket->transform().position());
    Transform& ray = f.pointer->GlowAimRay->transform();
    // The ray is centred halfway between the two ends, so it hangs half the distance below the
    // pointer. With a distance of 2 that is 1 below, and the length scale is 3.6.
    EXPECT_NEAR(ray.position().y, pointerY - 0.5f * d, 1e-4f);
    EXPECT_NEAR(ray.localScale().x, 0.15f, 1e-6f);
    EXPECT_NEAR(ray.localScale().y, 1.8f * d, 1e-4f);
    // The sign turns the ray round: its centre now lies above the pointer by half the distance.
    // The distance is measured afresh after the step, as the pointer may have moved.
    f.pointer->enemy = -1;
    f.Step();
    const float pointerY2 = f.pointer->pointer->transform().position().y;
    const float d2 =
        Vec3::Distance(f.pointer->pointer->transform().position(), f.rocket->transform().position());
    EXPECT_NEAR(ray.position().y, pointerY2 + 0.5f * d2, 1e-4f);
}

TEST_F(RocketPointerTest, CopiesOfThePairRideOnThePointer) {
    f.AimAt(11);
    Ball* first = f.pointer->first_ball.get();
    Ball* second = f.pointer->second_ball.get();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->type, f.rocket->cur_ball->type);
    EXPECT_EQ(second->type, f.rocket->next_ball->type);
    // The pointer must show a separate ball of the same type. Sharing the launcher's own would
    // tear it from its place when it is attached to the pointer.
    EXPECT_NE(first, f.rocket->cur_ball.get());
    EXPECT_EQ(first->transform().parent(), f.pointer->GetFrstPointerPart());
    EXPECT_EQ(second->transform().parent(),
              f.pointer->GetPointerPartTransform(RocketPointer::PART_TYPE::SECOND));
    EXPECT_EQ(first->transform().localPosition(), Vec3::Zero());
    // A reference that turns false once its ball is no longer live, which is how the test sees
    // that the outdated copy was given up.
    const BallRef old(first);
    f.rocket->SwapBalls();
    EXPECT_FALSE(old); // back in the pool
    EXPECT_EQ(f.pointer->first_ball->type, f.rocket->cur_ball->type);
}

TEST_F(RocketPointerTest, FirstShowExchangesThePairOnce) {
    // Balls come while nothing is in the line of fire, so the pointer is first shown later.
    f.AimAt(25, false);
    const auto before = f.rocket->GetBallTypesInRocket();
    // The exchange is still pending at this point; otherwise the comparison after the first show
    // would test nothing.
    ASSERT_TRUE(f.pointer->onetime);
    f.rocket->targetCursorPos.x = 11;
    f.Step(2);
    ASSERT_TRUE(f.pointer->IsPointerVisibile());
    const auto after = f.rocket->GetBallTypesInRocket();
    EXPECT_EQ(after[0], before[1]);
    EXPECT_EQ(after[1], before[0]);
    // This exchange comes from the pointer and must not be counted as a swap by the player.
    EXPECT_EQ(f.rocket->swapBallCounter, 0);
    // Hides the pointer and shows it again, to see that a later show leaves the pair as it is.
    f.rocket->targetCursorPos.x = 25;
    f.Step(2);
    f.rocket->targetCursorPos.x = 11;
    f.Step(2);
    EXPECT_EQ(f.rocket->GetBallTypesInRocket(), after);
}

TEST_F(RocketPointerTest, LastBallFlashBlinksOnlyTheCopy) {
    // With steps of 1/32 s a period lasts four frames, so 24 frames make six runs of four. Both
    // values are exact in binary, so the comparison at the period's end does not hang on rounding.
    GamePrefs::instance()->LAST_BALL_FLASH_PERIOD = 0.125f;
    f.AimAt(11);
    Ball* copy = f.pointer->second_ball.get();
    Ball* real = f.rocket->next_ball.get();
    ASSERT_NE(copy, nullptr);
    // Gives both balls a renderer whose enabled flag can be read; it is added before the flash is
    // started.
    const Renderer* copyMesh = copy->MeshTransform()->gameObject()->AddComponent<Sprite>();
    const Renderer* realMesh = real->MeshTransform()->gameObject()->AddComponent<Sprite>();
    f.rocket->SetLastBallFlag(true);
    std::string blink;
    for (int i = 0; i < 24; ++i) {
        f.Step(1, 1.0f / 32);
        blink += copyMesh->enabled() ? '1' : '0';
        ASSERT_TRUE(realMesh->enabled());
    }
    // Starts hidden and toggles once more than a period of the level's time step has passed.
    EXPECT_EQ(blink, "000011110000111100001111");
    f.rocket->SetLastBallFlag(false);
    EXPECT_TRUE(copyMesh->enabled());
    // The settings object is shared, so the period is put back for the tests that follow.
    GamePrefs::instance()->LAST_BALL_FLASH_PERIOD = 1;
}

TEST_F(RocketPointerTest, PointerScaleFollowsTheBallSize) {
    // Set before the launcher is created, because the pointer's scales are checked straight after
    // Instantiate. Being static, it is put back to 1 at the end.
    Ball::BALL_SCALE = 2;
    GameObject* go = Resources::Instantiate(LauncherTemplates::kPlayerRocket);
    auto* pointer = go->GetComponent<RocketPointer>();
    EXPECT_FLOAT_EQ(pointer->pointer->transform().localScale().x, 2);
    // The part's scale is divided by the ball scale, so their product stays the same: 2 * 0.275 =
    // 0.55.
    EXPECT_FLOAT_EQ(pointer->GetFrstPointerPart()->localScale().x, 0.55f / 2);
    Ball::BALL_SCALE = 1;
}

} // namespace
} // namespace bd
