// The window plays on after a level: the next level after a win, the same again after a loss.
#include "content/levels/LevelBoot.h"
#include "engine/core/Engine.h"
#include "level/KobkobLevel.h"
#include "road/TrainManager.h"
#include "tests/support/HeadlessGame.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

using Result = LevelState::Result;

// Frames until `done` holds (checked after each) or `frames` ran.
template <class F> bool RunUntil(F done, int frames) {
    for (int i = 0; i < frames; ++i) {
        Engine::StepFrame();
        if (done()) return true;
    }
    return false;
}

TEST(PlayOn, AWinLeadsToTheNextLevelAndAnythingElseToTheSameAgain) {
    struct Case {
        int level;
        Result result;
        int next;
    };
    for (const Case& c : {Case{1, Result::WIN, 2}, Case{1, Result::LOOSE, 1}, Case{91, Result::WIN, 92},
                          Case{101, Result::WIN, 101}, Case{7, Result::NONE, 7}})
        EXPECT_EQ(LevelBoot::NextLevelAfter(c.level, c.result), c.next) << c.level;
}

TEST(PlayOn, ALostLevelStartsAgainOnceItsOutroIsOver) {
    test::HeadlessGame game;
    LevelBoot::SetPlayOn(true);
    ASSERT_TRUE(LevelBoot::StartLevel(2));
    ASSERT_TRUE(RunUntil([&] { return game.log.Contains(LogLevel::Info, "level 2: LOOSE"); }, 36000));
    // The level's scene is built again and its chain rolls in anew.
    ASSERT_TRUE(RunUntil(
        [] {
            return KobkobLevel::IsPlaying() && TrainManager::instance &&
                   !TrainManager::instance->trains.empty();
        },
        3600));
    EXPECT_EQ(LevelBoot::ResultText(), "level 2: NONE");
    EXPECT_FALSE(LevelBoot::IsOutroOver());
    EXPECT_EQ(game.log.Count(LogLevel::Error), 0) << game.log.Problems();
    LevelBoot::SetPlayOn(false);
}

} // namespace
} // namespace bd
