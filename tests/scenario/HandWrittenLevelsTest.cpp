// The hand-written levels, each started as `beadline --headless --level N` starts it and played
// by the scripted player from the first frame to the end of the outro: every one is won.
#include "content/levels/LevelBoot.h"
#include "engine/core/Engine.h"
#include "engine/random/Random.h"
#include "foundation/Utils.h"
#include "level/KobkobLevel.h"
#include "level/PlayStats.h"
#include "tests/scenario/GameRun.h"
#include "tests/support/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace bd {
namespace {

// The chains' colours come from the engine's random numbers and the launcher's colour order from
// the shuffle generator; both are seeded afresh for every level, whatever ran before.
constexpr uint32_t kSeed = 12345;
constexpr uint32_t kOrderSeed = 20240601;
// Ten minutes of play at most.
constexpr int kMaxFrames = 36000;
constexpr float kFrame = 1.0f / 60;

class HandWrittenLevel : public ::testing::TestWithParam<int> {};

TEST_P(HandWrittenLevel, IsWonByTheScriptedPlayer) {
    const int n = GetParam();
    GameRun run;
    Random::InitState(kSeed);
    Utils::OrderRandom().SetSource(std::make_shared<SeededRandom>(kOrderSeed));
    ASSERT_TRUE(LevelBoot::StartLevel(n)) << run.Problems();
    ScriptedPlayer player;
    int frames = 0;
    for (; frames < kMaxFrames && !LevelBoot::IsOutroOver(); ++frames) {
        Engine::StepFrame(kFrame);
        player.Step();
    }
    const float playTime = PlayStats::instance ? PlayStats::instance->playTime : 0;
    const KobkobLevel* level = KobkobLevel::instance.get();
    const int killed = level ? level->killed_train_balls_on_level : -1;
    const int total = level ? level->train_balls_on_level : -1;
    EXPECT_TRUE(LevelBoot::IsOutroOver());
    EXPECT_EQ(LevelBoot::Result(), LevelState::Result::WIN)
        << LevelBoot::ResultText() << " after " << player.shots << " shots";
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
    RecordProperty("shots", player.shots);
    RecordProperty("playSeconds", std::to_string(playTime));
    std::printf(
        "level %d: %s, %d shots (%d collapsing, %d swaps), %.1f s of play, %d frames, %d of %d balls\n", n,
        LevelBoot::ResultName(LevelBoot::Result()), player.shots, player.collapseShots, player.swaps,
        static_cast<double>(playTime), frames, killed, total);
}

INSTANTIATE_TEST_SUITE_P(, HandWrittenLevel, ::testing::Values(1, 2, 3, 4, 7, 10, 14, 20, 30, 45, 60, 75),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

} // namespace
} // namespace bd
