// The map after a won level, driven by clicks on a data folder of its own with the intro and the
// lessons marked as seen: level 1 started from its point and won by the scripted player; back on the
// map level 1 bounces into its completed look and hands the current mark to level 2, the camera
// focuses level 2, and the upgrade button opens the upgrades window. Started again on the folder,
// the map shows level 1 completed with its stars; a replay with more stars grows its badge and
// flies a crystal to the upgrade button. Neither that visit nor the replay's opens an info window by
// itself: the next level is offered only after a first win. The map is also drawn offscreen (written to
// BD_SCREENSHOT_DIR when set).
#include "content/levels/LevelScenes.h"
#include "duel/DuelComponent.h"
#include "duel/ai/BestBallFinder.h"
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
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "foundation/GameManager.h"
#include "foundation/LoadingProgress.h"
#include "level/KobkobLevel.h"
#include "level/StarsDB.h"
#include "map/windows/Gui_LevelInfo.h"
#include "map/windows/Gui_LevelWin.h"
#include "map/world/Gui_SelectLevel.h"
#include "map/world/LevelPoint.h"
#include "profile/Profile.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"
#include "tests/scenario/MenuFlow.h"
#include "tests/support/OffscreenDevice.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/Statics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace bd {
namespace {

using S = LevelPoint::State;

class MapProgressFlow : public MenuFlowTest {
protected:
    MapProgressFlow() : MenuFlowTest(true) {}
    static Gui_SelectLevel& Map() { return *Gui_SelectLevel::instance; }
    static LevelPoint* Point(int level) {
        return Gui_SelectLevel::instance ? Gui_SelectLevel::instance->GetLevelPoint(level, true) : nullptr;
    }
    static bool MapShown() {
        return States::select_level.is_current() && Gui_SelectLevel::instance &&
               SceneManager::GetActiveSceneName() == "SelectLevel" && !LoadingProgress::is_exist;
    }
    // Play, then the map with its camera at rest.
    void OpenMapFromMenu() {
        Click({512, 470});
        ASSERT_TRUE(GameRun::RunUntil([] { return MapShown(); }, 20)) << run.Problems();
        ASSERT_TRUE(GameRun::RunUntil([] { return !Map().busyFlag; }, 20));
        GameRun::Run(1);
    }
    // Level 1's point, its info window's Start, and a win by the scripted player; then its win
    // window's way back to the map.
    void WinLevelOne() {
        const LevelPoint* point = Point(1);
        ASSERT_NE(point, nullptr);
        Click(OnScreen(point->transform()));
        ASSERT_TRUE(States::wait_go.is_current()) << run.Problems();
        const Gui_LevelInfo* info = States::wait_go.game_object->GetComponent<Gui_LevelInfo>();
        ASSERT_NE(info, nullptr);
        ASSERT_TRUE(GameRun::RunUntil([info] { return !info->showSlideInProgress; }, 3));
        const Rect& r = info->buttonRect;
        Click({info->windowRect.x + 24 + r.x + r.width / 2, info->windowRect.y + 64 + r.y + r.height / 2});
        ASSERT_TRUE(GameRun::RunUntil(
            [] {
                const KobkobLevel* level = KobkobLevel::instance.get();
                return States::play_level.is_current() && level && level->level_loaded;
            },
            20))
            << run.Problems();
        Random::InitState(12345);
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
        const Gui_LevelWin* win = nullptr;
        for (int frame = 0; frame < 10 * 60 * 60 && !win; ++frame) {
            Engine::StepFrame(1.0f / 60);
            player.Step();
            GameObject* window = States::level_result.gui_go.get();
            const Gui_LevelWin* shown = window ? window->GetComponent<Gui_LevelWin>() : nullptr;
            if (shown && !shown->showSlideInProgress) win = shown;
        }
        ASSERT_NE(win, nullptr) << run.Problems();
        // Its stars and crystals counted, the window lets the player go.
        ASSERT_TRUE(GameRun::RunUntil([win] { return win->enableOk; }, 30));
        Key(KeyCode::Escape);
        ASSERT_TRUE(GameRun::RunUntil([] { return MapShown(); }, 30))
            << run.Problems() << " in " << (States::root.IsEmpty() ? "-" : States::root.cur_state()->name)
            << " " << SceneManager::GetActiveSceneName();
    }
    // The next frame drawn offscreen, kept as `name`.png when BD_SCREENSHOT_DIR is set.
    std::optional<Image> Picture(const std::string& name) {
        if (!test::UseOffscreenDevice(1024, 768)) return std::nullopt;
        Graphics::RequestCapture();
        Graphics::device()->SyncScreen();
        Engine::StepFrame(1.0f / 60);
        auto shot = Graphics::TakeCapture();
        Graphics::SetDevice(nullptr);
        if (shot)
            if (const char* dir = std::getenv("BD_SCREENSHOT_DIR"))
                SavePng(*shot, std::string(dir) + "/" + name + ".png");
        return shot;
    }
};

TEST_F(MapProgressFlow, AWonLevelAnimatesOnTheMapAndStaysCompletedAfterARestart) {
    p->intro_showed = true;
    p->tutorShowedMask = -1;
    ASSERT_NO_FATAL_FAILURE(OpenMapFromMenu());
    ASSERT_EQ(Point(1)->state, S::CURRENT);
    ASSERT_NO_FATAL_FAILURE(WinLevelOne());
    GameManager* gm = GameManager::instance.get();
    const int stars = gm->GetStarsForCompletedLevel(1);
    ASSERT_GE(stars, 1);

    // Back on the map: level 1 bounces from current to completed, level 2 closed until it takes the
    // mark, and the focus goes on to level 2.
    LevelPoint* one = Point(1);
    LevelPoint* two = Point(2);
    ASSERT_TRUE(one && two);
    bool oneWasCurrent = false, twoWasClosed = false;
    float biggest = 0;
    ASSERT_TRUE(GameRun::RunUntil(
        [&] {
            oneWasCurrent |= one->state == S::CURRENT;
            twoWasClosed |= two->state == S::DISABLED;
            biggest = std::max(biggest, one->sprite->transform().localScale().x);
            return !Map().busyFlag && one->state == S::COMPLEETED && two->state == S::CURRENT;
        },
        20))
        << run.Problems();
    EXPECT_TRUE(oneWasCurrent);
    EXPECT_TRUE(twoWasClosed);
    EXPECT_GT(biggest, 1.15f);
    EXPECT_TRUE(run.log.Contains(LogLevel::Info, "FOCUS TO: 2 at: "));
    EXPECT_EQ(Map().lastFocusLevelNum, 2);

    // The map offers the next level in its info window; closed, the map is the player's again.
    ASSERT_TRUE(GameRun::RunUntil([] { return States::wait_go.is_current(); }, 5)) << run.Problems();
    Key(KeyCode::Escape);
    ASSERT_TRUE(GameRun::RunUntil([] { return States::select_level.is_current(); }, 5)) << run.Problems();

    // The map drawn offscreen: backdrop, points and the overlay.
    GameRun::Run(1);
    auto shot = Picture("map-progress");
    ASSERT_TRUE(shot);
    EXPECT_GT(std::set<uint32_t>(shot->pixels.begin(), shot->pixels.end()).size(), 64u);

    // The upgrade button opens the upgrades window.
    Click(Map().AnchoredUpgradeRect().center());
    EXPECT_TRUE(States::get_upgrades.is_current()) << run.Problems();
    Key(KeyCode::Escape);
    ASSERT_TRUE(GameRun::RunUntil([] { return States::select_level.is_current(); }, 5)) << run.Problems();

    // Started again on the same folder: level 1 completed with its stars, the focus on level 2.
    ASSERT_NO_FATAL_FAILURE(Restart());
    run.log.Clear();
    ASSERT_NO_FATAL_FAILURE(OpenMapFromMenu());
    one = Point(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->state, S::COMPLEETED);
    EXPECT_EQ(Point(2)->state, S::CURRENT);
    EXPECT_TRUE(one->starSprite->gameObject()->activeSelf());
    EXPECT_EQ(GameManager::instance->GetStarsForCompletedLevel(1), stars);
    EXPECT_TRUE(run.log.Contains(LogLevel::Info, "FOCUS TO: 2 at: "));
    // A visit without a first win offers nothing: no info window opens by itself.
    GameRun::Run(3);
    EXPECT_TRUE(States::select_level.is_current()) << run.Problems();
    EXPECT_FALSE(States::select_level.isLevelInfoShowed);

    // A replay that earns more stars than stored: the badge grows and a crystal flies.
    gm = GameManager::instance.get();
    const StarsDB::LevelStars* thresholds = gm->starsDB ? gm->starsDB->GetStars(1) : nullptr;
    ASSERT_NE(thresholds, nullptr);
    p = Profile::current.get();
    if (stars > 1) p->SetLevelSteps(1, thresholds->GetStepsForStars(stars - 1));
    const int stored = gm->GetStarsForCompletedLevel(1);
    Map().InitPoints();
    ASSERT_NO_FATAL_FAILURE(WinLevelOne());
    one = Point(1);
    Sprite* badge = one->starSprite.get();
    ASSERT_NE(badge, nullptr);
    float badgeBiggest = 0;
    bool crystalFlew = false;
    ASSERT_TRUE(GameRun::RunUntil(
        [&] {
            badgeBiggest = std::max(badgeBiggest, badge->transform().localScale().x);
            crystalFlew |= Map().crystallsFlyToIcon;
            return crystalFlew && !Map().busyFlag && !Map().crystallsFlyToIcon;
        },
        20))
        << run.Problems();
    EXPECT_GT(gm->GetStarsForCompletedLevel(1), stored);
    EXPECT_GT(badgeBiggest, 1.15f);
    EXPECT_TRUE(crystalFlew);
    // A replay is no first win: the map offers no next level.
    GameRun::Run(3);
    EXPECT_TRUE(States::select_level.is_current()) << run.Problems();
    EXPECT_FALSE(States::select_level.isLevelInfoShowed);
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

} // namespace
} // namespace bd
