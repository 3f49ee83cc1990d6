// Beetles on level 152's scene: their height, sides, fire test, thrown ball, spawning clock and
// their end with the level.
#include "level/special/BeetleSpawner.h"

#include "content/levels/LevelBoot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "level/special/BeetleBrain.h"
#include "level/special/CircleController.h"
#include "level/special/CircleLevel.h"
#include "road/Ball.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bd {
namespace {

// Gives each test level 152 already under way, with its opening sequence over, no beetles alive
// and the spawn clock out of reach. A failed assertion in SetUp keeps the test body from running,
// so the tests use level and spawner without checking them.
class BeetleSpawnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the random heights, sides and colours repeat from run to run.
        Random::InitState(5);
        ASSERT_TRUE(LevelBoot::StartLevel(152)) << run.Problems();
        ASSERT_TRUE(GameRun::RunUntil(
            [] {
                const CircleLevel* l = CircleLevel::instance.get();
                return l && l->startLevelGuard && !l->IsSequenceInProgress();
            },
            20))
            << run.Problems();
        // Taken only after the wait, since the instance may still be null while the level is
        // starting.
        level = CircleLevel::instance.get();
        spawner = level->beetle_spawner.get();
        ASSERT_NE(spawner, nullptr);
        ASSERT_TRUE(spawner->enabled());
        // Spawns only when the test asks.
        spawner->time_to_next_spawn = 1e9f;
        // The clock is already pushed back here, so no new beetle replaces these during the frame
        // below, which lets the destruction take effect.
        for (BeetleBrain* b : Beetles())
            World::Destroy(b->gameObject());
        GameRun::Run(1.0f / 60);
    }

    // Beetles live under the spawner's object, so searching its children finds those alive at the
    // moment of the call.
    std::vector<BeetleBrain*> Beetles() const {
        return spawner->gameObject()->GetComponentsInChildren<BeetleBrain>();
    }

    GameRun run;
    CircleLevel* level = nullptr;
    BeetleSpawner* spawner = nullptr;
};

// With rings left, the height lies between the lowest and the highest ring edge, each being the
// ring's centre height minus or plus its current radius.
TEST_F(BeetleSpawnerTest, BeetlesFlyAtTheHeightOfTheRingsThatAreLeft) {
    float a = 100, b = -100;
    for (const CircleController* ring : level->Circles()) {
        a = std::min(a, ring->transform().position().y - ring->cur_radius);
        b = std::max(b, ring->transform().position().y + ring->cur_radius);
    }
    for (int i = 0; i < 50; ++i) {
        const float y = spawner->CalcNewBeetleY();
        EXPECT_GE(y, a);
        EXPECT_LE(y, b);
    }
    // Without rings: around 0 within the smallest height.
    for (CircleController* ring : level->Circles())
        ring->sectors.clear();
    // The range is centred on 0, so a height of 1 gives -0.5 to 0.5.
    spawner->minimalTargetHeihgt = 1;
    float lo = 1, hi = -1;
    for (int i = 0; i < 200; ++i) {
        const float y = spawner->CalcNewBeetleY();
        lo = std::min(lo, y);
        hi = std::max(hi, y);
    }
    EXPECT_GE(lo, -0.5f);
    EXPECT_LE(hi, 0.5f);
    // The bounds alone would also accept a constant 0, so the draws must spread past 0.3 on both
    // sides; 200 draws make that practically certain.
    EXPECT_LT(lo, -0.3f);
    EXPECT_GT(hi, 0.3f);
}

// Colour and parenting are checked on a beetle as spawned. The entry is then checked for both
// sides by calling StartBeetle directly with speed 2 and height 0.5, in place of the spawner's
// random choice.
TEST_F(BeetleSpawnerTest, ABeetleEntersFromEitherSideCarryingABallOfTheGeneratorsColour) {
    BeetleBrain* beetle = spawner->SpawnBeetle();
    ASSERT_NE(beetle, nullptr);
    ASSERT_NE(beetle->ball.get(), nullptr);
    EXPECT_TRUE(Ball::IsCommonColor(beetle->ball->type));
    EXPECT_EQ(beetle->ball->transform().parent(), &beetle->ballPosition->transform());
    struct Case {
        bool fromLeft;
        float vx;
    };
    for (const Case& c : {Case{true, 2}, Case{false, -2}}) {
        BeetleBrain* b = spawner->SpawnBeetle();
        ASSERT_NE(b, nullptr);
        // Read before the start, because entering from the left mirrors the ball's holder in z.
        const float z = b->ballPosition->transform().localPosition().z;
        b->transform().SetRotation(Quat::Identity());
        spawner->StartBeetle(*b, c.fromLeft, 2, 0.5f);
        EXPECT_FLOAT_EQ(b->velocity.x, c.vx);
        const Vec3 at = b->transform().position();
        // The beetle starts one radius outside the range, just out of view on its own side.
        EXPECT_FLOAT_EQ(at.x, c.fromLeft ? BeetleSpawner::x_range.x - b->radius
                                         : BeetleSpawner::x_range.y + b->radius);
        EXPECT_FLOAT_EQ(at.y, 0.5f);
        EXPECT_FLOAT_EQ(at.z, -1);
        EXPECT_FLOAT_EQ(b->ballPosition->transform().localPosition().z, c.fromLeft ? -z : z);
    }
}

