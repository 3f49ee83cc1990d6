// The story as the player meets it: the intro's caption tells each scene in the chosen language,
// and in a window the comics of levels 91 and 180 are drawn after the win and skipped to the map.
#include "content/StoryTemplates.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/KeyCode.h"
#include "foundation/GameManager.h"
#include "foundation/LocDB.h"
#include "level/KobkobLevel.h"
#include "tests/scenario/MenuFlow.h"
#include "tests/support/OffscreenDevice.h"
#include "tutorial/ComicsShower.h"
#include "tutorial/SceneManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace bd {
namespace {

// The parameter is the language code handed to SwitchLang, so the whole intro is played through
// once per language.
class IntroCaptions : public MenuFlowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(IntroCaptions, EachSceneHasItsOwnLineOfTheStory) {
    // The language is set before the click that starts the intro; the expected texts at the end
    // are looked up in this same language.
    GameManager::instance->locDB->SwitchLang(GetParam());
    // Play opens the intro only for a profile that has not seen it, so a profile already marked
    // would never reach the state awaited below.
    ASSERT_FALSE(p->intro_showed);
    Click({512, 470});
    ASSERT_TRUE(GameRun::RunUntil([] { return States::intro.is_current(); }, 10)) << run.Problems();
    std::vector<std::string> captions;
    // A scene stays active over many polls. The set remembers scenes by address alone, so
    // insert().second is true just once per scene and each adds one caption, in order of
    // appearance.
    std::set<const GameObject*> scenesSeen;
    ASSERT_TRUE(GameRun::RunUntil(
        [&] {
            const intro::SceneManager* player = World::FindObjectOfType<intro::SceneManager>();
            // Without a player in the world there is nothing to sample, and the static flag alone
            // decides whether the wait ends.
            if (!player) return intro::SceneManager::is_finished;
            for (const Ref<GameObject>& scene : player->scenes)
                if (scene && scene->activeSelf() && scenesSeen.insert(scene.get()).second)
                    captions.push_back(player->longTimeAgo.text);
            return intro::SceneManager::is_finished;
        },
        40))
        << run.Problems();
    const std::vector<std::string> keys = {"INTRO_TIMEAGO", "INTRO_STORM", "INTRO_SPIRAL", "INTRO_SHELTER"};
    // Fatal on a mismatch, because the loop below indexes captions by the positions of keys.
    ASSERT_EQ(captions.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(captions[i], LocDB::Get(keys[i])) << i;
        // If a lookup without a text hands back the key itself, the comparison above would still
        // hold; this one catches that.
        EXPECT_NE(captions[i], keys[i]) << "no text for " << keys[i] << " in " << GetParam();
    }
    // The set drops repeats, so its size is 4 only when all four captions differ.
    EXPECT_EQ(std::set<std::string>(captions.begin(), captions.end()).size(), keys.size());
}

INSTANTIATE_TEST_SUITE_P(EnglishAndRussian, IntroCaptions, ::testing::Values("EN", "RU"));

class LevelComics : public MenuFlowTest, public ::testing::WithParamInterface<int> {
protected:
    // The test turns headless off midway, and a failed ASSERT leaves it there. The flag is put
    // back before the base class tears the game down.
    void TearDown() override {
        Application::isHeadless = true;
        MenuFlowTest::TearDown();
    }
};

TEST_P(LevelComics, AWonLevelDrawsItsComicsAndASkipLeadsToTheMap) {
    const int levelNum = GetParam();
    p->intro_showed = true;
    p->cur_level = levelNum;
    States::play_level.LoadAndPlayLevel(levelNum);
    ASSERT_TRUE(GameRun::RunUntil(
        [levelNum] {
            // The win is forced only once the requested level is the running one, its start guard
            // is set and no sequence is in progress.
            const KobkobLevel* level = KobkobLevel::instance.get();
            return level && level->level_state.level_num == levelNum && level->startLevelGuard &&
                   !level->IsSequenceInProgress();
        },
        60))
        << run.Problems();
    // In a window the comics waits for the player.
    Application::isHeadless = false;
    KobkobLevel::instance->ForceWin();
    // The win window comes first and waits for the player, who closes it as soon as it lets them.
    ASSERT_TRUE(GameRun::RunUntil([] { return States::level_result.is_current(); }, 30)) << run.Problems();
    // At most 40 presses half a second apart, so the window gets about 20 seconds of play to
    // close.
    for (int i = 0; i < 40 && States::level_result.is_current(); ++i) {
        Key(KeyCode::Escape);
        GameRun::Run(0.5f);
    }
    ASSERT_FALSE(States::level_result.is_current()) << "the win window would not close";
    ComicsShower* comics = nullptr;
    ASSERT_TRUE(GameRun::RunUntil(
        [&comics] {
            // The pointer found here is used after the wait. Full back_alpha and a set backdrop
            // keep the capture from falling into the fade-in.
            comics = World::FindObjectOfType<ComicsShower>();
            return comics && comics->gameObject()->activeInHierarchy() && comics->back_alpha >= 1 &&
                   comics->curBackFone;
        },
        60))
        << run.Problems();
    ASSERT_TRUE(test::UseOffscreenDevice(1024, 768));
    // The capture is requested before the single frame stepped with the device and taken after it.
    // The device is removed before the shot is checked, so a failure there does not leave it
    // installed.
    Graphics::RequestCapture();
    Graphics::device()->SyncScreen();
    Engine::StepFrame(1.0f / 60);
    auto shot = Graphics::TakeCapture();
    Graphics::SetDevice(nullptr);
    ASSERT_TRUE(shot);
    // Counts distinct pixel values: a blank frame has one, so more than 8 shows that a picture was
    // drawn.
    EXPECT_GT(std::set<uint32_t>(shot->pixels.begin(), shot->pixels.end()).size(), 8u);
    // The skip may destroy the object, so from here on it is watched through a Ref, which can tell
    // that it is gone, and no longer through the raw pointer.
    Ref<GameObject> shown(comics->gameObject());
    GameRun::Run(2);
    EXPECT_TRUE(shown.alive() && !shown->IsDestroying()) << "the comics waits for the player";
    Key(KeyCode::Escape);
    ASSERT_TRUE(GameRun::RunUntil([&shown] { return !shown.alive() || shown->IsDestroying(); }, 2))
        << "the skip closed nothing";
    // The result window after it closes itself without a window.
    Application::isHeadless = true;
    EXPECT_TRUE(GameRun::RunUntil([] { return States::select_level.is_current(); }, 60)) << run.Problems();
}

INSTANTIATE_TEST_SUITE_P(FirstMapEndAndFinal, LevelComics, ::testing::Values(91, 180));

} // namespace
} // namespace bd
