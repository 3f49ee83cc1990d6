// Every level the game ships, started as `beadline --headless --level N` starts it and left
// alone: it loads from its source, its chains roll in, and it is lost.
#include "content/levels/DuelTemplates.h"
#include "content/levels/LevelBoot.h"
#include "content/levels/LevelScenes.h"
#include "content/levels/LevelSource.h"
#include "duel/DuelComponent.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "foundation/GameManager.h"
#include "level/KobkobLevel.h"
#include "level/LevelBlob.h"
#include "level/LevelBlobBuiltIns.h"
#include "level/LevelBlobLoader.h"
#include "level/PlayStats.h"
#include "level/SlideRocket.h"
#include "road/Ball.h"
#include "road/Train.h"
#include "road/TrainManager.h"
#include "screens/gui/AspectKeeper.h"
#include "tests/support/TempDir.h"

#include "tests/support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace bd {
namespace {

// The plain colours a level's source deals into its chains: the scene section's spawners for a
// scene level, the duel parameters' ball supplies for a blob level.
std::set<BALL_TYPE> SourceColours(const LevelSource& source) {
    std::set<BALL_TYPE> colours;
    auto add = [&](const std::vector<BALL_TYPE>& types) { colours.insert(types.begin(), types.end()); };
    if (source.scene) {
        for (const LevelSceneSection::Spawner& s : source.scene->spawners) {
            add(s.overrideBalls);
            add(s.generated_types);
            for (const LevelSceneSection::Sequence& q : s.sequences)
                add(q.customBalls);
        }
    } else {
        for (const TrajectoryBalls& t : source.blob->levelPlayParams.trajectoryBalls) {
            add(t.overrideBalls);
            add(t.customTypes);
            for (const BallsLine& line : t.ballsLines)
                add(line.overrideBalls);
        }
    }
    return colours;
}

class EveryLevel : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { LevelBlobLoader::ClearLevelBlob(); }
    void TearDown() override { LevelBlobLoader::ClearLevelBlob(); }
    test::HeadlessGame game;
};

TEST_P(EveryLevel, LoadsRollsInAndIsLostWithoutInput) {
    const int n = GetParam();
    ASSERT_TRUE(LevelScenes::HasLevel(n));
    LevelBoot::SetQuitWhenOver(true);
    ASSERT_TRUE(LevelBoot::StartLevel(n)) << game.log.Problems();
    std::optional<LevelSource> source = LevelSource::ForLevel(n, nullptr);
    ASSERT_TRUE(source);
    const std::set<BALL_TYPE> dealt = SourceColours(*source);
    ASSERT_FALSE(dealt.empty()) << "the source names its chain colours";
    // The chain appears within the first minute; over the play it shows the source's colours.
    size_t most = 0;
    std::set<BALL_TYPE> seen;
    auto look = [&seen] {
        if (!TrainManager::instance) return;
        for (const Train* train : TrainManager::instance->trains)
            for (const Ball* ball : train->GetWagonBalls())
                if (ball && Ball::IsCommonColor(ball->type)) seen.insert(ball->type);
    };
    for (int frame = 0; frame < 3600 && !Application::IsQuitRequested(); ++frame) {
        Engine::StepFrame(1.0f / 60);
        if (!TrainManager::instance) continue;
        most = std::max(most, TrainManager::instance->trains.size());
        look();
    }
    EXPECT_GT(most, 0u);
    // The number comes from the game's numbering: the scene's index, or the blob level's own.
    ASSERT_TRUE(KobkobLevel::instance);
    EXPECT_EQ(KobkobLevel::instance->level_state.level_num, n);
    // No shipped level names its music: each plays one of the level loops.
    ASSERT_TRUE(KobkobLevel::instance->music);
    EXPECT_EQ(KobkobLevel::instance->music->name.rfind("Level", 0), 0u) << KobkobLevel::instance->music->name;
    ASSERT_TRUE(GameManager::instance);
    EXPECT_EQ(GameManager::instance->CalculateLevelNumber(), n);
    if (n <= LevelScenes::kLastSceneLevel) {
        EXPECT_EQ(LevelScenes::SceneIndexOf(n), GameManager::instance->GetLevelIndexToLoad(n));
    }
    // Ten minutes of play at most.
    for (int frame = 0; frame < 36000 && !Application::IsQuitRequested(); ++frame) {
        Engine::StepFrame(1.0f / 60);
        look();
    }
    EXPECT_EQ(seen, dealt);
    EXPECT_TRUE(LevelBoot::IsOutroOver());
    EXPECT_EQ(LevelBoot::ResultText(), "level " + std::to_string(n) + ": LOOSE");
    EXPECT_EQ(game.log.Count(LogLevel::Error), 0) << game.log.Problems();
}

