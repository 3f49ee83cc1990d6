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
#include "level/SlideRocket.h"
#include "road/Ball.h"
#include "road/Railroad.h"
#include "road/Train.h"
#include "road/TrainManager.h"
#include "tests/scenario/GameRun.h"
#include "tests/support/ScriptedPlayer.h"

#include <gtest/gtest.h>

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

// Frames with the player playing until it has fired once, then until the shot has gone in and
// what it set off has collapsed. False when it fired nothing in `seconds`.
bool PlayShot(ScriptedPlayer& player, float seconds = 20) {
    const int before = player.shots;
    if (!GameRun::RunUntil([&] { return player.Step() && player.shots > before; }, seconds)) return false;
    GameRun::RunUntil([] { return Ball::fly_balls_counter == 0; }, 5);
    GameRun::Run(0.6f);
    return true;
}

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

TEST_F(ClassicLevelScenario, AClickInsideOneFrameFires) {
    ASSERT_TRUE(GameRun::RunUntil([&] { return rocket->cur_ball && rocket->IsReadyFire(); }, 5));
    const Vec2 tap = WindowOf(Vec3{rocket->transform().position().x, 0, 0});
    input->MouseMove(tap);
    input->MouseDown(tap);
    input->MouseUp(tap);
    GameRun::Run(1.0f / 60);
    GameRun::Run(1.0f / 60);
    ASSERT_TRUE(PlayStats::instance);
    EXPECT_EQ(PlayStats::instance->shotCount, 1);
    EXPECT_EQ(Ball::fly_balls_counter, 1);
}

TEST_F(ClassicLevelScenario, ClearingTheChainWinsAndDropsCoinsAlongTheRoad) {
    EXPECT_EQ(level->train_balls_on_level, 12);
    ScriptedPlayer player;
    Ref<KobkobLevel> ref = level;
    while (ref && !level->IsLevelEnded() && player.shots < 20)
        ASSERT_TRUE(PlayShot(player)) << "shot " << player.shots;
    ASSERT_TRUE(level->IsLevelWin());
    // Coins of chain reactions come before the win's coin run.
    const int chainCoins = level->cur_coins_counter;
    EXPECT_EQ(level->killed_train_balls_on_level, 12);
    EXPECT_FLOAT_EQ(level->progress_k1(), 1);
    EXPECT_LE(player.shots, 8);
    ASSERT_TRUE(PlayStats::instance);
    EXPECT_EQ(PlayStats::instance->shotCount, player.shots);
    EXPECT_GT(PlayStats::instance->playTime, 0);
    EXPECT_LT(PlayStats::instance->CalcTimeBonus(), GamePrefs::instance()->TIME_BONUS_MAX);

    // The coin run goes from the hole back to where the chain's front last was.
    const Railroad& road = *TrainManager::instance->roads.front();
    const float coinRun = road.length - road.last_near_hole_position;
    ASSERT_TRUE(GameRun::RunUntil([&] { return GameRun::LevelOver(*level); }, coinRun / 1.0f + 30))
        << coinRun;
    GameRun::Run(1.0f / 60); // the starter reports in the next frame
    EXPECT_NEAR(level->cur_coins_counter - chainCoins, coinRun, 1.5f);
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
    ScriptedPlayer player;
    ASSERT_TRUE(PlayShot(player));
    EXPECT_EQ(level->killed_train_balls_on_level, 2);
    EXPECT_NEAR(level->progress_k1(), 2.0f / 12, 1e-6);
    player.intent = ScriptedPlayer::Intent::Miss;
    ASSERT_TRUE(PlayShot(player));
    EXPECT_EQ(level->killed_train_balls_on_level, 2);

    ASSERT_TRUE(GameRun::RunUntil([&] { return level->IsLevelEnded(); }, 120));
    EXPECT_TRUE(level->IsLevelLoose());
    // The outro rolls the chain out into the hole, then the level closes.
    ASSERT_TRUE(GameRun::RunUntil([&] { return GameRun::LevelOver(*level); }, 60));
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
