// The lose window on the road a new player takes, driven by clicks: level 1 lost without input,
// Replay plays it again, Exit returns to the map; a running level asked for its result (as the
// options' Exit asks) shows the exit form, whose close button returns to the level.
#include "content/levels/LevelScenes.h"
#include "duel/DuelComponent.h"
#include "engine/core/Ref.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/gui/GUIText.h"
#include "engine/gui/sdl/SdlFont.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "foundation/LoadingProgress.h"
#include "level/KobkobLevel.h"
#include "map/windows/Gui_LevelLoose.h"
#include "map/world/Gui_SelectLevel.h"
#include "profile/Profile.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"
#include "tests/scenario/MenuFlow.h"

#include <gtest/gtest.h>

#include <memory>

namespace bd {
namespace {

constexpr float kFrame = 1.0f / 60;
// Level 1 is lost without input well within this much game time.
constexpr float kLoseTime = 900;

class LoseWindowFlow : public MenuFlowTest {
protected:
    // The centre of a button of the window on the 1024 × 768 screen.
    static Vec2 Centre(const Gui_LevelLoose& w, const GuiExButton& b) {
        const Rect r = b.buttonRect;
        return {w.windowRect.x - w.clientAreaOffset.left + r.x + r.width / 2,
                w.windowRect.y - w.clientAreaOffset.top + r.y + r.height / 2};
    }
    static Vec2 CloseButton(const Gui_LevelLoose& w) {
        const Rect r = w.closeBtnRect;
        return {w.windowRect.x + w.windowRect.width + r.x + r.width / 2, w.windowRect.y + r.y + r.height / 2};
    }
    static bool LevelPlaying(int level) {
        const KobkobLevel* running = KobkobLevel::instance.get();
        return States::play_level.is_current() && running && running->level_loaded &&
               running->level_state.level_num == level;
    }
    // The lose window once it has slid in.
    Gui_LevelLoose* LoseWindow(float seconds) {
        Gui_LevelLoose* lose = nullptr;
        GameRun::RunUntil(
            [&lose] {
                GameObject* window = States::level_result.gui_go.get();
                lose = window ? window->GetComponent<Gui_LevelLoose>() : nullptr;
                return lose && lose->currentState && !lose->showSlideInProgress;
            },
            seconds);
        return lose;
    }
};

TEST_F(LoseWindowFlow, ALostLevelOneIsReplayedThenLeftForTheMapAndTheExitFormReturnsToTheLevel) {
    Click({512, 470});
    // After the intro cut-scene.
    ASSERT_TRUE(GameRun::RunUntil([] { return LevelPlaying(1); }, 60)) << run.Problems();

    // Lost without input: the lost form, without a close button.
    Gui_LevelLoose* lose = LoseWindow(kLoseTime);
    ASSERT_NE(lose, nullptr) << run.Problems();
    EXPECT_FALSE(lose->isExitAvaliable);
    EXPECT_FALSE(lose->needCloseBtn);
    EXPECT_EQ(lose->label1.locID, "LOOSE_BUTTLE_TEXT1");

    // Replay: level 1 is loaded again and its intro list runs again.
    const Ref<KobkobLevel> first(KobkobLevel::instance.get());
    Click(Centre(*lose, lose->replayButton));
    bool introAgain = false;
    ASSERT_TRUE(GameRun::RunUntil(
        [&] {
            const KobkobLevel* level = KobkobLevel::instance.get();
            if (level && level != first.get() && level->sequences_in_progress) introAgain = true;
            return LevelPlaying(1) && level != first.get() && !level->sequences_in_progress;
        },
        30))
        << run.Problems();
    EXPECT_TRUE(introAgain);
    EXPECT_EQ(States::level_result.FailCounterInThisLvl, 1);
    // The replayed level has its own duel numbers (level 1: five shots a turn, an opponent of 10 lives).
    ASSERT_TRUE(DuelComponent::instance.alive());
    EXPECT_EQ(DuelComponent::instance->playerStepsCount, 5);
    EXPECT_EQ(DuelComponent::instance->enemyStartLife, 10);

    // Lost again; Exit leads to the map with level 1 current.
    lose = LoseWindow(kLoseTime);
    ASSERT_NE(lose, nullptr) << run.Problems();
    Click(Centre(*lose, lose->exitButton));
    ASSERT_TRUE(
        GameRun::RunUntil([] { return States::select_level.is_current() && Gui_SelectLevel::instance; }, 20))
        << run.Problems();
    EXPECT_EQ(p->cur_level, 1);
    EXPECT_EQ(States::level_result.FailCounterInThisLvl, 0);

    // Level 1 from the map, then its result asked for while it runs: the exit form.
    ASSERT_TRUE(GameRun::RunUntil([] { return !LoadingProgress::is_exist; }, 5));
    ASSERT_TRUE(States::select_level.TryStartLevel(1));
    ASSERT_TRUE(GameRun::RunUntil([] { return States::wait_go.is_current(); }, 3)) << run.Problems();
    States::select_level.OnConfirmLevelStart();
    ASSERT_TRUE(GameRun::RunUntil([] { return LevelPlaying(1); }, 20)) << run.Problems();
    States::play_level.ShowResultLevel();
    lose = LoseWindow(3);
    ASSERT_NE(lose, nullptr);
    EXPECT_TRUE(lose->isExitAvaliable);
    EXPECT_TRUE(lose->needCloseBtn);
    const Ref<KobkobLevel> running(KobkobLevel::instance.get());
    Click(CloseButton(*lose));
    GameRun::Run(0.2f);
    EXPECT_TRUE(LevelPlaying(1));
    EXPECT_EQ(KobkobLevel::instance.get(), running.get());
    EXPECT_EQ(States::level_result.gui_go.get(), nullptr);
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

} // namespace
} // namespace bd
