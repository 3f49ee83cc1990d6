// Level 152, the roulette level, started as `beadline --headless --level 152` starts it and played
// with scripted shots to its end: won by clearing every ring, lost by growing a ring into an amulet.
#include "content/levels/LevelBoot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "foundation/GamePrefs.h"
#include "foundation/Utils.h"
#include "level/Rocket.h"
#include "level/RocketManager.h"
#include "level/special/CircleController.h"
#include "level/special/CircleLevel.h"
#include "level/special/CircleSensor.h"
#include "road/Ball.h"
#include "road/BallManager.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace bd {
namespace {

constexpr uint32_t kSeed = 4242;
constexpr uint32_t kOrderSeed = 20240601;

// A player of the roulette level. It slides the launcher under the place a shot should meet and
// fires once the launcher is there; it reads the rings only to choose.
class RingShooter {
public:
    enum class Intent { Clear, Grow };
    explicit RingShooter(Intent intent) : intent_(intent) {}

    // One step, after a frame; true when it fired.
    bool Step() {
        CircleLevel* level = CircleLevel::instance.get();
        Rocket* rocket = Rocket::current.get();
        if (!level || !level->startLevelGuard || level->IsSequenceInProgress() || level->IsLevelEnded() ||
            !rocket || !rocket->is_active() || !rocket->cur_ball || !rocket->next_ball ||
            !rocket->IsReadyFire())
            return false;
        if (Ball::fly_balls_counter > 0 || level->IsBallsBusy()) return false;
        const BALL_TYPE cur = rocket->cur_ball->type;
        const BALL_TYPE next = rocket->next_ball->type;
        const float here = rocket->cur_ball->transform().position().x;
        const auto [bestX, bestValue] = Best(*level, *rocket, cur);
        const int nextValue = std::get<1>(Best(*level, *rocket, next));
        // The next ball does better: swap first.
        if (intent_ == Intent::Clear && nextValue > bestValue && swapsInRow_ < 2) {
            rocket->TryChangeBall();
            ++swapsInRow_;
            return false;
        }
        if (Value(*level, *rocket, cur, here) >= bestValue) {
            rocket->TryFire();
            if (!rocket->cur_ball) {
                ++shots_;
                swapsInRow_ = 0;
                return true;
            }
        }
        rocket->targetCursorPos = Vec3{bestX, rocket->targetCursorPos.y, rocket->targetCursorPos.z};
        return false;
    }

    int shots() const { return shots_; }

private:
    struct Hit {
        CircleController* ring = nullptr;
        int sector = -1;
    };

    // The ring ball a shot fired now from `x` meets first, with the rings turned on for its flight.
    static Hit FirstHit(const CircleLevel& level, const Rocket& rocket, float x) {
        const float d = Ball::DIAMETER();
        const float oy = rocket.cur_ball->transform().position().y;
        const float speed = GamePrefs::instance()->FIRE_BALL_SPEED;
        Hit best;
        float bestY = 1e9f;
        for (CircleController* ring : level.Circles()) {
            const Vec3 c = ring->transform().position();
            for (size_t i = 0; i < ring->sectors.size(); ++i) {
                const Ball* b = ring->sectors[i].Get();
                if (!b) continue;
                Vec3 p = b->transform().position();
                const float t = std::max(0.0f, (p.y - oy) / speed);
                if (!ring->Stop && ring->cur_radius > 0) {
                    const float a = -ring->rotateSpeed * t / ring->cur_radius;
                    const Vec3 r = p - c;
                    p = c +
                        Vec3{r.x * std::cos(a) - r.y * std::sin(a), r.x * std::sin(a) + r.y * std::cos(a), 0};
                }
                const float dx = std::fabs(p.x - x);
                if (dx >= d) continue;
                const float y = p.y - std::sqrt(d * d - dx * dx);
                if (y < bestY) {
                    bestY = y;
                    best = Hit{ring, static_cast<int>(i)};
                }
            }
        }
        return best;
    }

    bool Matches(CircleController& ring, int i, BALL_TYPE colour) const {
        const Ball* b = ring.sectors[static_cast<size_t>(i)].Get();
        return b && BallManager::IsColorMatch(b->type, colour);
    }

    // Clear: 3 for a collapse, 2 for a pair, 1 for a shot that meets nothing, 0 for a plain insertion.
    // Grow: 3 for an insertion that matches nothing into the ring nearest its amulet, 1 for a pass.
    int Value(const CircleLevel& level, const Rocket& rocket, BALL_TYPE colour, float x) const {
        const Hit hit = FirstHit(level, rocket, x);
        if (!hit.ring) return 1;
        CircleController& ring = *hit.ring;
        const int n = ring.balls_count();
        const int prev = (hit.sector - 1 + n) % n, next = (hit.sector + 1) % n;
        const bool same = Matches(ring, hit.sector, colour);
        const bool pair = Matches(ring, prev, colour) || Matches(ring, next, colour);
        if (intent_ == Intent::Grow) return !same && !pair && &ring == level.Circles().back() ? 3 : 0;
        if (same && pair) return 3;
        return same ? 2 : 0;
    }

