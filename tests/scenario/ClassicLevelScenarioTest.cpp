// Whole classic levels played headless with scripted shots: won by clearing the chain, lost when
// it reaches the hole.
#include "content/levels/ClassicLevelScene.h"
#include "content/levels/LevelBoot.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "foundation/GamePrefs.h"
#include "level/KobkobLevel.h"
#include "level/PlayStats.h"
#include "level/RocketControl.h"
#include "level/SlideRocket.h"
#include "road/Ball.h"
#include "road/Railroad.h"
#include "road/Train.h"
#include "road/TrainManager.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace bd {
namespace {

constexpr BALL_TYPE R = BALL_TYPE::COLOR3_RED;
constexpr BALL_TYPE G = BALL_TYPE::COLOR2_GREEN;
constexpr BALL_TYPE B = BALL_TYPE::COLOR1_BLUE;

// Level 1's road with a short chain of colour pairs: one matching shot clears a pair.
ClassicLevelSetup PairsLevel() {
    ClassicLevelSetup setup = ClassicLevelScene::Level1();
    setup.fixedBalls = {R, R, G, G, B, B, R, R, G, G, B, B};
    return setup;
}

std::vector<Ball*> ChainBalls() {
    std::vector<Ball*> out;
    if (!TrainManager::instance) return out;
    for (const Train* train : TrainManager::instance->trains)
        for (Ball* b : train->GetWagonBalls())
            out.push_back(b);
    return out;
}

// The player's shots, scripted: each waits until the launcher holds both balls and may fire,
// picks a chain ball it can reach straight up, leads it by its motion and fires.
class Shooter {
public:
    explicit Shooter(SlideRocket& r) : rocket(r) {}

    // `matching`: a ball of the current colour beside another of that colour (swapping first
    // when only the next ball has one); otherwise a ball the current colour matches on neither
    // side. False when no shot could be made.
    bool Shoot(bool matching) {
        // The launcher may change its pair while it aims (a swap, a refill): then it aims again.
        for (int attempt = 0; attempt < 20; ++attempt) {
            Ball* target = nullptr;
            // Until the launcher is ready and the chain has rolled into its reach.
            auto found = [&] {
                if (!Ready()) return false;
                const BALL_TYPE cur = rocket.cur_ball->type, next = rocket.next_ball->type;
                target = Pick(matching, cur);
                if (!target && matching && Pick(true, next)) {
                    rocket.TryChangeBall();
                    return false; // picked again with the swapped pair
                }
                // No pair in reach: a single of the colour becomes one.
                if (!target && matching) target = PickSingle(cur);
                return target != nullptr;
            };
            if (!found() && !GameRun::RunUntil(found, 20)) return false;
            const BALL_TYPE colour = rocket.cur_ball->type;
            Ref<Ball> ref = target;
            Ref<Ball> partner = matching ? Partner(target) : nullptr;
            bool fired = false;
            for (int frame = 0; frame < 600 && ref && rocket.cur_ball && rocket.cur_ball->type == colour;
                 ++frame) {
                const float aim = AimX(ref.get(), partner.get());
                rocket.targetCursorPos.x = aim;
                if (std::fabs(rocket.transform().position().x - aim) < 0.03f && rocket.IsReadyFire() &&
                    Steady(ref.get())) {
                    rocket.TryFire();
                    fired = true;
                    break;
                }
                GameRun::Run(1.0f / 60);
            }
            if (!fired) continue;
            ++shots;
            // The flight, the insertion and the collapse.
            GameRun::RunUntil([] { return Ball::fly_balls_counter == 0; }, 5);
            GameRun::Run(0.6f);
            return true;
        }
        return false;
    }

    int shots = 0;

private:
    bool Ready() const {
        const KobkobLevel* level = KobkobLevel::instance.get();
        return KobkobLevel::IsPlaying() && !level->IsSequenceInProgress() && !rocket.disabled &&
               rocket.cur_ball && rocket.next_ball && rocket.IsReadyFire();
    }

