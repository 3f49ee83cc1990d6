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

// Ring 177 has no violet, so a single ball of this colour grows in without completing a run and
// the counts of the purge test stay predictable.
constexpr BALL_TYPE VIOLET = BALL_TYPE::COLOR5_VIOLET; // on no ring of level 177
constexpr float kStep = 1.0f / 60;

// Each test plays the real level 177 and then drives it frame by frame. SetUp keeps borrowed
// pointers to the level, its ring, its spawner and its candles. Most tests change one of these by
// hand, run a single frame and read the result, so the order of the hand changes before that frame
// matters.
class CandleLevel2Test : public ::testing::Test {
protected:
    void SetUp() override {
        // Seeded before the level starts, so the random choices made while it loads are the same
        // on every run.
        Random::InitState(11);
        ASSERT_TRUE(LevelBoot::StartLevel(177)) << run.Problems();
        // The instance alone is not enough: the start guard must be set and the opening sequence
        // over, or the frames run by a test would mix with the intro. The wait gives up after 20
        // seconds.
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
        // Only wisps a test spawns itself may exist, otherwise the checks on WispAI::count and on
        // the size of Wisps() would depend on the spawn clock.
        spawner->disableAutoSpawn = true;
        candles = level->Candles();
        ASSERT_EQ(candles.size(), 6u);
    }

    // Frames until `done` or `seconds` passed.
    static bool Until(const std::function<bool()>& done, float seconds) {
        return GameRun::RunUntil(done, seconds);
    }

    // Counts the places that still hold a ball. balls_count() also counts emptied places until
    // they have shrunk away, so the two differ after a collapse or a purge.
    int Living() const {
        int n = 0;
        for (const Sector& s : ring->sectors)
            n += s.Get() ? 1 : 0;
        return n;
    }

    // Finds wisps through the spawner's children, which works because a spawned wisp is parented
    // to the spawner.
    std::vector<WispAI*> Wisps() const { return spawner->gameObject()->GetComponentsInChildren<WispAI>(); }

    static int Balls() { return static_cast<int>(World::FindObjectsOfType<Ball>().size()); }

