// The hand-written levels, each started as `beadline --headless --level N` starts it and played
// by the scripted player from the first frame to the end of the outro: every one is won.
#include "content/levels/LevelBoot.h"
#include "content/levels/LevelScenes.h"
#include "engine/core/Engine.h"
#include "engine/random/Random.h"
#include "level/PlayStats.h"
#include "tests/scenario/GameRun.h"
#include "tests/scenario/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace bd {
namespace {

// The chains' colours come from the engine's random numbers: one seed for every level.
constexpr uint32_t kSeed = 12345;
// Ten minutes of play at most.
constexpr int kMaxFrames = 36000;
constexpr float kFrame = 1.0f / 60;

class HandWrittenLevel : public ::testing::TestWithParam<int> {};

TEST_P(HandWrittenLevel, IsWonByTheScriptedPlayer) {
    const int n = GetParam();
    if (!LevelScenes::HasLevel(n)) GTEST_SKIP() << "level " << n << " has no scene yet";
    GameRun run;
    Random::InitState(kSeed);
    ASSERT_TRUE(LevelBoot::StartLevel(n)) << run.Problems();
    ScriptedPlayer player;
    int frames = 0;
    for (; frames < kMaxFrames && !LevelBoot::IsOutroOver(); ++frames) {
        Engine::StepFrame(kFrame);
        player.Step();
    }
    const float playTime = PlayStats::instance ? PlayStats::instance->playTime : 0;
    EXPECT_TRUE(LevelBoot::IsOutroOver());
    EXPECT_EQ(LevelBoot::Result(), LevelState::Result::WIN)
        << LevelBoot::ResultText() << " after " << player.shots << " shots";
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
    RecordProperty("shots", player.shots);
    RecordProperty("playSeconds", std::to_string(playTime));
    std::printf("level %d: %s, %d shots (%d collapsing, %d swaps), %.1f s of play, %d frames\n", n,
                LevelBoot::ResultName(LevelBoot::Result()), player.shots, player.collapseShots, player.swaps,
                static_cast<double>(playTime), frames);
}

INSTANTIATE_TEST_SUITE_P(, HandWrittenLevel, ::testing::Values(1, 2, 3, 4, 7, 10, 14, 20, 30, 45, 60, 75),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

} // namespace
} // namespace bd