    std::tuple<float, int> Best(const CircleLevel& level, const Rocket& rocket, BALL_TYPE colour) const {
        float bestX = 0;
        int bestValue = -1;
        for (float x = -6.0f; x <= 6.0f; x += 0.1f) {
            const int v = Value(level, rocket, colour, x);
            if (v > bestValue) {
                bestValue = v;
                bestX = x;
            }
        }
        return {bestX, bestValue};
    }

    Intent intent_;
    int shots_ = 0;
    int swapsInRow_ = 0;
};

// Plays level 152 with frames of `step` seconds until the outro is over.
struct RouletteRun {
    explicit RouletteRun(RingShooter::Intent intent) : shooter(intent) {}

    bool Play(float step, float seconds) {
        Random::InitState(kSeed);
        Utils::OrderRandom().SetSource(std::make_shared<SeededRandom>(kOrderSeed));
        if (!LevelBoot::StartLevel(152)) return false;
        for (float t = 0; t < seconds && !LevelBoot::IsOutroOver(); t += step) {
            Engine::StepFrame(step);
            if (CircleLevel* level = CircleLevel::instance.get()) {
                sawLevel = true;
                if (level->IsLevelLoose() && !rayReached) rayReached = !LauncherShown();
            }
            shooter.Step();
            if (const CircleLevel* level = CircleLevel::instance.get()) placesLeft = PlacesLeft(*level);
        }
        return LevelBoot::IsOutroOver();
    }

    static std::vector<int> PlacesLeft(const CircleLevel& level) {
        std::vector<int> out;
        for (const CircleController* ring : level.Circles())
            out.push_back(ring->balls_count());
        return out;
    }

    static bool LauncherShown() {
        const RocketManager* manager =
            CircleLevel::instance ? CircleLevel::instance->rocketManager.get() : nullptr;
        const Rocket* player = manager ? manager->GetRocket(true) : nullptr;
        return player && player->gameObject()->activeSelf();
    }

    GameRun run;
    RingShooter shooter;
    bool sawLevel = false;
    bool rayReached = false;
    // Places of each ring in the last frame the level ran.
    std::vector<int> placesLeft;
};

class RouletteLevel : public ::testing::TestWithParam<float> {};

TEST_P(RouletteLevel, IsWonByClearingEveryRing) {
    RouletteRun play(RingShooter::Intent::Clear);
    ASSERT_TRUE(play.Play(GetParam(), 900)) << LevelBoot::ResultText() << "\n" << play.run.Problems();
    EXPECT_TRUE(play.sawLevel);
    EXPECT_EQ(LevelBoot::Result(), LevelState::Result::WIN)
        << LevelBoot::ResultText() << " after " << play.shooter.shots() << " shots";
    EXPECT_TRUE(World::FindObjectsOfType<CircleSensor>().empty()) << "every amulet dies at a win";
    EXPECT_EQ(play.run.log.Count(LogLevel::Error), 0) << play.run.Problems();
    std::printf("level 152 at %.3f s frames: %s after %d shots\n", static_cast<double>(GetParam()),
                LevelBoot::ResultName(LevelBoot::Result()), play.shooter.shots());
}

TEST_P(RouletteLevel, IsLostWhenARingGrowsIntoAnAmulet) {
    RouletteRun play(RingShooter::Intent::Grow);
    ASSERT_TRUE(play.Play(GetParam(), 300)) << LevelBoot::ResultText() << "\n" << play.run.Problems();
    EXPECT_EQ(LevelBoot::Result(), LevelState::Result::LOOSE) << LevelBoot::ResultText();
    // The kill ray reached the launcher, which was hidden where it exploded.
    EXPECT_TRUE(play.rayReached);
    // The grown ring went without a reward; the others froze with their places.
    ASSERT_EQ(play.placesLeft.size(), 3u);
    EXPECT_EQ(play.placesLeft[2], 0);
    EXPECT_GT(play.placesLeft[0], 0);
    EXPECT_GT(play.placesLeft[1], 0);
    EXPECT_GT(play.shooter.shots(), 0);
    EXPECT_EQ(play.run.log.Count(LogLevel::Error), 0) << play.run.Problems();
}

INSTANTIATE_TEST_SUITE_P(, RouletteLevel, ::testing::Values(1.0f / 60, 0.1f),
                         [](const ::testing::TestParamInfo<float>& info) {
                             return info.param > 0.05f ? std::string("TenthSecondFrames")
                                                       : std::string("SixtiethSecondFrames");
                         });

} // namespace
} // namespace bd
