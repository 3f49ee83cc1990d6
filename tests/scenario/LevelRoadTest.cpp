// The main road of a player who has seen the intro and the lessons: Play opens the map, a level
// opens its info window, Start plays it, the duel is won by the scripted player with the shot
// search, the win window shows the award and Ok leads back to the map, whose progress the next
// start of the game finds again.
#include "content/levels/LevelScenes.h"
#include "duel/DuelComponent.h"
#include "duel/Personage.h"
#include "duel/ai/BestBallFinder.h"
#include "duel/gui/DuelPanelProgress.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/gui/GUIText.h"
#include "engine/gui/sdl/SdlFont.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteText.h"
#include "engine/scene/SceneManager.h"
#include "foundation/GameManager.h"
#include "foundation/LoadingProgress.h"
#include "foundation/Utils.h"
#include "level/KobkobLevel.h"
#include "level/LevelsDB.h"
#include "level/StarsDB.h"
#include "map/hud/StarsProgress.h"
#include "map/windows/Gui_LevelInfo.h"
#include "map/windows/Gui_LevelWin.h"
#include "map/world/Gui_SelectLevel.h"
#include "map/world/LevelPoint.h"
#include "profile/Profile.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"
#include "tests/support/OffscreenDevice.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace bd {
namespace {

constexpr float kFrame = 1.0f / 60;

class LevelRoad {
public:
    explicit LevelRoad(const std::string& settingsFile) {
        Screen::Reset();
        auto backend = std::make_unique<RecordingInputBackend>();
        input = backend.get();
        Input::SetBackend(std::move(backend));
        GUIPresenter::Install();
        GUIText::SetBackend(MakeSdlFontBackend());
        opened = Prefs::OpenFile(settingsFile) && run.BootGame();
        LevelScenes::Register();
        opened = opened && GameRun::RunUntil([] { return States::main_menu.is_current(); }, 10) &&
                 GameRun::RunUntil([] { return !LoadingProgress::is_exist; }, 5);
    }
    ~LevelRoad() {
        Input::SetBackend(nullptr);
        GUIText::SetBackend(nullptr);
    }

    void Click(Vec2 pos) {
        input->MouseMove(pos);
        input->MouseDown(pos);
        GameRun::Run(kFrame);
        input->MouseUp(pos);
        GameRun::Run(kFrame);
    }
    // Play on the main menu; the map once it is shown.
    bool OpenMap() {
        Click({512, 470});
        return GameRun::RunUntil(
            [] {
                return States::select_level.is_current() && Gui_SelectLevel::instance &&
                       !LoadingProgress::is_exist;
            },
            15);
    }
    // The centre of level `level`'s point on the shown map (origin top-left).
    static Vec2 LevelButton(int level) {
        const LevelPoint* point = Gui_SelectLevel::instance->GetLevelPoint(level, true);
        EXPECT_NE(point, nullptr) << level;
        if (!point) return {-1, -1};
        const Vec3 s = Camera::main()->WorldToScreenPoint(point->transform().position());
        return {s.x, static_cast<float>(Screen::height) - s.y};
    }
    // The centre of a rectangle of `window`'s client area on the screen.
    static Vec2 OnScreen(const Gui_WindowBase2& window, Rect client, Rect r) {
        return {window.windowRect.x + client.x + r.x + r.width / 2,
                window.windowRect.y + client.y + r.y + r.height / 2};
    }

    // With BD_SCREENSHOT_DIR set: the next frame as `name`.png.
    static void Picture(const std::string& name) {
        const char* dir = std::getenv("BD_SCREENSHOT_DIR");
        if (!dir || !test::UseOffscreenDevice(1024, 768)) return;
        Graphics::RequestCapture();
        Graphics::device()->SyncScreen();
        Engine::StepFrame(kFrame);
        if (auto shot = Graphics::TakeCapture()) SavePng(*shot, std::string(dir) + "/" + name + ".png");
        Graphics::SetDevice(nullptr);
    }

