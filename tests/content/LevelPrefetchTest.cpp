// A level loaded behind the loading screen, as `beadline --level N` loads it, finds the art and
// sounds of its build made ahead on worker threads: its load steps make none of their own.
#include "content/levels/LevelBoot.h"
#include "content/levels/LevelScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/resources/Prefetch.h"
#include "engine/scene/SceneManager.h"
#include "foundation/LoadingProgress.h"
#include "level/BaseLevel.h"
#include "level/KobkobLevel.h"
#include "level/LevelBlobBuiltIns.h"
#include "level/LevelBlobLoader.h"
#include "road/Train.h"
#include "road/TrainManager.h"
#include "road/Wagon.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/Statics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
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

struct Course {
    int levelFrame = -1; // the frame the level's scene came in
    uint64_t chains = 0; // every frame's trains, wagons and colours from then on
};

void Mix(uint64_t& hash, uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        hash ^= (value >> (8 * i)) & 0xFF;
        hash *= 1099511628211ull;
    }
}

// Level `n` started as `beadline --headless --level N` starts it, on a fixed seed, for `frames`
// frames of 1/60 s, with the art made ahead at `pace` and each load step `stepMs` late.
Course Play(int n, int frames, Prefetch::Pace pace, int stepMs) {
    test::ResetStatics();
    LevelBlobLoader::ClearLevelBlob();
    test::HeadlessGame game;
    LevelBlobBuiltIns::Register();
    Random::InitState(777);
    Prefetch::SetPace(pace);
    if (stepMs > 0)
        SceneManager::SetStepHook(
            [stepMs] { std::this_thread::sleep_for(std::chrono::milliseconds(stepMs)); });
    Course course;
    course.chains = 1469598103934665603ull;
    EXPECT_TRUE(LevelBoot::StartLevel(n)) << game.log.Problems();
    for (int frame = 0; frame < frames; ++frame) {
        Engine::StepFrame(1.0f / 60);
        const TrainManager* manager = TrainManager::instance.get();
        if (!manager) continue;
        if (course.levelFrame < 0) course.levelFrame = frame;
        Mix(course.chains, manager->trains.size());
        for (const Train* t : manager->trains) {
            Mix(course.chains, static_cast<uint64_t>(t->train_id));
            for (const Wagon* w = t->GetFirstWagon(); w; w = w->Next()) {
                Mix(course.chains, std::bit_cast<uint32_t>(w->transform.position));
                Mix(course.chains,
                    static_cast<uint64_t>(w->GetBall() ? static_cast<int>(w->GetBall()->type) : -2));
            }
        }
    }
    EXPECT_EQ(game.log.Count(LogLevel::Error), 0) << game.log.Problems();
    Prefetch::WaitAll();
    Prefetch::SetPace({});
    SceneManager::SetStepHook(nullptr);
    LevelBlobLoader::ClearLevelBlob();
    return course;
}

// The level plays the same whether the art made ahead is ready at once or late, and whether the
// load's steps run quickly or slowly (as on a busy machine).
TEST(LevelPrefetch, APlayDoesNotDependOnHowFastTheLoadRuns) {
    constexpr int kLevel = 83, kFrames = 900;
    struct Case {
        const char* name;
        Prefetch::Pace pace;
        int stepMs;
    };
    const Case cases[] = {
        {"workers at their own pace", {}, 0},
        {"the same again", {}, 0},
        {"work done at once", {std::chrono::milliseconds(0), true}, 0},
        {"workers late", {std::chrono::milliseconds(40), false}, 0},
        {"slow steps", {}, 15},
        {"workers late, slow steps", {std::chrono::milliseconds(40), false}, 15},
    };
    Course first;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Course course = Play(kLevel, kFrames, c.pace, c.stepMs);
        ASSERT_GE(course.levelFrame, 0);
        if (&c == cases) first = course;
        EXPECT_EQ(course.levelFrame, first.levelFrame);
        EXPECT_EQ(course.chains, first.chains);
    }
}

} // namespace
} // namespace bd
