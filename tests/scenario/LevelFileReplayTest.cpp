// A level file started from the command line stands in for its own level number: a replay plays
// the file again, another level plays the game's own.
#include "engine/core/World.h"
#include "level/KobkobLevel.h"
#include "road/SplinePath.h"
#include "screens/states/States.h"
#include "tests/duel/DuelSandbox.h"
#include "tests/scenario/GameRun.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace bd {
namespace {

// Frames until a level other than `old` has loaded as level `n`; answers its road count, or -1.
int LoadedRoads(const KobkobLevel* old, int n) {
    const bool loaded = GameRun::RunUntil(
        [old, n] {
            const KobkobLevel* level = KobkobLevel::instance.get();
            return level && level != old && level->level_loaded && level->level_state.level_num == n;
        },
        30);
    return loaded ? static_cast<int>(World::FindObjectsOfType<SplinePath>().size()) : -1;
}

TEST(LevelFileReplay, TheFilePlaysAgainOnAReplayAndNeverForAnotherLevel) {
    struct Case {
        int fileLevel, otherLevel;
    };
    // A scene level's number and a blob level's: the two ways a level is built.
    for (const Case c : {Case{5, 100}, Case{100, 5}}) {
        SCOPED_TRACE(c.fileLevel);
        GameRun run;
        test::TempDir dir;
        const std::filesystem::path file = dir.path / ("Level" + std::to_string(c.fileLevel) + ".xml");
        std::filesystem::copy_file(kDuelSandbox, file);
        std::string error;
        ASSERT_TRUE(LevelBoot::StartLevelFile(file.string(), &error)) << error;
        // The sandbox has two roads; the game's levels 5 and 100 have one.
        ASSERT_EQ(LoadedRoads(nullptr, c.fileLevel), 2) << run.Problems();

        const KobkobLevel* first = KobkobLevel::instance.get();
        States::play_level.RestartLevel();
        EXPECT_EQ(LoadedRoads(first, c.fileLevel), 2) << run.Problems();

        const KobkobLevel* replayed = KobkobLevel::instance.get();
        // As the map starts a level: from the root state.
        States::play_level.need_skip_intro = true;
        States::root.ChangeState(&States::root_state);
        States::play_level.LoadAndPlayLevel(c.otherLevel);
        EXPECT_EQ(LoadedRoads(replayed, c.otherLevel), 1) << run.Problems();
    }
}

} // namespace
} // namespace bd
