// A new player's road through the world map, driven by clicks on a data folder of its own: the first
// Play leads through the intro into level 1, its result window's Exit to the map, a click on level 1's
// point to its info window and Start into the level; the game started again on the folder opens the
// map from Play. A player at level 92 gets the second map, starts 92 from its point, and its way
// back leads to the first map. On both maps the backdrop's dressing keeps off the level points.
#include "content/levels/LevelScenes.h"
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
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "foundation/LoadingProgress.h"
#include "level/KobkobLevel.h"
#include "map/windows/Gui_LevelInfo.h"
#include "map/windows/Gui_LevelLoose.h"
#include "map/world/GotoMapPoint.h"
#include "map/world/Gui_SelectLevel.h"
#include "map/world/LevelPoint.h"
#include "profile/Profile.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"
#include "tests/scenario/MenuFlow.h"
#include "tests/support/Statics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

class WorldMapFlow : public MenuFlowTest {
protected:
    WorldMapFlow() : MenuFlowTest(true) {}
    void ClickPlay() { Click({512, 470}); }
    // The info window's Start button (its client area starts 24, 64 into the window).
    void ClickStart() {
        GameObject* go = States::wait_go.game_object.get();
        const Gui_LevelInfo* info = go ? go->GetComponent<Gui_LevelInfo>() : nullptr;
        ASSERT_NE(info, nullptr);
        const Rect& r = info->buttonRect;
        Click({info->windowRect.x + 24 + r.x + r.width / 2, info->windowRect.y + 64 + r.y + r.height / 2});
    }
    // No tree, bush, rock or pond of the backdrop lies under a level point or within a point's radius
    // of its centre.
    static void ExpectPointsOnClearGround() {
        const std::vector<LevelPoint*> points = World::FindObjectsOfType<LevelPoint>();
        ASSERT_FALSE(points.empty());
        int dressing = 0;
        for (const Sprite* s : World::FindObjectsOfType<Sprite>()) {
            const std::string& name = s->gameObject()->name;
            if (name != "Tree" && name != "Bush" && name != "Rock" && name != "Pond") continue;
            ++dressing;
            const Rect box = s->bounds();
            for (const LevelPoint* point : points) {
                const Vec3 at = point->transform().position();
                const Rect reach(box.x - 0.46f, box.y - 0.46f, box.width + 0.92f, box.height + 0.92f);
                EXPECT_FALSE(reach.Contains(at.xy()))
                    << name << " at " << box.center().x << ", " << box.center().y << " under level "
                    << point->levelNumber;
            }
        }
        EXPECT_GT(dressing, 20);
    }
    // Leaves the lose window by its Exit (the cancel key's answer).
    void ClickExit() { Key(KeyCode::Escape); }
    static LevelPoint* Point(int level) {
        return Gui_SelectLevel::instance ? Gui_SelectLevel::instance->GetLevelPoint(level, true) : nullptr;
    }
    static bool LevelStarted(int level) {
        const KobkobLevel* running = KobkobLevel::instance.get();
        return States::play_level.is_current() && running && running->level_loaded &&
               running->level_state.level_num == level;
    }
    static bool MapShown(const std::string& scene) {
        return States::select_level.is_current() && Gui_SelectLevel::instance &&
               SceneManager::GetActiveSceneName() == scene && !LoadingProgress::is_exist;
    }
    // Loses the running level and waits for its lose window.
    void LoseLevel() {
        KobkobLevel::instance->SetLevelLoose();
        ASSERT_TRUE(GameRun::RunUntil(
            [] {
                GameObject* window = States::level_result.gui_go.get();
                const Gui_LevelLoose* lose = window ? window->GetComponent<Gui_LevelLoose>() : nullptr;
                return lose && !lose->showSlideInProgress;
            },
            60))
            << run.Problems();
    }
    // Clicks the point of `level` once the camera has come to rest, and waits for its info window.
    void OpenInfo(int level) {
        GameRun::Run(1);
        const LevelPoint* point = Point(level);
        ASSERT_NE(point, nullptr) << level;
        Click(OnScreen(point->transform()));
        ASSERT_TRUE(States::wait_go.is_current()) << run.Problems();
        const Gui_LevelInfo* info = States::wait_go.game_object->GetComponent<Gui_LevelInfo>();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->data_levelNum, level);
        ASSERT_TRUE(GameRun::RunUntil([info] { return !info->showSlideInProgress; }, 3));
    }
};

TEST_F(WorldMapFlow, ANewPlayersFirstLevelLeadsToTheMapAndItsPoints) {
    ClickPlay();
    ASSERT_TRUE(GameRun::RunUntil([] { return States::intro.is_current(); }, 10)) << run.Problems();
    ASSERT_TRUE(GameRun::RunUntil([] { return LevelStarted(1); }, 30)) << run.Problems();
    ASSERT_NO_FATAL_FAILURE(LoseLevel());
    ClickExit();
    ASSERT_TRUE(GameRun::RunUntil([] { return MapShown("SelectLevel"); }, 20)) << run.Problems();
    EXPECT_TRUE(run.log.Contains(LogLevel::Info, "FOCUS TO: 1 at: "));
    ASSERT_NE(Point(1), nullptr);
    EXPECT_EQ(Point(1)->state, LevelPoint::State::CURRENT);
    ASSERT_NO_FATAL_FAILURE(OpenInfo(1));
    ClickStart();
    ASSERT_TRUE(GameRun::RunUntil([] { return LevelStarted(1); }, 20)) << run.Problems();

    // Started again on the same folder, Play opens the map.
    ASSERT_NO_FATAL_FAILURE(Restart());
    ClickPlay();
    ASSERT_TRUE(GameRun::RunUntil([] { return MapShown("SelectLevel"); }, 20)) << run.Problems();
    EXPECT_FALSE(States::root.IsInStack(&States::intro));
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

TEST_F(WorldMapFlow, APlayerAtLevel92PlaysItOnTheSecondMapAndFindsTheWayBack) {
    Profile* p = Profile::current.get();
    ASSERT_NE(p, nullptr);
    p->intro_showed = true;
    p->cur_level = 92;
    ClickPlay();
    ASSERT_TRUE(GameRun::RunUntil([] { return MapShown("SelectLevel2"); }, 20)) << run.Problems();
    ASSERT_NO_FATAL_FAILURE(OpenInfo(92));
    ClickStart();
    ASSERT_TRUE(GameRun::RunUntil([] { return LevelStarted(92); }, 20)) << run.Problems();
    ASSERT_NO_FATAL_FAILURE(LoseLevel());
    ClickExit();
    ASSERT_TRUE(GameRun::RunUntil([] { return MapShown("SelectLevel2"); }, 20)) << run.Problems();
    GameRun::Run(1);
    ExpectPointsOnClearGround();
    const GotoMapPoint* back = World::FindObjectOfType<GotoMapPoint>();
    ASSERT_NE(back, nullptr);
    Click(OnScreen(back->transform()));
    ASSERT_TRUE(GameRun::RunUntil([] { return MapShown("SelectLevel"); }, 20)) << run.Problems();
    // The first map's way on hangs on level 91, which is completed.
    const GotoMapPoint* on = World::FindObjectOfType<GotoMapPoint>();
    ASSERT_NE(on, nullptr);
    EXPECT_EQ(on->GetLevelMap(), "SelectLevel2");
    ExpectPointsOnClearGround();
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

} // namespace
} // namespace bd