    // A non-matching ball growing into the ring after place `index`.
    void Grow(int index) {
        // The ball starts at the ring's centre because an inserted ball slides from where it
        // stands to its place. The place it takes is sectors[index].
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
    // Put out twice on purpose: the second call finds the candle already dark and must not lower
    // the count again, so 6 becomes 5 and not 4.
    candles[0]->Set(false);
    candles[0]->Set(false);
    EXPECT_EQ(Candle::count, 5);
    // Progress is read after a frame has passed. One dark candle of six gives 1/6.
    GameRun::Run(kStep);
    EXPECT_NEAR(level->progress_k1(), 1.0f / 6, 1e-5f);
    candles[0]->Set(true);
    EXPECT_EQ(Candle::count, 6);
}

TEST_F(CandleLevel2Test, TheRingAlwaysTurnsBusyOrNot) {
    // The idle pass has to come first: once Grow has run, the ring stays busy for the frames in
    // which the place opens.
    for (bool busy : {false, true}) {
        if (busy) Grow(0);
        const Quat before = ring->transform().rotation();
        GameRun::Run(kStep);
        EXPECT_EQ(ring->IsBusy(), busy);
        const Quat after = ring->transform().rotation();
        // A turn about the z axis shows only in the z and w parts of the quaternion, so the sum of
        // their changes tells whether the ring moved, in either direction.
        EXPECT_GT(std::fabs(after.z - before.z) + std::fabs(after.w - before.w), 1e-6f) << "busy " << busy;
    }
}

TEST_F(CandleLevel2Test, APurgeKeepsTheStartingBallsAndSuspendsMatchesUntilTheRingSettles) {
    const int start = ring->initBallsCount;
    // Three balls beyond the start, then the largest radius just below the grown ring's.
    for (int i = 0; i < 3; ++i)
        Grow(2 * i);
    // Places 0, 2 and 4 leave a ring ball between the violets, so they form no run of three and
    // all three must survive until the ring has settled.
    ASSERT_TRUE(Until([&] { return !ring->IsBusy(); }, 10));
    ASSERT_EQ(Living(), start + 3);
    // The radius follows the number of places, so a limit 0.01 under the present radius makes the
    // next update find the ring too large and start a purge.
    ring->maxRadius = ring->cur_radius - 0.01f;
    GameRun::Run(kStep);
    EXPECT_TRUE(ring->disable_match3);
    // Exactly the surplus goes: start + 3 living balls fall back to start. The emptied places may
    // still be shrinking, which is why Living() is used here.
    EXPECT_EQ(Living(), start);
    EXPECT_GT(ring->afterCollapseTimer, 0);
    // A place that finishes growing during the purge keeps its own flag; the ring waits.
    Grow(1);
    // Growth goes on during a purge, so this place finishes while matches are still suspended, as
    // the next line makes sure before the flags are read.
    ASSERT_TRUE(Until([&] { return !ring->sectors[1].is_insertion; }, 5));
    ASSERT_TRUE(ring->disable_match3);
    EXPECT_TRUE(ring->sectors[1].need_check_match3);
    // The two flags part here: the place remembers that it needs a check, but the ring's own flag
    // stays down while matches are suspended.
    EXPECT_FALSE(ring->need_check_match3);
    // The limit is lifted far above the ring so that the ball just grown in does not count as a
    // new surplus and the purge can end.
    ring->maxRadius = 100;
    ASSERT_TRUE(Until([&] { return !ring->disable_match3; }, 10));
    EXPECT_EQ(ring->balls_count(), start + 1);
    EXPECT_EQ(Living(), start + 1);
    // With nothing above the starting balls a purge does nothing.
    ring->Match3Balls({0}, false);
    ASSERT_TRUE(Until([&] { return !ring->IsBusy(); }, 10));
    // The limit is now far below the ring, but emptying place 0 has brought the living balls back
    // to the starting number, so there is nothing to take and matches must stay enabled.
    ring->maxRadius = 0.1f;
    ring->UpdateMaxRadiusState();
    EXPECT_FALSE(ring->disable_match3);
    EXPECT_EQ(Living(), start);
}

TEST_F(CandleLevel2Test, SparksComeEverySecondAtTheStartRadiusAndEveryTenthAtTheLargest) {
    // No random spread, so the timer set after a spark is the exact interval.
    ring->sparksSpread = 0;
    struct Case {
        float radius;
        float interval;
    };
    // Between the two radii the interval falls in a straight line from 1 to 0.1 second; halfway
    // that is (1 + 0.1) / 2 = 0.55. Beyond the largest radius it stays at 0.1.
    const float start = ring->sparksRadiusStart, largest = ring->maxRadius;
    for (const Case& c : {Case{start - 0.1f, -1}, Case{start, 1}, Case{(start + largest) / 2, 0.55f},
                          Case{largest, 0.1f}, Case{largest + 1, 0.1f}}) {
        ring->cur_radius = c.radius;
        // An expired timer makes the update fire and set the next interval. Below the start radius
        // it must stay at -1 untouched: even the 0.001 step would exceed the tolerance of 1e-4.
        ring->sparksTimer = -1;
        ring->UpdateBallSparks(0.001f);
        EXPECT_NEAR(ring->sparksTimer, c.interval, 1e-4f) << "radius " << c.radius;
    }
    // Equal radii: the sparks come at their fastest.
    ring->maxRadius = ring->sparksRadiusStart = 1;
    // With both radii at 1 the share of the way between them would be 0 / 0, so this case needs an
    // answer of its own.
    ring->cur_radius = 1;
    ring->sparksTimer = 0;
    ring->UpdateBallSparks(0.001f);
    EXPECT_NEAR(ring->sparksTimer, 0.1f, 1e-4f);
}

TEST_F(CandleLevel2Test, EveryCollapseSendsARayThatPutsOutTheFirstLitCandle) {
    const Vec3 from = ring->transform().position();
    // One ray and one coin per collapse; the candle goes out when the ray arrives, leaving a blind wisp.
    const int balls = Balls();
    // Coins are Ball objects too, so a change in this count shows whether a coin was thrown.
    level->OffNextCandle(from);
    EXPECT_EQ(Balls(), balls + 1) << "a coin";
    EXPECT_EQ(level->rays_in_flight, 1);
    // A second ray before the first arrives goes to the same candle.
    level->OffNextCandle(from);
    // The candle stays lit until a ray reaches it, so it is still the first lit one when the
    // second ray picks its target.
    EXPECT_TRUE(candles[0]->IsOn());
    ASSERT_TRUE(Until([&] { return level->rays_in_flight == 0; }, 10));
    EXPECT_FALSE(candles[0]->IsOn());
    // Shows that the second ray did not move on to the next candle: two rays were sent, yet one
    // candle is dark.
    EXPECT_TRUE(candles[1]->IsOn());
    EXPECT_EQ(Candle::count, 5);
    std::vector<WispAI*> wisps = Wisps();
    // Two rays arrived but only the first put a candle out, so there is one wisp and not two.
    ASSERT_EQ(wisps.size(), 1u) << "one blind wisp per candle put out";
    EXPECT_TRUE(wisps[0]->disableCandleTargeting);
    // A relit candle is put out again before a later one.
    level->OffNextCandle(from);
    // This ray puts out candle 1, as candle 0 is already dark. After candle 0 is relit the next
    // ray returns to it, which leaves 0 and 1 dark and 2 still lit.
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
    // Counted again, because the earlier rays have thrown coins since the first count.
    const int now = Balls();
    level->OffNextCandle(from);
    EXPECT_EQ(level->rays_in_flight, 0);
    EXPECT_EQ(Balls(), now);
}

TEST_F(CandleLevel2Test, AClickOnARingBallPutsOutACandle) {
    ring->OnClickBall(ring->sectors[3].Get());
    // The click does everything in the same call, without a frame: the ray is on its way and the
    // place no longer holds its ball.
    EXPECT_EQ(level->rays_in_flight, 1);
    EXPECT_EQ(ring->sectors[3].Get(), nullptr);
}

TEST_F(CandleLevel2Test, TheLastCandleOutWinsOnlyOnceTheRingHasSettled) {
    for (size_t i = 1; i < candles.size(); ++i)
        candles[i]->Set(false);
    // The ring must be busy before the last candle goes out, or the first frame would already take
    // the win.
    Grow(0);
    candles[0]->Set(false);
    GameRun::Run(kStep);
    EXPECT_FALSE(level->IsLevelEnded()) << "the ring is still growing";
    // The win is held back, not lost: once the place has finished growing the level ends with no
    // further action.
    ASSERT_TRUE(Until([&] { return level->IsLevelEnded(); }, 10));
    EXPECT_FALSE(ring->IsBusy());
    EXPECT_TRUE(level->IsLevelWin());
}

TEST_F(CandleLevel2Test, ARingThatBreaksUpWithCandlesLitLosesWithTheKillRayFromItsCentre) {
    ring->DestroyAllBalls(true);
    // The level notices the broken ring during its own frame, not inside DestroyAllBalls.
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
    // One frame is enough here. A ring that has broken up does not hold the win back as a growing
    // one does.
    GameRun::Run(kStep);
    EXPECT_TRUE(level->IsLevelWin());
}

TEST_F(CandleLevel2Test, ARingThatBreaksUpWaitsForTheRayOnItsWay) {
    for (size_t i = 1; i < candles.size(); ++i)
        candles[i]->Set(false);
    // The ray has to leave before the ring breaks up, with one candle still lit. Without a ray in
    // flight the same break-up would be a loss.
    level->OffNextCandle(ring->transform().position());
    ring->DestroyAllBalls(true);
    GameRun::Run(kStep);
    // Neither result may be taken yet: the last candle still burns, but the ray that will put it
    // out has been sent.
    EXPECT_FALSE(level->IsLevelEnded());
    ASSERT_TRUE(Until([&] { return level->IsLevelEnded(); }, 10));
    EXPECT_TRUE(level->IsLevelWin()) << "the ray put out the last candle";
}

// --- Wisps ------------------------------------------------------------------------------------

TEST_F(CandleLevel2Test, WispsComeFromAlternateSidesTheFirstFromTheLeft) {
    const Rect zone = spawner->wispFlyZone;
    const Rect mirrored = spawner->MirroredZone();
    // Mirroring about x = 0 turns the right edge into the left one. A zone with x 2 and width 3
    // spans 2 to 5, so its mirror starts at -5 and ends at -2.
    EXPECT_FLOAT_EQ(mirrored.x, -(zone.x + zone.width));
    EXPECT_FLOAT_EQ(mirrored.width, zone.width);
    for (int i = 0; i < 4; ++i) {
        WispAI* wisp = spawner->SpawnWisp();
        ASSERT_NE(wisp, nullptr);
        // The start position is offset by the radius, so a radius of 0 would let the position
        // checks below pass without testing the offset.
        ASSERT_GT(wisp->radius, 0) << "read from its sphere";
        const Vec3 at = wisp->transform().position();
        const bool left = i % 2 == 0;
        if (left) {
            // The wisp starts one radius outside the range, fully beyond the edge: with an edge at
            // -6 and a radius of 0.5 it starts at -6.5. One from the left flies to the mirrored
            // zone.
            EXPECT_FLOAT_EQ(at.x, spawner->x_range.x - wisp->radius) << i;
            EXPECT_EQ(wisp->target_location, mirrored) << i;
        } else {
            EXPECT_FLOAT_EQ(at.x, spawner->x_range.y + wisp->radius) << i;
            EXPECT_EQ(wisp->target_location, zone) << i;
        }
        EXPECT_EQ(wisp->transform().parent(), &spawner->transform());
    }
    // A blind wisp takes the zone by the side of the candle it leaves.
    for (float x : {-3.0f, 0.0f, 2.0f}) {
        WispAI* blind = spawner->SpawnBlindWisp(Vec3{x, 1, 0});
        ASSERT_NE(blind, nullptr);
        EXPECT_TRUE(blind->disableCandleTargeting);
        // A candle at exactly x = 0 counts as the right side and takes the unmirrored zone.
        EXPECT_EQ(blind->target_location, x < 0 ? mirrored : zone) << x;
        EXPECT_FLOAT_EQ(blind->force_speed_factor, 1);
    }
    EXPECT_FLOAT_EQ(spawner->ForceSpawnWisp()->force_speed_factor, spawner->forceSpeedFactor);
}

TEST_F(CandleLevel2Test, AWispWeavesAroundItsCourseAndLeavesAtItsTargetWithoutReward) {
    WispAI* wisp = spawner->SpawnBlindWisp(Vec3{0, 0, 0});
    ASSERT_NE(wisp, nullptr);
    // Called by hand because no frame runs in this test; the wisp enters WispAI::count with its
    // flight.
    wisp->StartFlight();
    EXPECT_EQ(WispAI::count, 1);
    wisp->target_pos = Vec2{5, 0};
    wisp->moveSpeed = 1;
    wisp->spiralRotateSpeed = 2;
    // At speed 1, half a second moves the course 0.5 along x. The spiral turns by 2 × 0.5 = 1
    // radian, and its offset is added to the shown position only, so cur_pos stays on the straight
    // course.
    wisp->Step(0.5f);
    EXPECT_NEAR(wisp->cur_pos.x, 0.5f, 1e-5f);
    const Vec3 p = wisp->transform().localPosition();
    EXPECT_NEAR(p.x, 0.5f + wisp->spiralRadius * std::sin(1.0f), 1e-5f);
    EXPECT_NEAR(p.y, wisp->spiralRadius * std::cos(1.0f), 1e-5f);
    // The end of the flight: removed, no coin thrown.
    wisp->target_pos = Vec2{0.6f, 0};
    // The course stands at 0.5 with 0.1 left to go, less than the 0.5 of the next step, so that
    // step reaches the target.
    const int balls = Balls();
    wisp->Step(0.5f);
    EXPECT_EQ(WispAI::count, 0);
    EXPECT_EQ(Balls(), balls);
    // A wisp killed with its reward throws its coins.
    WispAI* other = spawner->SpawnBlindWisp(Vec3{1, 0, 0});
    other->StartFlight();
    other->DestroyWisp(true);
    EXPECT_GT(Balls(), balls);
    EXPECT_EQ(WispAI::count, 0);
}

TEST_F(CandleLevel2Test, AWispRelightsANearCandleAndAnotherOneLosesItsTarget) {
    // The only dark candle, so a wisp that looks for one to light can choose no other.
    candles[2]->Set(false);
    const Vec3 c = candles[2]->transform().position();
    WispAI* first = spawner->SpawnWisp();
    WispAI* second = spawner->SpawnWisp();
    first->transform().SetLocalPosition(c + Vec3{0.5f, -0.5f, 0});
    second->transform().SetLocalPosition(c + Vec3{-1.5f, -0.5f, 0});
    for (WispAI* w : {first, second}) {
        w->StartFlight();
        // Without the spiral the wisp's position equals its course, so the distances to the candle
        // are exact.
        w->spiralRadius = 0;
        w->moveSpeed = 1;
        w->cur_pos = Vec2{w->transform().position().x, w->transform().position().y};
        // The target lies 0.01 ahead while a step of 0.001 covers 0.001, so the flight cannot end
        // before the wisp has looked for a candle.
        w->target_pos = w->cur_pos + Vec2{0.01f, 0};
        w->moveSpeedRange = Vec2{1, 1};
    }
    // Out of reach a wisp flies on; a blind one never attacks.
    WispAI* blind = spawner->SpawnBlindWisp(c + Vec3{0.2f, 0, 0});
    // The blind wisp is put closer to the candle than the other two, so only its flag can explain
    // why it does not attack.
    blind->StartFlight();
    blind->Step(0.001f);
    EXPECT_FALSE(blind->target_candle);
    first->Step(0.001f);
    second->Step(0.001f);
    ASSERT_EQ(first->target_candle.get(), candles[2]);
    // Choosing a candle does not reserve it: both wisps may head for the same one.
    ASSERT_EQ(second->target_candle.get(), candles[2]);
    EXPECT_FLOAT_EQ(first->target_pos.x, c.x);
    // The nearer one arrives first and lights the candle; its object goes quietly.
    const int balls = Balls();
    // Bounded at 200 steps, 2 units of flight at speed 1 and more than the way to the candle, so a
    // wisp that never arrives fails the test instead of hanging it.
    for (int i = 0; i < 200 && first->target_candle; ++i)
        first->Step(0.01f);
    EXPECT_TRUE(candles[2]->IsOn());
    EXPECT_TRUE(CandleLevel2::is_candle_refired);
    EXPECT_EQ(Balls(), balls);
    second->Step(0.01f);
    EXPECT_FALSE(second->target_candle);
    // With its candle lit by the other wisp, the second one goes back to a point inside its own
    // flight zone.
    EXPECT_GE(second->target_pos.x, second->target_location.x);
    EXPECT_LE(second->target_pos.x, second->target_location.x + second->target_location.width);
    // The second wisp and the blind one remain.
    EXPECT_EQ(WispAI::count, 2) << "the first left the count";
}

TEST_F(CandleLevel2Test, AFiredBallKillsAWispAndRingBallsPassThrough) {
    WispAI* wisp = spawner->SpawnBlindWisp(Vec3{0, -2.5f, 0});
    ASSERT_NE(wisp, nullptr);
    // The first frame starts the flight, which puts the wisp into the count.
    GameRun::Run(kStep);
    ASSERT_EQ(WispAI::count, 1);
    wisp->moveSpeed = 0;
    wisp->spiralRadius = 0;
    // On a ring ball it lives on.
    const Vec3 ringBall = ring->sectors[0].Get()->transform().position();
    wisp->cur_pos = Vec2{ringBall.x, ringBall.y};
    // The ring turns each frame, so the wisp is moved onto the ball again every time to keep them
    // in contact.
    for (int i = 0; i < 3; ++i) {
        const Vec3 at = ring->sectors[0].Get()->transform().position();
        wisp->cur_pos = Vec2{at.x, at.y};
        GameRun::Run(kStep);
    }
    EXPECT_EQ(WispAI::count, 1);
    // Moved off the ring, and given a frame to take up the position, before the shot; otherwise it
    // would still stand on a ring ball.
    wisp->cur_pos = Vec2{0, -2.5f};
    GameRun::Run(kStep);
    Ball* ball = Ball::Create(VIOLET);
    ball->transform().SetPosition(Vec3{0, -3.5f, 0});
    // One unit away at speed 10, the ball needs about 0.1 second, well inside the limit of 1
    // second.
    ball->FireDir(Vec3{0, 1, 0}, 10);
    ASSERT_TRUE(Until([] { return WispAI::count == 0; }, 1));
}

TEST_F(CandleLevel2Test, BoostMultipliesTheWispLimitAndTheSpawnClock) {
    spawner->disableAutoSpawn = false;
    spawner->maxWispsOnScreen = 1;
    spawner->boostWispFactor = 2.5f;
    spawner->spawnFreqRange = Vec2{1, 1};
    struct Case {
        bool boost;
        int limit;
        float clockAfterTenth;
    };
    // With boost the limit is 1 × 2.5 cut down to 2, and a tenth of a second takes 0.1 × 2.5 =
    // 0.25 off the clock, leaving 0.75 instead of 0.9.
    for (const Case& c : {Case{false, 1, 0.9f}, Case{true, 2, 0.75f}}) {
        // Wisps left from the previous pass would count towards the limit and stop the clock that
        // this pass measures.
        spawner->DestroyAllWispers(false);
        GameRun::Run(kStep);
        spawner->boostMode = c.boost;
        EXPECT_EQ(spawner->Limit(), c.limit);
        spawner->spawn_timer = 1;
        spawner->Step(0.1f);
        EXPECT_NEAR(spawner->spawn_timer, c.clockAfterTenth, 1e-5f);
    }
    // At the limit the clock waits.
    spawner->boostMode = false;
    // One wisp in flight reaches the limit of 1, so a whole second passes without moving the
    // clock.
    spawner->SpawnWisp()->StartFlight();
    spawner->spawn_timer = 0.5f;
    spawner->Step(1);
    EXPECT_FLOAT_EQ(spawner->spawn_timer, 0.5f);
    // Disabled automatic spawning spawns nothing.
    spawner->DestroyAllWispers(false);
    GameRun::Run(kStep);
    spawner->disableAutoSpawn = true;
    // The clock is already due, so only the disabled flag can keep a wisp from appearing.
    spawner->spawn_timer = 0;
    spawner->Step(1);
    EXPECT_TRUE(Wisps().empty());
}

} // namespace
} // namespace bd
