// The road a player takes from the start into a level, driven by clicks: splash, main menu, the
// intro and level 1 on the first Play; later the map, a level's info window, the level and the map
// again. With BD_SCREENSHOT_DIR set, the map and the info window are also written there as PNG.
#include "content/levels/LevelBoot.h"
#include "content/levels/LevelScenes.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/gui/GUIText.h"
#include "engine/gui/sdl/SdlFont.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "foundation/LoadingProgress.h"
#include "level/KobkobLevel.h"
#include "map/windows/Gui_LevelInfo.h"
#include "map/windows/Gui_LevelLoose.h"
#include "map/world/GotoMapPoint.h"
#include "map/world/Gui_SelectLevel.h"
#include "map/world/LevelPoint.h"
#include "profile/Profile.h"
#include "profile/ProfileManager.h"
#include "screens/gui/Gui_Message.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"
#include "tests/scenario/MenuFlow.h"
#include "tests/support/OffscreenDevice.h"
#include "tutorial/DialogShower.h"
#include "tutorial/SceneManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>

namespace bd {
namespace {

class StartFlow : public MenuFlowTest {
protected:
    void ClickPlay() { Click({512, 470}); }
    // The centre of level `level`'s point on the shown map.
    static Vec2 LevelButton(int level) {
        const LevelPoint* point = Gui_SelectLevel::instance->GetLevelPoint(level, true);
        EXPECT_NE(point, nullptr) << level;
        return point ? OnScreen(point->transform()) : Vec2{-1, -1};
    }
    static bool LevelStarted(int level) {
        const KobkobLevel* running = KobkobLevel::instance.get();
        return States::play_level.is_current() && running && running->level_loaded &&
               running->level_state.level_num == level;
    }
    static bool MapShown(const std::string& scene) {
        return States::select_level.is_current() && Gui_SelectLevel::instance &&
               SceneManager::GetActiveSceneName() == scene;
    }
    // With BD_SCREENSHOT_DIR set: the next frame as `name`.png; the picture is never blank.
    static void Picture(const std::string& name) {
        const char* dir = std::getenv("BD_SCREENSHOT_DIR");
        if (!dir) return;
        // The loading screen has faded.
        GameRun::Run(2);
        if (!test::UseOffscreenDevice(1024, 768)) return;
        Graphics::RequestCapture();
        Graphics::device()->SyncScreen();
        Engine::StepFrame(1.0f / 60);
        auto shot = Graphics::TakeCapture();
        ASSERT_TRUE(shot);
        EXPECT_GT(std::set<uint32_t>(shot->pixels.begin(), shot->pixels.end()).size(), 8u);
        SavePng(*shot, std::string(dir) + "/" + name + ".png");
        Graphics::SetDevice(nullptr);
    }
};

TEST_F(StartFlow, SplashMenuIntroFirstLevel) {
    ASSERT_FALSE(p->intro_showed);
    ClickPlay();
    ASSERT_TRUE(GameRun::RunUntil([] { return States::intro.is_current(); }, 10)) << run.Problems();
    // The cut-scene plays through by itself, then level 1 starts.
    ASSERT_TRUE(GameRun::RunUntil([] { return intro::SceneManager::is_finished; }, 40)) << run.Problems();
    EXPECT_TRUE(States::intro.is_current() || States::root.IsInStack(&States::async_loader));
    ASSERT_TRUE(GameRun::RunUntil([] { return LevelStarted(1); }, 10)) << run.Problems();
    EXPECT_TRUE(p->intro_showed);
    EXPECT_TRUE(p->cur_level_played);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "lv1");
    EXPECT_EQ(States::select_level.relevantLevel, 1);
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

TEST_F(StartFlow, TheSecondOpponentsFirstLevelOpensWithADialogThatWaitsForClicks) {
    p->intro_showed = true;
    p->cur_level = 13;
    // In a window the dialog waits for the player.
    Application::isHeadless = false;
    States::play_level.LoadAndPlayLevel(13);
    DialogShower* dialog = nullptr;
    const bool shown = GameRun::RunUntil(
        [&dialog] {
            dialog = World::FindObjectOfType<DialogShower>();
            return dialog && dialog->showDialog && dialog->dialogFadeColor.a >= 1;
        },
        20);
    Application::isHeadless = true;
    ASSERT_TRUE(shown) << run.Problems();
    const std::string first = dialog->dlgText;
    EXPECT_FALSE(first.empty());
    GameRun::Run(2);
    EXPECT_EQ(dialog->dlgText, first) << "the dialog waits for a click";
    Click({512, 384});
    EXPECT_NE(dialog->dlgText, first) << "a click moves the dialog on";
    Ref<GameObject> object(dialog->gameObject());
    input->MouseDown({512, 384}, 1);
    GameRun::Run(1.0f / 60);
    input->MouseUp({512, 384}, 1);
    GameRun::Run(1.0f / 60);
    EXPECT_TRUE(!object.alive() || object->IsDestroying()) << "a right click skips it";
    ASSERT_TRUE(GameRun::RunUntil([] { return LevelStarted(13); }, 20)) << run.Problems();
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

TEST_F(StartFlow, MapInfoWindowStartsLevel) {
    p->intro_showed = true;
    p->cur_level = 5;
    ClickPlay();
    ASSERT_TRUE(GameRun::RunUntil([] { return MapShown("SelectLevel"); }, 10)) << run.Problems();
    ASSERT_EQ(Gui_SelectLevel::instance->points.size(), 91u);
    EXPECT_TRUE(Gui_SelectLevel::instance->IsLastLevelOnMap(91));
    // The camera glides to the current level.
    GameRun::Run(1);
    Picture("map");

    // A level above the player's current one is closed.
    Click(LevelButton(6));
    EXPECT_FALSE(States::root.IsInStack(&States::wait_go));
    Click(LevelButton(3));
    ASSERT_TRUE(States::wait_go.is_current());
    EXPECT_TRUE(States::select_level.isLevelInfoShowed);
    const Gui_LevelInfo* info = States::wait_go.game_object->GetComponent<Gui_LevelInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->data_levelNum, 3);
    EXPECT_GT(info->data_star3Steps, 0);
    EXPECT_EQ(info->parentState, &States::wait_go);
    ASSERT_TRUE(GameRun::RunUntil([info] { return !info->showSlideInProgress; }, 3));
    EXPECT_EQ(info->headerLocalizedString, "Level 3");
    Picture("level-info");

    // Under another modal screen the window answers nothing: its Start starts no level.
    States::message.Show("NET_PROBLEMS", "NET_INET_NOT_EXIST");
    ASSERT_TRUE(States::message.is_current());
    Click({512, 596});
    input->KeyDown(KeyCode::Return);
    GameRun::Run(1.0f / 60);
    input->KeyUp(KeyCode::Return);
    GameRun::Run(1.0f / 60);
    EXPECT_FALSE(States::root.IsInStack(&States::async_loader));
    EXPECT_FALSE(States::play_level.is_current());
    ASSERT_TRUE(States::root.IsInStack(&States::wait_go));
    while (States::root.cur_state() != &States::wait_go)
        States::root.PopState();
    GameRun::Run(1.0f / 60);

    // Start: centred window of 640 × 552, its button 456 below the window's top.
    Click({512, 596});
    ASSERT_TRUE(GameRun::RunUntil([] { return LevelStarted(3); }, 10)) << run.Problems();
    EXPECT_FALSE(States::root.IsInStack(&States::wait_go));
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "lv3");