    GameRun run;
    RecordingInputBackend* input = nullptr;
    bool opened = false;
};

// Where the client areas of the info and win windows begin inside them.
constexpr Rect kInfoClient{24, 64, 0, 0};
constexpr Rect kWinClient{24, 100, 0, 0};

TEST(LevelRoad, TheMapsLevelIsPlayedWonAndRememberedAcrossAStart) {
    test::TempDir settings;
    const std::string file = (settings.path / "settings.db").string();
    {
        LevelRoad road(file);
        ASSERT_TRUE(road.opened) << road.run.Problems();
        Profile* p = Profile::current.get();
        p->intro_showed = true;
        p->tutorShowedMask = -1;
        ASSERT_TRUE(road.OpenMap()) << road.run.Problems();

        // The info window of level 1, with the level table's opponent and numbers.
        road.Click(LevelRoad::LevelButton(1));
        ASSERT_TRUE(States::wait_go.is_current()) << road.run.Problems();
        Gui_LevelInfo* info = States::wait_go.game_object->GetComponent<Gui_LevelInfo>();
        ASSERT_NE(info, nullptr);
        ASSERT_TRUE(GameRun::RunUntil([info] { return !info->showSlideInProgress; }, 3));
        const LevelDesc* desc = GameManager::instance->GetLevelDesc(1);
        ASSERT_NE(desc, nullptr);
        EXPECT_EQ(info->data_levelNum, 1);
        EXPECT_EQ(info->enemySprite.frameName, desc->enemyAvatarName);
        EXPECT_EQ(info->enemyLife, desc->enemyStartLife);
        EXPECT_EQ(info->starsForLevel, 0);
        LevelRoad::Picture("road-info");

        // Start, and the duel played by the scripted player with the player's shot search.
        Random::InitState(12345);
        Utils::OrderRandom().SetSource(std::make_shared<SeededRandom>(20240601));
        road.Click(LevelRoad::OnScreen(*info, kInfoClient, info->buttonRect));
        ASSERT_TRUE(GameRun::RunUntil(
            [] {
                return States::play_level.is_current() && KobkobLevel::instance &&
                       KobkobLevel::instance->level_loaded;
            },
            15))
            << road.run.Problems();
        const StarsProgress* bar = KobkobLevel::instance->GetStarsProgress();
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->gameObject()->activeSelf());

        BestBallFinder finder;
        finder.difficultyLevel = static_cast<int32_t>(BestBallFinder::LEVEL::VERYHARD);
        finder.poddavki = 0;
        ScriptedPlayer player;
        player.chooser = [&finder]() -> std::optional<ScriptedPlayer::Choice> {
            const DuelComponent* duel = DuelComponent::instance.get();
            if (!duel || !duel->is_current_player || !BestBallFinder::GetSlideRocket(true))
                return std::nullopt;
            std::optional<BestBallFinder::Result> found = finder.FindBestBall(true);
            if (!found || !found->HasTarget()) return std::nullopt;
            return ScriptedPlayer::Choice{found->target_ball, found->ball_type_to_fire};
        };
        int steps = 0;
        const int crystalsBefore = p->crystals;
        Gui_LevelWin* win = nullptr;
        for (int frame = 0; frame < 36000 && !win; ++frame) {
            if (frame == 600) LevelRoad::Picture("road-level");
            Engine::StepFrame(kFrame);
            player.Step();
            if (const DuelComponent* duel = DuelComponent::instance.get()) steps = duel->player_steps_used;
            if (GameObject* go = States::level_result.gui_go.get()) win = go->GetComponent<Gui_LevelWin>();
        }
        ASSERT_NE(win, nullptr) << road.run.Problems();

        // The stars of the steps used, and the level's crystals.
        const StarsDB::LevelStars* stars = GameManager::instance->starsDB->GetStars(1);
        ASSERT_NE(stars, nullptr);
        const int earned = stars->GetStarsForSteps(steps);
        EXPECT_EQ(win->newStarsCount, earned);
        EXPECT_EQ(win->oldStarsCount, 0);
        EXPECT_EQ(win->turnCount.text, std::to_string(steps));
        int shot = 0;
        for (float at : {1.5f, 1.2f, 1.2f, 1.5f}) {
            GameRun::Run(at);
            LevelRoad::Picture("road-win" + std::to_string(++shot));
        }
        ASSERT_TRUE(GameRun::RunUntil([win] { return win->enableOk; }, 30)) << road.run.Problems();
        LevelRoad::Picture("road-win-end");
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(win->GetStar(i)->state, i < earned ? Gui_Star::STATE::NEW : Gui_Star::STATE::CLOSED)
                << i;
        EXPECT_EQ(win->guiCrystals(), win->crystalMoney);
        EXPECT_EQ(win->totalLabel.text, std::to_string(win->crystalMoney));
        // The total counted up is what the profile gained, and the tally leaves the heroine's real life
        // on her plate.
        EXPECT_GT(win->crystalMoney, 0);
        EXPECT_EQ(win->guiCrystals(), p->crystals - crystalsBefore);
        const Personage* heroine = DuelComponent::GetPlayerInfo();
        ASSERT_NE(heroine, nullptr);
        ASSERT_TRUE(win->playerHealth && win->playerHealth->textLife);
        EXPECT_GT(heroine->rpg_params.life, 0);
        EXPECT_EQ(win->playerHealth->textLife->text, std::to_string(heroine->rpg_params.life));
        // The emptied bar shows no step count of its own under it.
        if (bar->currentTurnNumber) {
            EXPECT_FALSE(bar->currentTurnNumber->enabled());
        }

        // Ok leads to the map: level 1 completed, level 2 current.
        road.Click(LevelRoad::OnScreen(*win, kWinClient, win->closeBtn.buttonRect));
        EXPECT_TRUE(road.run.log.Contains(LogLevel::Info, "exit from winWindow"));
        // Back on the map, which offers the next level at once.
        ASSERT_TRUE(
            GameRun::RunUntil([] { return States::wait_go.is_current() && Gui_SelectLevel::instance; }, 30))
            << road.run.Problems();
        EXPECT_EQ(SceneManager::GetActiveSceneName(), "SelectLevel");
        const Gui_LevelInfo* next = States::wait_go.game_object->GetComponent<Gui_LevelInfo>();
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->data_levelNum, 2);
        EXPECT_EQ(p->cur_level, 2);
        EXPECT_EQ(GameManager::instance->GetStarsForCompletedLevel(1), earned);
        EXPECT_EQ(road.run.log.Count(LogLevel::Error), 0) << road.run.Problems();
        GameManager::SaveProfile();
        GameRun::Run(kFrame);
    }
    {
        LevelRoad road(file);
        ASSERT_TRUE(road.opened) << road.run.Problems();
        const Profile* p = Profile::current.get();
        EXPECT_EQ(p->cur_level, 2);
        ASSERT_TRUE(road.OpenMap()) << road.run.Problems();
        EXPECT_GT(GameManager::instance->GetStarsForCompletedLevel(1), 0);
        // Level 2 opens, level 3 does not.
        road.Click(LevelRoad::LevelButton(3));
        EXPECT_FALSE(States::root.IsInStack(&States::wait_go));
        road.Click(LevelRoad::LevelButton(2));
        EXPECT_TRUE(States::wait_go.is_current());
    }
}

} // namespace
} // namespace bd
