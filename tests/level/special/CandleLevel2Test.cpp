// The candles level on level 177's scene: the candle ring (turning, purging, sparks), the candles
// and their rays, the wisps, and the end when the ring breaks up.
#include "level/special/CandleLevel2.h"

#include "content/levels/LevelBoot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "level/special/Candle.h"
#include "level/special/CircleController2.h"
#include "level/special/WispAI.h"
#include "level/special/WispSpawner.h"
#include "road/Ball.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace bd {
namespace {

constexpr BALL_TYPE VIOLET = BALL_TYPE::COLOR5_VIOLET; // on no ring of level 177
constexpr float kStep = 1.0f / 60;

class CandleLevel2Test : public ::testing::Test {
protected:
    void SetUp() override {
        Random::InitState(11);
        ASSERT_TRUE(LevelBoot::StartLevel(177)) << run.Problems();
        ASSERT_TRUE(GameRun::RunUntil(
            [] {
                const CircleLevel* l = CircleLevel::instance.get();
                return l && l->startLevelGuard && !l->IsSequenceInProgress();
            },
            20))
            << run.Problems();
        level = dynamic_cast<CandleLevel2*>(CircleLevel::instance.get());
        ASSERT_NE(level, nullptr);
        ring = level->candleCircle.get();
        ASSERT_NE(ring, nullptr);
        spawner = level->spawner.get();
        ASSERT_NE(spawner, nullptr);
        spawner->disableAutoSpawn = true;
        candles = level->Candles();
        ASSERT_EQ(candles.size(), 6u);
    }

    // Frames until `done` or `seconds` passed.
    static bool Until(const std::function<bool()>& done, float seconds) {
        return GameRun::RunUntil(done, seconds);
    }

    int Living() const {
        int n = 0;
        for (const Sector& s : ring->sectors)
            n += s.Get() ? 1 : 0;
        return n;
    }

    std::vector<WispAI*> Wisps() const { return spawner->gameObject()->GetComponentsInChildren<WispAI>(); }

    static int Balls() { return static_cast<int>(World::FindObjectsOfType<Ball>().size()); }

    // A non-matching ball growing into the ring after place `index`.
    void Grow(int index) {
        Ball* ball = Ball::Create(VIOLET);
        ASSERT_NE(ball, nullptr);
        ball->transform().SetPosition(ring->transform().position());
        ring->InsertBall(ball, index);
    }

