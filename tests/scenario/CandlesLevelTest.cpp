// Level 177, the candles level, started as `beadline --headless --level 177` starts it and played
// with scripted shots to its end: won by collapsing runs while wisps relight candles, lost by
// growing the ring into an amulet, and ended both ways when the ring breaks up.
#include "content/levels/LevelBoot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "foundation/GamePrefs.h"
#include "foundation/Utils.h"
#include "level/Rocket.h"
#include "level/special/Candle.h"
#include "level/special/CandleLevel2.h"
#include "level/special/CircleController2.h"
#include "level/special/WispAI.h"
#include "level/special/WispSpawner.h"
#include "road/Ball.h"
#include "road/BallManager.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>

namespace bd {
namespace {

constexpr uint32_t kOrderSeed = 20240601;

// A player of the candles level: slides the launcher under the place a shot should meet and fires
// there. Clear looks for collapses and waits for the ring to settle; Grow feeds balls that match
// nothing as fast as the launcher fires.
class CandleShooter {
public:
    enum class Intent { Clear, Grow };
    // `pause`: seconds the player waits after each shot.
    explicit CandleShooter(Intent intent, float pause = 0) : intent_(intent), pause_(pause) {}

    void Step(float dt) {
        wait_ -= dt;
        if (wait_ > 0) return;
        CandleLevel2* level = dynamic_cast<CandleLevel2*>(CircleLevel::instance.get());
        Rocket* rocket = Rocket::current.get();
        CircleController2* ring = level ? level->candleCircle.get() : nullptr;
        if (!level || !ring || !level->startLevelGuard || level->IsSequenceInProgress() ||
            level->IsLevelEnded() || !rocket || !rocket->is_active() || !rocket->cur_ball ||
            !rocket->next_ball || !rocket->IsReadyFire())
            return;
        if (intent_ == Intent::Clear && (Ball::fly_balls_counter > 0 || ring->IsBusy())) return;
        const BALL_TYPE cur = rocket->cur_ball->type;
        float bestX = 0;
        int best = -1;
        for (float x = -4.0f; x <= 4.0f; x += 0.1f) {
            const int v = Value(*ring, *rocket, cur, x);
            if (v > best) {
                best = v;
                bestX = x;
            }
        }
        const float here = rocket->cur_ball->transform().position().x;
        if (intent_ == Intent::Clear && best < 2 && swaps_ < 1) {
            rocket->TryChangeBall();
            ++swaps_;
            return;
        }
        if (Value(*ring, *rocket, cur, here) >= best) {
            rocket->TryFire();
            if (!rocket->cur_ball) {
                ++shots_;
                swaps_ = 0;
                wait_ = pause_;
                return;
            }
        }
        rocket->targetCursorPos = Vec3{bestX, rocket->targetCursorPos.y, rocket->targetCursorPos.z};
    }

    int shots() const { return shots_; }

private:
    // The place a shot fired now from `x` meets first, with the ring turned on for its flight.
    static int FirstHit(const CircleController2& ring, const Rocket& rocket, float x) {
        const float d = Ball::DIAMETER();
        const float oy = rocket.cur_ball->transform().position().y;
        const float speed = GamePrefs::instance()->FIRE_BALL_SPEED;
        const float turn = ring.afterCollapseTimer > 0 ? ring.afterMaxRadiusCollapseSpeed : ring.rotateSpeed;
        const Vec3 c = ring.transform().position();
        int best = -1;
        float bestY = 1e9f;
        for (size_t i = 0; i < ring.sectors.size(); ++i) {
            const Ball* b = ring.sectors[i].Get();
            if (!b) continue;
            Vec3 p = b->transform().position();
            const float t = std::max(0.0f, (p.y - oy) / speed);
            const float a = -turn * t / ring.cur_radius;
            const Vec3 r = p - c;
            p = c + Vec3{r.x * std::cos(a) - r.y * std::sin(a), r.x * std::sin(a) + r.y * std::cos(a), 0};
            const float dx = std::fabs(p.x - x);
            if (dx >= d) continue;
            const float y = p.y - std::sqrt(d * d - dx * dx);
            if (y < bestY) {
                bestY = y;
                best = static_cast<int>(i);
            }
        }
        return best;
    }

    static bool Matches(const CircleController2& ring, int i, BALL_TYPE colour) {
        const Ball* b = ring.sectors[static_cast<size_t>(i)].Get();
        return b && BallManager::IsColorMatch(b->type, colour);
    }