    Ball* Pick(bool matching, BALL_TYPE colour) const {
        const std::vector<Ball*> balls = ChainBalls();
        for (size_t i = 0; i < balls.size(); ++i) {
            Ball* b = balls[i];
            if (!rocket.CheckBallCollision(Vec3::Zero(), b, true)) continue;
            const bool before = i > 0 && balls[i - 1]->type == colour;
            const bool after = i + 1 < balls.size() && balls[i + 1]->type == colour;
            if (matching ? (b->type == colour && (before || after))
                         : (b->type != colour && !before && !after))
                return b;
        }
        return nullptr;
    }

    // The ball's train neither speeds up nor brakes, so the lead holds.
    static bool Steady(const Ball* ball) {
        const Train* train =
            TrainManager::instance ? TrainManager::instance->FindTrain(ball->parent_id) : nullptr;
        return train && train->engine.cur_speed == train->engine.to_speed;
    }

    // The other ball of the pair `ball` is in, if any.
    static Ball* Partner(Ball* ball) {
        const std::vector<Ball*> balls = ChainBalls();
        for (size_t i = 0; i < balls.size(); ++i) {
            if (balls[i] != ball) continue;
            if (i > 0 && balls[i - 1]->type == ball->type) return balls[i - 1];
            if (i + 1 < balls.size() && balls[i + 1]->type == ball->type) return balls[i + 1];
        }
        return nullptr;
    }

    // Where the ball (or the middle of its pair) will be when a shot fired now reaches it: the
    // train rolls on at its speed while the ball flies.
    float AimX(Ball* ball, Ball* partner) const {
        Vec3 at = ball->transform().position();
        if (partner) at = (at + partner->transform().position()) * 0.5f;
        const Train* train =
            TrainManager::instance ? TrainManager::instance->FindTrain(ball->parent_id) : nullptr;
        const Railroad* road = train ? train->GetRoad() : nullptr;
        if (!road) return at.x;
        const float flight = std::max(0.0f, at.y - Ball::DIAMETER() - rocket.transform().position().y) /
                             GamePrefs::instance()->FIRE_BALL_SPEED;
        float d = 0;
        road->FindClosestDistance(at, 0.02f, d);
        return road->GetPositionOnRoad(d + train->engine.cur_speed * flight).x;
    }

    Ball* PickSingle(BALL_TYPE colour) const {
        for (Ball* b : ChainBalls())
            if (b->type == colour && rocket.CheckBallCollision(Vec3::Zero(), b, true)) return b;
        return nullptr;
    }

    SlideRocket& rocket;
};

class ClassicLevelScenario : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<RecordingInputBackend>();
        input = backend.get();
        Input::SetBackend(std::move(backend));
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        level = run.LoadLevel(PairsLevel());
        ASSERT_NE(level, nullptr);
        // The intro: the level number, the road glow, then play.
        ASSERT_TRUE(GameRun::RunUntil(
            [this] {
                return level->startLevelGuard && !level->IsSequenceInProgress() && !ChainBalls().empty();
            },
            20));
        rocket = World::FindObjectOfType<SlideRocket>();
        ASSERT_NE(rocket, nullptr);
    }

    void TearDown() override { Input::SetBackend(nullptr); }

    // The window pixel (origin top-left) over a world point.
    static Vec2 WindowOf(Vec3 world) {
        const Vec3 s = Camera::main()->WorldToScreenPoint(world);
        return Vec2{s.x, static_cast<float>(Screen::height) - s.y};
    }

    GameRun run;
    RecordingInputBackend* input = nullptr;
    KobkobLevel* level = nullptr;
    SlideRocket* rocket = nullptr;
};