TEST_F(BeetleSpawnerTest, ABeetleFiresAtRingBallsAheadOnlyInsideTheScreen) {
    // The lowest ring, at (0, -0.6), with nothing beside it at its height.
    const CircleController* ring = level->Circles()[2];
    const Vec3 c = ring->transform().position();
    BeetleBrain* beetle = spawner->SpawnBeetle();
    ASSERT_NE(beetle, nullptr);
    // The near cases stand 1.2 beyond the ring's radius, within this distance; the far one stands
    // 3.2 beyond it.
    beetle->fireDistance = 2;
    struct Case {
        float x;
        float vx;
        bool fires;
    };
    const float edge = ring->cur_radius + 1.2f;
    // These two checks keep the ring cases inside the zone where firing is allowed, so a refusal
    // there comes from direction or distance and not from the screen's edge.
    ASSERT_LT(BeetleSpawner::x_range.x + BeetleSpawner::fire_offset, c.x - edge);
    ASSERT_LT(c.x + edge + 2, BeetleSpawner::x_range.y - BeetleSpawner::fire_offset);
    for (const Case& k : {Case{c.x + edge, -1, true}, Case{c.x + edge, 1, false}, Case{c.x - edge, 1, true},
                          // Too far, and too near the screen's edge.
                          Case{c.x + edge + 2, -1, false}, Case{BeetleSpawner::x_range.x + 0.1f, 1, false}}) {
        beetle->transform().SetPosition(Vec3{k.x, c.y, -1});
        beetle->velocity = Vec3{k.vx, 0, 0};
        EXPECT_EQ(beetle->FireTest(), k.fires) << k.x << " " << k.vx;
    }
}

// Follows the attack in its order: StartAttack raises is_fire, ThrowBall releases the ball,
// OnEndAttack clears the flag and leaves the beetle a short time to live.
TEST_F(BeetleSpawnerTest, TheThrownBallIsABeetlesBallAndTheBeetleSlowsAndDies) {
    BeetleBrain* beetle = spawner->SpawnBeetle();
    ASSERT_NE(beetle, nullptr);
    beetle->velocity = Vec3{-2, 0, 0};
    beetle->speedFactorAfterFire = 0.5f;
    // Kept separately, because throwing clears the beetle's own reference while the ball lives on.
    Ball* ball = beetle->ball.get();
    beetle->StartAttack();
    EXPECT_TRUE(beetle->is_fire);
    beetle->ThrowBall();
    EXPECT_EQ(ball->parent_id, 1);
    EXPECT_EQ(ball->state, Ball::State::FLY);
    EXPECT_EQ(ball->transform().parent(), nullptr);
    EXPECT_FLOAT_EQ(ball->transform().position().z, 0);
    EXPECT_EQ(beetle->ball.get(), nullptr);
    // The speed is multiplied by the factor and the direction kept: -2 * 0.5 = -1.
    EXPECT_FLOAT_EQ(beetle->velocity.x, -1);
    beetle->afterFireTime = 0.2f;
    beetle->OnEndAttack();
    EXPECT_FALSE(beetle->is_fire);
    // The reference turns false once the beetle is destroyed, which a plain pointer could not
    // show. Running for 0.5 outlasts the 0.2 set above.
    Ref<BeetleBrain> ref(beetle);
    GameRun::Run(0.5f);
    EXPECT_FALSE(ref);
}

TEST_F(BeetleSpawnerTest, NoColourNoBeetleAndTheClockRestarts) {
    // With no colours to hand out, the spawner cannot load a ball and makes no beetle.
    spawner->generator.next.clear();
    // The range is in spawns per second, so 2 means a wait of 1 / 2 = 0.5. Equal ends take the
    // chance out of it.
    spawner->spawnFreqRange = Vec2{2, 2};
    spawner->time_to_next_spawn = 0.01f;
    spawner->Step(0.02f);
    EXPECT_TRUE(Beetles().empty());
    // The wait starts afresh in full: the 0.01 by which the step overran is not taken off, and a
    // failed spawn is not retried at once.
    EXPECT_FLOAT_EQ(spawner->time_to_next_spawn, 0.5f);
}

TEST_F(BeetleSpawnerTest, TheLevelsEndKillsEveryBeetleAndStopsTheSpawner) {
    ASSERT_NE(spawner->SpawnBeetle(), nullptr);
    ASSERT_NE(spawner->SpawnBeetle(), nullptr);
    // Raising the event directly stands for the end of the level, without having to play up to it.
    level->onCircleLevelEnd.Raise();
    // The beetles are gone only after a frame has passed.
    GameRun::Run(1.0f / 60);
    EXPECT_TRUE(Beetles().empty());
    EXPECT_FALSE(spawner->enabled());
}

TEST_F(BeetleSpawnerTest, WithoutInputTheBeetlesGrowARingIntoAnAmuletWithinMinutes) {
    // SetUp put the clock out of reach, so it needs an ordinary wait again for beetles to come.
    spawner->time_to_next_spawn = spawner->NextSpawnTime();
    ASSERT_TRUE(GameRun::RunUntil([this] { return level->IsLevelEnded(); }, 300)) << run.Problems();
    EXPECT_TRUE(level->IsLevelLoose());
    // Covers the whole run, from the start of the level to its loss.
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

} // namespace
} // namespace bd
