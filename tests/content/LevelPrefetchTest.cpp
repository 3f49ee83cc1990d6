// A level loaded behind the loading screen, as `beadline --level N` loads it, finds the art and
// sounds of its build made ahead on worker threads: its load steps make none of their own.
#include "content/levels/LevelBoot.h"
#include "content/levels/LevelScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/resources/Prefetch.h"
#include "engine/scene/SceneManager.h"
#include "foundation/LoadingProgress.h"
#include "level/BaseLevel.h"
#include "level/KobkobLevel.h"
#include "level/LevelBlobLoader.h"
#include "tests/support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace bd {
namespace {

// The first scene level whose scene shows the wide left strip.
int StripLevel() {
    LevelScenes::Register();
    const std::vector<int>& wide = BaseLevel::WideLeftStripScenes();
    for (int n = 1; n <= LevelScenes::kLastSceneLevel; ++n)
        if (std::find(wide.begin(), wide.end(), LevelScenes::SceneIndexOf(n)) != wide.end()) return n;
    return 0;
}

TEST(LevelPrefetch, TheLoadStepsOfALevelOnlyTakeArtMadeAhead) {
    const double savedBudget = SceneManager::StepBudget();
    // One step a frame: the build step runs in a frame of its own.
    SceneManager::StepBudget() = 0;
    // A plain level, one with the left strip, a duel scene level and a blob level.
    for (int n : {1, StripLevel(), 71, 100}) {
        SCOPED_TRACE("level " + std::to_string(n));
        ASSERT_GT(n, 0);
        LevelBlobLoader::ClearLevelBlob();
        test::HeadlessGame game;
        ASSERT_TRUE(LevelBoot::StartLevel(n)) << game.log.Problems();
        std::shared_ptr<AsyncOperation> op;
        int before = 0;
        for (int frame = 0; frame < 600 && !(op && op->isDone); ++frame) {
            Engine::StepFrame(1.0f / 60);
            if (op) continue;
            LoadingProgress* screen = World::FindObjectOfType<LoadingProgress>(true);
            if (screen && screen->async) {
                op = screen->async;
                before = Prefetch::UnprefetchedLoads();
            }
        }
        ASSERT_TRUE(op && op->isDone);
        EXPECT_EQ(Prefetch::UnprefetchedLoads(), before);
        EXPECT_TRUE(KobkobLevel::instance);
        EXPECT_EQ(game.log.Count(LogLevel::Error), 0) << game.log.Problems();
    }
    LevelBlobLoader::ClearLevelBlob();
    SceneManager::StepBudget() = savedBudget;
}

} // namespace
} // namespace bd