TEST_F(ClassicLevelScenario, MouseDragMovesTheLauncherAndAClickFires) {
    const Vec3 start = rocket->transform().position();
    input->MouseMove(WindowOf(start));
    input->MouseDown(WindowOf(start));
    GameRun::Run(1.0f / 60);
    for (int i = 1; i <= 20; ++i) {
        input->MouseMove(WindowOf(start + Vec3{-0.1f * static_cast<float>(i), 0, 0}));
        GameRun::Run(1.0f / 60);
    }
    input->MouseUp(WindowOf(start + Vec3{-2, 0, 0}));
    GameRun::Run(0.5f);
    EXPECT_NEAR(rocket->transform().position().x, start.x - 2, 1e-3);

    ASSERT_TRUE(GameRun::RunUntil([&] { return rocket->cur_ball && rocket->IsReadyFire(); }, 5));
    const Vec2 tap = WindowOf(Vec3{start.x - 2, 0, 0});
    input->MouseMove(tap);
    input->MouseDown(tap);
    GameRun::Run(1.0f / 60);
    input->MouseUp(tap);
    GameRun::Run(1.0f / 60);
    ASSERT_TRUE(PlayStats::instance);
    EXPECT_EQ(PlayStats::instance->shotCount, 1);
    EXPECT_EQ(Ball::fly_balls_counter, 1);
}

TEST_F(ClassicLevelScenario, ClearingTheChainWinsAndDropsCoinsAlongTheRoad) {
    EXPECT_EQ(level->train_balls_on_level, 12);
    Shooter shooter(*rocket);
    Ref<KobkobLevel> ref = level;
    while (ref && !level->IsLevelEnded() && shooter.shots < 20)
        ASSERT_TRUE(shooter.Shoot(true)) << "shot " << shooter.shots;
    ASSERT_TRUE(level->IsLevelWin());
    EXPECT_EQ(level->killed_train_balls_on_level, 12);
    EXPECT_FLOAT_EQ(level->progress_k1(), 1);
    EXPECT_LE(shooter.shots, 8);
    ASSERT_TRUE(PlayStats::instance);
    EXPECT_EQ(PlayStats::instance->shotCount, shooter.shots);
    EXPECT_GT(PlayStats::instance->playTime, 0);
    EXPECT_LT(PlayStats::instance->CalcTimeBonus(), GamePrefs::instance()->TIME_BONUS_MAX);

    // The coin run goes from the hole back to where the chain's front last was.
    const Railroad& road = *TrainManager::instance->roads.front();
    const float coinRun = road.length - road.last_near_hole_position;
    ASSERT_TRUE(GameRun::RunUntil([&] { return level->IsReadyToClose(); }, coinRun / 1.0f + 30)) << coinRun;
    GameRun::Run(1.0f / 60); // the starter reports in the next frame
    EXPECT_NEAR(level->cur_coins_counter, coinRun, 1.5f);
    EXPECT_GT(level->level_state.crystals, 0);
    EXPECT_EQ(level->level_state.moneys > 0, true);
    EXPECT_LE(level->level_state.crystals, level->cur_coins_counter);
    // Stars come from the duel; a level without one earns none.
    EXPECT_EQ(level->level_state.result_stars, 0);
    EXPECT_TRUE(LevelBoot::IsOutroOver());
    EXPECT_EQ(LevelBoot::Result(), LevelState::Result::WIN);
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

TEST_F(ClassicLevelScenario, ChainAtTheHoleLosesAfterAPartlyClearedChain) {
    Shooter shooter(*rocket);
    ASSERT_TRUE(shooter.Shoot(true));
    EXPECT_EQ(level->killed_train_balls_on_level, 2);
    EXPECT_NEAR(level->progress_k1(), 2.0f / 12, 1e-6);
    ASSERT_TRUE(shooter.Shoot(false));
    EXPECT_EQ(level->killed_train_balls_on_level, 2);

    ASSERT_TRUE(GameRun::RunUntil([&] { return level->IsLevelEnded(); }, 120));
    EXPECT_TRUE(level->IsLevelLoose());
    // The outro rolls the chain out into the hole, then the level closes.
    ASSERT_TRUE(GameRun::RunUntil([&] { return level->IsReadyToClose(); }, 60));
    GameRun::Run(1.0f / 60); // the starter reports in the next frame
    EXPECT_TRUE(TrainManager::instance->trains.empty());
    EXPECT_NEAR(level->progress_k1(), 2.0f / 12, 1e-6);
    EXPECT_EQ(level->level_state.moneys, 0);
    EXPECT_EQ(level->cur_coins_counter, 0);
    EXPECT_EQ(LevelBoot::ResultText(), "level 1: LOOSE");
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

} // namespace
} // namespace bd
