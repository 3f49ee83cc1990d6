// The hand-written levels, each started as `beadline --headless --level N` starts it and played
// by the scripted player from the first frame to the end of the outro: every one is won.
#include "content/levels/LevelBoot.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "foundation/Utils.h"
#include "level/KobkobLevel.h"
#include "level/PlayStats.h"
#include "road/NestedCollapseWatcher.h"
#include "tests/scenario/GameRun.h"
#include "tests/support/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// A level is proven winnable by one won play. The first seed is tried first; a play that is lost
// on it (the scripted player's aim is a heuristic) gets two more seeds.
constexpr uint32_t kSeeds[] = {kSeed, 1, 2};

TEST_P(HandWrittenLevel, IsWonByTheScriptedPlayer) {
    const int n = GetParam();
    for (uint32_t seed : kSeeds) {
        GameRun run;
        Random::InitState(seed);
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
        EXPECT_TRUE(LevelBoot::IsOutroOver()) << "seed " << seed;
        EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
        EXPECT_LE(killed, total) << "every chain ball is destroyed once";
        std::printf("level %d, seed %u: %s, %d shots (%d collapsing, %d swaps), %.1f s of play, %d frames, "
                    "%d of %d balls\n",
                    n, seed, LevelBoot::ResultName(LevelBoot::Result()), player.shots, player.collapseShots,
                    player.swaps, static_cast<double>(playTime), frames, killed, total);
        if (LevelBoot::Result() != LevelState::Result::WIN) continue;
        RecordProperty("seed", std::to_string(seed));
        RecordProperty("shots", player.shots);
        RecordProperty("playSeconds", std::to_string(playTime));
        return;
    }
    ADD_FAILURE() << "level " << n << " is lost on every seed";
}

// Coins thrown while level 1 is played as above: every collapse after the first of a player's chain
// reaction throws a coin per ball, up to the level's coin cap, before the win's coin run begins.
struct ChainCoins {
    int chainBalls = 0;
    int coinsAtWin = -1;
    int cap = 0;
};

ChainCoins PlayLevelOne(uint32_t seed) {
    GameRun run;
    Random::InitState(seed);
    Utils::OrderRandom().SetSource(std::make_shared<SeededRandom>(kOrderSeed));
    ChainCoins out;
    EXPECT_TRUE(LevelBoot::StartLevel(1)) << run.Problems();
    ScriptedPlayer player;
    EventSubscription chain;
    for (int frame = 0; frame < kMaxFrames && !LevelBoot::IsOutroOver(); ++frame) {
        Engine::StepFrame(kFrame);
        player.Step();
        NestedCollapseWatcher* watcher = World::FindObjectOfType<NestedCollapseWatcher>();
        if (watcher && !chain.active())
            chain = watcher->OnNextCollapse.Add([&out, watcher](int count, bool is_player, int) {
                if (count >= 2 && is_player)
                    out.chainBalls += static_cast<int>(watcher->lastCollapsePositions.size());
            });
        const KobkobLevel* level = KobkobLevel::instance.get();
        if (level && out.coinsAtWin < 0 && level->IsLevelWin()) {
            out.coinsAtWin = level->cur_coins_counter;
            out.cap = level->maxCoinsOnLevel;
        }
    }
    EXPECT_EQ(LevelBoot::Result(), LevelState::Result::WIN) << "seed " << seed;
    return out;
}

TEST(HandWrittenLevelCoins, AChainReactionPaysItsCoins) {
    bool reacted = false;
    // The first of a few games in which the scripted player sets off a chain reaction.
    for (uint32_t seed = kSeed; seed < kSeed + 8 && !reacted; ++seed) {
        const ChainCoins game = PlayLevelOne(seed);
        EXPECT_GE(game.coinsAtWin, 0) << "seed " << seed;
        if (game.chainBalls == 0) {
            EXPECT_EQ(game.coinsAtWin, 0) << "no chain, no coins before the win; seed " << seed;
            continue;
        }
        reacted = true;
        EXPECT_EQ(game.coinsAtWin, game.cap > 0 ? std::min(game.chainBalls, game.cap) : game.chainBalls)
            << "seed " << seed;
    }
    EXPECT_TRUE(reacted);
}

INSTANTIATE_TEST_SUITE_P(, HandWrittenLevel, ::testing::Values(1, 2, 3, 4, 7, 10, 14, 20, 30, 45, 60, 75),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

} // namespace
} // namespace bd