    // After the level its lose window; leaving it with the cancel key brings back the map of the
    // level just played.
    KobkobLevel::instance->SetLevelLoose();
    Gui_LevelLoose* lose = nullptr;
    ASSERT_TRUE(GameRun::RunUntil(
        [&lose] {
            GameObject* window = States::level_result.gui_go.get();
            lose = window ? window->GetComponent<Gui_LevelLoose>() : nullptr;
            return lose && !lose->showSlideInProgress;
        },
        60))
        << run.Problems();
    Picture("level-lose");
    input->KeyDown(KeyCode::Escape);
    GameRun::Run(1.0f / 60);
    input->KeyUp(KeyCode::Escape);
    ASSERT_TRUE(GameRun::RunUntil([] { return MapShown("SelectLevel"); }, 60)) << run.Problems();
    EXPECT_EQ(States::play_level.level.get(), nullptr);
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

TEST_F(StartFlow, TheMapPointsLeadBetweenTheMaps) {
    p->intro_showed = true;
    p->cur_level = 95;
    ClickPlay();
    ASSERT_TRUE(GameRun::RunUntil([] { return MapShown("SelectLevel2"); }, 10)) << run.Problems();
    ASSERT_FALSE(Gui_SelectLevel::instance->points.empty());
    EXPECT_EQ(Gui_SelectLevel::instance->points.front()->levelNumber, 92);
    EXPECT_EQ(Gui_SelectLevel::instance->points.back()->levelNumber, 180);
    GameRun::Run(1);
    Picture("map2");
    GotoMapPoint* back = World::FindObjectOfType<GotoMapPoint>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetLevelMap(), "SelectLevel");
    // The camera is at 95; the way back sits before 92, a drag away: focus it first.
    Gui_SelectLevel::instance->FocusToPos(&back->transform());
    GameRun::Run(1);
    Click(OnScreen(back->transform()));
    ASSERT_TRUE(GameRun::RunUntil([] { return MapShown("SelectLevel"); }, 10)) << run.Problems();
    // Escape and Back lead to the main menu. Escape counts once the loading screen is gone.
    ASSERT_TRUE(GameRun::RunUntil([] { return !LoadingProgress::is_exist; }, 5));
    input->KeyDown(KeyCode::Escape);
    GameRun::Run(1.0f / 60);
    input->KeyUp(KeyCode::Escape);
    ASSERT_TRUE(GameRun::RunUntil([] { return States::main_menu.is_current(); }, 10)) << run.Problems();
    ClickPlay();
    ASSERT_TRUE(GameRun::RunUntil([] { return MapShown("SelectLevel2"); }, 10)) << run.Problems();
    Click({140, 712});
    EXPECT_TRUE(GameRun::RunUntil([] { return States::main_menu.is_current(); }, 10)) << run.Problems();
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

// As `beadline --headless --level 1 --frames 300 --data-dir D` starts it: a new level, stored as
// played in D's settings file.
TEST(StartFlowByNumber, AFirstLevelStartedByNumberIsStoredAsPlayed) {
    test::HeadlessGame game;
    ASSERT_TRUE(Prefs::OpenDataRoot()) << game.log.Problems();
    ASSERT_TRUE(LevelBoot::StartLevel(1)) << game.log.Problems();
    Engine::RunHeadless(300);
    EXPECT_TRUE(States::play_level.is_current());
    ASSERT_TRUE(Profile::current);
    EXPECT_TRUE(Profile::current->cur_level_played);
    Prefs::Close();
    ASSERT_TRUE(Prefs::OpenFile((game.data.path / Prefs::kFileName).string()));
    EXPECT_EQ(Prefs::GetInt("CurLevelPlayed", -1), 1);
}

// A store damaged beyond its rows, with no good copy to restore: the game starts anew and its main
// menu says so in a message box, over the menu.
class StartFlowOnADamagedStore : public ::testing::Test {
protected:
    void SetUp() override {
        run.game.data.Write(Prefs::kFileName, "this is not a database");
        Input::SetBackend(std::make_unique<RecordingInputBackend>());
        GUIPresenter::Install();
        GUIText::SetBackend(MakeSdlFontBackend());
    }
    void TearDown() override {
        Input::SetBackend(nullptr);
        Prefs::Close();
    }
    GameRun run;
};

TEST_F(StartFlowOnADamagedStore, TheMainMenuTellsThatTheProgressWasReset) {
    ASSERT_TRUE(Prefs::OpenDataRoot()) << run.Problems();
    ASSERT_TRUE(run.BootGame()) << run.Problems();
    LevelScenes::Register();
    ASSERT_TRUE(GameRun::RunUntil([] { return States::message.is_current(); }, 15)) << run.Problems();
    EXPECT_TRUE(States::root.IsInStack(&States::main_menu));
    EXPECT_EQ(States::message.titleKey, "GAME_NAME");
    EXPECT_EQ(States::message.textKey, ProfileManager::kNoticeReset);
    ASSERT_TRUE(States::message.gui);
    EXPECT_TRUE(States::message.gui->gameObject()->activeInHierarchy());
    EXPECT_TRUE(run.log.Contains(LogLevel::Warning, "Profile: the progress was reset"));
    // Told once: the notice is used up.
    EXPECT_EQ(ProfileManager::startNotice, "");
}

} // namespace
} // namespace bd