    GameRun run;
    CandleLevel2* level = nullptr;
    CircleController2* ring = nullptr;
    WispSpawner* spawner = nullptr;
    std::vector<Candle*> candles;
};

TEST_F(CandleLevel2Test, StartsWithEveryCandleLitNoProgressAndItsOwnRing) {
    EXPECT_EQ(level->GetLevelType(), LEVEL_TYPE::CANDLES);
    EXPECT_EQ(Candle::count, 6);
    EXPECT_FALSE(CandleLevel2::is_candle_refired);
    // The candle ring is the level's own, not a roulette ring.
    EXPECT_TRUE(level->Circles().empty());
    EXPECT_FALSE(level->IsBallsBusy());
    EXPECT_EQ(ring->initBallsCount, ring->balls_count());
    EXPECT_FLOAT_EQ(level->progress_k1(), 0);
    candles[0]->Set(false);
    candles[0]->Set(false);
    EXPECT_EQ(Candle::count, 5);
    GameRun::Run(kStep);
    EXPECT_NEAR(level->progress_k1(), 1.0f / 6, 1e-5f);
    candles[0]->Set(true);
    EXPECT_EQ(Candle::count, 6);
}

TEST_F(CandleLevel2Test, TheRingAlwaysTurnsBusyOrNot) {
    for (bool busy : {false, true}) {
        if (busy) Grow(0);
        const Quat before = ring->transform().rotation();
        GameRun::Run(kStep);
        EXPECT_EQ(ring->IsBusy(), busy);
        const Quat after = ring->transform().rotation();
        EXPECT_GT(std::fabs(after.z - before.z) + std::fabs(after.w - before.w), 1e-6f) << "busy " << busy;
    }
}

TEST_F(CandleLevel2Test, APurgeKeepsTheStartingBallsAndSuspendsMatchesUntilTheRingSettles) {
    const int start = ring->initBallsCount;
    // Three balls beyond the start, then the largest radius just below the grown ring's.
    for (int i = 0; i < 3; ++i)
        Grow(2 * i);
    ASSERT_TRUE(Until([&] { return !ring->IsBusy(); }, 10));
    ASSERT_EQ(Living(), start + 3);
    ring->maxRadius = ring->cur_radius - 0.01f;
    GameRun::Run(kStep);
    EXPECT_TRUE(ring->disable_match3);
    EXPECT_EQ(Living(), start);
    EXPECT_GT(ring->afterCollapseTimer, 0);
    // A place that finishes growing during the purge keeps its own flag; the ring waits.
    Grow(1);
    ASSERT_TRUE(Until([&] { return !ring->sectors[1].is_insertion; }, 5));
    ASSERT_TRUE(ring->disable_match3);
    EXPECT_TRUE(ring->sectors[1].need_check_match3);
    EXPECT_FALSE(ring->need_check_match3);
    ring->maxRadius = 100;
    ASSERT_TRUE(Until([&] { return !ring->disable_match3; }, 10));
    EXPECT_EQ(ring->balls_count(), start + 1);
    EXPECT_EQ(Living(), start + 1);
    // With nothing above the starting balls a purge does nothing.
    ring->Match3Balls({0}, false);
    ASSERT_TRUE(Until([&] { return !ring->IsBusy(); }, 10));
    ring->maxRadius = 0.1f;
    ring->UpdateMaxRadiusState();
    EXPECT_FALSE(ring->disable_match3);
    EXPECT_EQ(Living(), start);
}

TEST_F(CandleLevel2Test, SparksComeEverySecondAtTheStartRadiusAndEveryTenthAtTheLargest) {
    ring->sparksSpread = 0;
    struct Case {
        float radius;
        float interval;
    };
    const float start = ring->sparksRadiusStart, largest = ring->maxRadius;
    for (const Case& c : {Case{start - 0.1f, -1}, Case{start, 1}, Case{(start + largest) / 2, 0.55f},
                          Case{largest, 0.1f}, Case{largest + 1, 0.1f}}) {
        ring->cur_radius = c.radius;
        ring->sparksTimer = -1;
        ring->UpdateBallSparks(0.001f);
        EXPECT_NEAR(ring->sparksTimer, c.interval, 1e-4f) << "radius " << c.radius;
    }
    // Equal radii: the sparks come at their fastest.
    ring->maxRadius = ring->sparksRadiusStart = 1;
    ring->cur_radius = 1;
    ring->sparksTimer = 0;
    ring->UpdateBallSparks(0.001f);
    EXPECT_NEAR(ring->sparksTimer, 0.1f, 1e-4f);
}

TEST_F(CandleLevel2Test, EveryCollapseSendsARayThatPutsOutTheFirstLitCandle) {
    const Vec3 from = ring->transform().position();
    // One ray and one coin per collapse; the candle goes out when the ray arrives, leaving a blind wisp.
    const int balls = Balls();
    level->OffNextCandle(from);
    EXPECT_EQ(Balls(), balls + 1) << "a coin";
    EXPECT_EQ(level->rays_in_flight, 1);
    // A second ray before the first arrives goes to the same candle.
    level->OffNextCandle(from);
    EXPECT_TRUE(candles[0]->IsOn());
    ASSERT_TRUE(Until([&] { return level->rays_in_flight == 0; }, 10));
    EXPECT_FALSE(candles[0]->IsOn());
    EXPECT_TRUE(candles[1]->IsOn());
    EXPECT_EQ(Candle::count, 5);
    std::vector<WispAI*> wisps = Wisps();
    ASSERT_EQ(wisps.size(), 1u) << "one blind wisp per candle put out";
    EXPECT_TRUE(wisps[0]->disableCandleTargeting);
    // A relit candle is put out again before a later one.
    level->OffNextCandle(from);
    ASSERT_TRUE(Until([&] { return level->rays_in_flight == 0; }, 10));
    candles[0]->Set(true);
    level->OffNextCandle(from);
    ASSERT_TRUE(Until([&] { return level->rays_in_flight == 0; }, 10));
    EXPECT_FALSE(candles[0]->IsOn());
    EXPECT_FALSE(candles[1]->IsOn());
    EXPECT_TRUE(candles[2]->IsOn());
    // No candle lit: no ray, no coin.
    for (Candle* c : candles)
        c->Set(false);
    const int now = Balls();
    level->OffNextCandle(from);
    EXPECT_EQ(level->rays_in_flight, 0);
    EXPECT_EQ(Balls(), now);
}

TEST_F(CandleLevel2Test, AClickOnARingBallPutsOutACandle) {
    ring->OnClickBall(ring->sectors[3].Get());
    EXPECT_EQ(level->rays_in_flight, 1);
    EXPECT_EQ(ring->sectors[3].Get(), nullptr);
}

TEST_F(CandleLevel2Test, TheLastCandleOutWinsOnlyOnceTheRingHasSettled) {
    for (size_t i = 1; i < candles.size(); ++i)
        candles[i]->Set(false);
    Grow(0);
    candles[0]->Set(false);
    GameRun::Run(kStep);
    EXPECT_FALSE(level->IsLevelEnded()) << "the ring is still growing";
    ASSERT_TRUE(Until([&] { return level->IsLevelEnded(); }, 10));
    EXPECT_FALSE(ring->IsBusy());
    EXPECT_TRUE(level->IsLevelWin());
}

TEST_F(CandleLevel2Test, ARingThatBreaksUpWithCandlesLitLosesWithTheKillRayFromItsCentre) {
    ring->DestroyAllBalls(true);
    GameRun::Run(kStep);
    EXPECT_TRUE(level->IsLevelLoose());
    EXPECT_TRUE(level->stop_all);
    const Vec3 centre = ring->transform().position();
    EXPECT_FLOAT_EQ(level->killStartPos.x, centre.x);
    EXPECT_FLOAT_EQ(level->killStartPos.y, centre.y);
}

TEST_F(CandleLevel2Test, ARingThatBreaksUpWithNoCandleLitWins) {
    for (Candle* c : candles)
        c->Set(false);
    // In the same frame, before the ring could settle.
    ring->DestroyAllBalls(true);
    GameRun::Run(kStep);
    EXPECT_TRUE(level->IsLevelWin());
}

TEST_F(CandleLevel2Test, ARingThatBreaksUpWaitsForTheRayOnItsWay) {
    for (size_t i = 1; i < candles.size(); ++i)
        candles[i]->Set(false);
    level->OffNextCandle(ring->transform().position());
    ring->DestroyAllBalls(true);
    GameRun::Run(kStep);
    EXPECT_FALSE(level->IsLevelEnded());
    ASSERT_TRUE(Until([&] { return level->IsLevelEnded(); }, 10));
    EXPECT_TRUE(level->IsLevelWin()) << "the ray put out the last candle";
}

} // namespace
} // namespace bd