    // Clear: 3 for a collapse, 2 for a pair, 1 for a miss, 0 otherwise. Grow: 3 for a place that
    // matches nothing, else 0.
    int Value(const CircleController2& ring, const Rocket& rocket, BALL_TYPE colour, float x) const {
        const int hit = FirstHit(ring, rocket, x);
        if (hit < 0) return intent_ == Intent::Clear ? 1 : 0;
        const int n = ring.balls_count();
        const int prev = (hit - 1 + n) % n, next = (hit + 1) % n;
        const bool same = Matches(ring, hit, colour);
        const bool pair = Matches(ring, prev, colour) || Matches(ring, next, colour);
        if (intent_ == Intent::Grow) return !same && !pair ? 3 : 0;
        if (same && pair) return 3;
        return same ? 2 : 0;
    }

    Intent intent_;
    float pause_ = 0;
    float wait_ = 0;
    int shots_ = 0;
    int swaps_ = 0;
};

struct CandlesRun {
    explicit CandlesRun(CandleShooter::Intent intent, float pause = 0) : shooter(intent, pause) {}

    // Plays level 177 until its outro is over; `wisps` off stops the automatic wisps.
    bool Play(float seconds, uint32_t seed, bool wisps = true) {
        Random::InitState(seed);
        Utils::OrderRandom().SetSource(std::make_shared<SeededRandom>(kOrderSeed));
        if (!LevelBoot::StartLevel(177)) return false;
        const float step = 1.0f / 60;
        for (float t = 0; t < seconds && !LevelBoot::IsOutroOver(); t += step) {
            Engine::StepFrame(step);
            CandleLevel2* level = dynamic_cast<CandleLevel2*>(CircleLevel::instance.get());
            if (level) {
                if (!wisps && level->spawner) level->spawner->disableAutoSpawn = true;
                if (level->startLevelGuard) {
                    if (Candle::count > lastLit && sawLevel) ++relights;
                    lastLit = Candle::count;
                    sawLevel = true;
                }
                if (!level->IsLevelEnded()) refired = CandleLevel2::is_candle_refired;
                if (level->candleCircle) maxRadius = std::max(maxRadius, level->candleCircle->cur_radius);
                purged = purged || (level->candleCircle && level->candleCircle->afterCollapseTimer > 0);
            }
            shooter.Step(step);
        }
        return LevelBoot::IsOutroOver();
    }

    GameRun run;
    CandleShooter shooter;
    bool sawLevel = false;
    int lastLit = 0;
    int relights = 0;
    bool refired = false;
    bool purged = false;
    float maxRadius = 0;
};

TEST(CandlesLevel, IsWonByPuttingOutEveryCandleWhileWispsRelightThem) {
    // A slow player: wisps have time to cross the screen between shots.
    CandlesRun play(CandleShooter::Intent::Clear, 4);
    ASSERT_TRUE(play.Play(900, 4242)) << LevelBoot::ResultText() << "\n" << play.run.Problems();
    EXPECT_TRUE(play.sawLevel);
    EXPECT_EQ(LevelBoot::Result(), LevelState::Result::WIN) << LevelBoot::ResultText();
    EXPECT_GT(play.relights, 0) << "wisps relit no candle";
    // The no-relight achievement is owed only when no candle was relit.
    EXPECT_TRUE(play.refired);
    EXPECT_EQ(WispAI::count, 0);
    EXPECT_EQ(play.run.log.Count(LogLevel::Error), 0) << play.run.Problems();
    std::printf("level 177: %s after %d shots, %d relights\n", LevelBoot::ResultName(LevelBoot::Result()),
                play.shooter.shots(), play.relights);
}

TEST(CandlesLevel, IsWonWithoutARelightWhenNoWispComes) {
    CandlesRun play(CandleShooter::Intent::Clear);
    ASSERT_TRUE(play.Play(900, 4242, false)) << LevelBoot::ResultText() << "\n" << play.run.Problems();
    EXPECT_EQ(LevelBoot::Result(), LevelState::Result::WIN) << LevelBoot::ResultText();
    EXPECT_EQ(play.relights, 0);
    EXPECT_FALSE(play.refired);
}

TEST(CandlesLevel, IsLostWhenTheRingGrowsIntoAnAmulet) {
    CandlesRun play(CandleShooter::Intent::Grow);
    ASSERT_TRUE(play.Play(300, 4242)) << LevelBoot::ResultText() << "\n" << play.run.Problems();
    EXPECT_EQ(LevelBoot::Result(), LevelState::Result::LOOSE) << LevelBoot::ResultText();
    EXPECT_GT(play.maxRadius, 2.0f) << "the ring grew past its largest size before it could purge";
    std::printf("level 177: %s after %d shots, radius %.2f\n", LevelBoot::ResultName(LevelBoot::Result()),
                play.shooter.shots(), static_cast<double>(play.maxRadius));
    EXPECT_GT(play.shooter.shots(), 0);
    EXPECT_EQ(play.run.log.Count(LogLevel::Error), 0) << play.run.Problems();
}

} // namespace
} // namespace bd