std::vector<int> ShippedLevels() {
    return LevelBlobBuiltIns::Numbers();
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryLevel, ::testing::ValuesIn(ShippedLevels()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

// Levels 1 to 180 ship: the scene levels and the blob levels packed, the four special levels as
// scenes of their own; `--level N` takes each of them.
TEST(EveryLevelSet, AllSceneLevelsAndTheBlobLevelsShip) {
    const std::vector<int> numbers = LevelBlobBuiltIns::Numbers();
    for (int n = 1; n <= 180; ++n) {
        const bool special = n == 135 || n == 152 || n == 165 || n == 177;
        EXPECT_EQ(std::find(numbers.begin(), numbers.end(), n) != numbers.end(), !special) << "level " << n;
    }
    EXPECT_EQ(numbers.size(), 176u);
    EXPECT_EQ(LevelBoot::LastLevel(), 180);
    EXPECT_EQ(LevelBoot::LevelRange(), "1 to 180");
    EXPECT_TRUE(LevelBoot::HasLevelNumber(180));
    EXPECT_FALSE(LevelBoot::HasLevelNumber(181));
}

// A scene registered at a level's index (a test's stand-in, say) gives way to the level again.
TEST(EveryLevelSet, RegisteringTheLevelsTakesBackAnIndexAnotherSceneHeld) {
    LevelScenes::Register();
    const int index = LevelScenes::SceneIndexOf(5);
    SceneManager::RegisterScene(index, "StandIn", [] {});
    LevelScenes::Register();
    EXPECT_EQ(SceneManager::NameOf(index), LevelScenes::SceneNameOf(5));
}

// Level 5's scene has the wide left strip, level 6's not; both are duels, whose panels stand in
// strips of their own at least as wide: the play zone, and so the sliding launcher's range and the
// fire-click zone, start right of the panel's strip.
TEST(WideLeftStrip, KeepsThePlayZoneAndTheLauncherRightOfTheStrip) {
    for (int n : {5, 6}) {
        SCOPED_TRACE("level " + std::to_string(n));
        LevelBlobLoader::ClearLevelBlob();
        test::HeadlessGame game;
        ASSERT_TRUE(LevelBoot::StartLevel(n)) << game.log.Problems();
        SlideRocket* rocket = nullptr;
        for (int frame = 0; frame < 600 && !rocket; ++frame) {
            Engine::StepFrame(1.0f / 60);
            if (KobkobLevel::instance && KobkobLevel::instance->startLevelGuard)
                rocket = World::FindObjectOfType<SlideRocket>();
        }
        ASSERT_NE(rocket, nullptr);
        const KobkobLevel& level = *KobkobLevel::instance;
        const float zoneLeftGui = AspectKeeper::WorldToGameGUI(Vec3{level.playZoneRect.x, 0, 0}).x;
        const float launcherLeftGui =
            AspectKeeper::WorldToGameGUI(Vec3{rocket->min_x - rocket->sideOffset, 0, 0}).x;
        static_assert(DuelTemplates::kStripWidth >= BaseLevel::kHideZoneGuiLeftWide);
        ASSERT_TRUE(DuelComponent::instance);
        EXPECT_NEAR(zoneLeftGui, DuelTemplates::kStripWidth, 0.5f);
        EXPECT_GE(launcherLeftGui, DuelTemplates::kStripWidth - 0.5f);
        // The scene's own strip is still known.
        if (n == 5) {
            EXPECT_FLOAT_EQ(level.hideZoneGuiLeft, BaseLevel::kHideZoneGuiLeftWide);
        }
        EXPECT_EQ(game.log.Count(LogLevel::Error), 0) << game.log.Problems();
    }
    LevelBlobLoader::ClearLevelBlob();
}

// A new player left alone on level 1 has over a minute before its chain reaches the hole.
TEST(LevelOneLeftAlone, LastsOverAMinute) {
    LevelBlobLoader::ClearLevelBlob();
    test::HeadlessGame game;
    LevelBoot::SetQuitWhenOver(true);
    ASSERT_TRUE(LevelBoot::StartLevel(1)) << game.log.Problems();
    int frames = 0;
    while (!LevelBoot::IsOutroOver() && frames < 36000) {
        Engine::StepFrame(1.0f / 60);
        ++frames;
    }
    EXPECT_EQ(LevelBoot::ResultText(), "level 1: LOOSE");
    ASSERT_TRUE(PlayStats::instance);
    EXPECT_GT(PlayStats::instance->playTime, 55.0f);
    LevelBlobLoader::ClearLevelBlob();
}

} // namespace
} // namespace bd
