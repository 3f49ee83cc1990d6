// The desktop build's options as a player in a window meets them: the corner button of the menu, the map
// and the level opens the centred options window, its Video button the video settings, and the full
// screen chosen there is switched on and off and found again at the next start.
#include "engine/core/Application.h"
#include "engine/render/Screen.h"
#include "foundation/GameManager.h"
#include "level/KobkobLevel.h"
#include "map/menus/Gui_OptionsCallButton.h"
#include "map/menus/Gui_OptionsDesctop.h"
#include "map/menus/Gui_VideoSettings.h"
#include "map/world/Gui_SelectLevel.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/gui/Gui_WindowBase2.h"
#include "screens/states/States.h"
#include "tests/scenario/MenuFlow.h"

#include <gtest/gtest.h>

#include <string>

namespace bd {
namespace {

class DesktopOptionsFlow : public MenuFlowTest {
protected:
    DesktopOptionsFlow() : MenuFlowTest(true) {}
    void SetUp() override {
        // A game in a window: the stored video mode applies at start.
        Application::isHeadless = false;
        MenuFlowTest::SetUp();
        // A map owing nothing to show from an earlier game (its screen state outlives a test).
        States::select_level.ResetShowFlags();
    }
    void TearDown() override {
        MenuFlowTest::TearDown();
        Application::isHeadless = true;
        Screen::Reset();
    }
    static Vec2 Corner() {
        const Rect r = Gui_OptionsCallButton::instance->ButtonRect();
        return AspectKeeper::guiMatrix.MultiplyPoint(Vec3(Vec2{r.x + r.width / 2, r.y + r.height / 2})).xy();
    }
    // A button of a slid-in window of the kit, on the screen.
    static Vec2 OnScreen(const Gui_WindowBase2& w, const Rect& button) {
        const Rect client = w.clientAreaOffset.Add(Rect(0, 0, w.windowRect.width, w.windowRect.height));
        const Mat4 m =
            AspectKeeper::GetScaledGUIMatrix(w.windowRect, w.transform().localScale(), w.scaleAnchor);
        const Vec2 gui{w.windowRect.x + client.x + button.x + button.width / 2,
                       w.windowRect.y + client.y + button.y + button.height / 2};
        return m.MultiplyPoint(Vec3(gui)).xy();
    }
    // The corner button opens the desktop options of `mode`.
    void OpenOptions(OPTIONS_MODE mode) {
        ASSERT_TRUE(Gui_OptionsCallButton::instance);
        ASSERT_TRUE(GameRun::RunUntil([] { return Gui_OptionsCallButton::instance->IsCanWork(); }, 10))
            << run.Problems();
        Click(Corner());
        ASSERT_TRUE(States::descOptions.is_current()) << run.Problems();
        EXPECT_EQ(States::descOptions.mode, mode);
        EXPECT_FALSE(States::options.is_current());
        ASSERT_TRUE(GameRun::RunUntil([] { return Gui_WindowBase2::globalSlideInProgress == 0; }, 3));
    }
    // Video, then the row of `width` × `height` with full screen `full`, and Apply.
    void ApplyVideoMode(int width, int height, bool full) {
        Gui_OptionsDesctop* options = States::descOptions.gui.get();
        ASSERT_NE(options, nullptr);
        ASSERT_GT(options->videoButton.buttonRect.width, 0);
        Click(OnScreen(*options, options->videoButton.buttonRect));
        ASSERT_TRUE(States::videoSettings.is_current()) << run.Problems();
        Gui_VideoSettings* video = States::videoSettings.gui.get();
        ASSERT_NE(video, nullptr);
        ASSERT_TRUE(GameRun::RunUntil([] { return Gui_WindowBase2::globalSlideInProgress == 0; }, 3));
        int row = -1;
        for (size_t i = 0; i < video->resolutions.size(); ++i)
            if (video->resolutions[i].width == width && video->resolutions[i].height == height)
                row = static_cast<int>(i);
        ASSERT_GE(row, 0);
        const Rect scroll = video->scroller.scrollRect, check = video->scrollCheckRect;
        Click(OnScreen(*video,
                       Rect(scroll.x + check.x, scroll.y + check.y + video->scroller.GetScrolledValue(row),
                            check.width, check.height)));
        EXPECT_EQ(video->curResolutionIndex, row);
        if (video->curFullscreen != full) Click(OnScreen(*video, video->fullscreenCheckRect));
        EXPECT_EQ(video->curFullscreen, full);
        Click(OnScreen(*video, video->applyButton.buttonRect));
        EXPECT_EQ(Screen::fullScreen, full);
        EXPECT_EQ(Screen::width, width);
        EXPECT_EQ(Screen::height, height);
        Key(KeyCode::Escape);
        GameRun::Run(0.2f);
    }
};

TEST_F(DesktopOptionsFlow, FullScreenIsSwitchedInTheVideoSettingsAndKeptForTheNextStart) {
    ASSERT_TRUE(GameManager::instance->standalone());
    Screen::resolutions = {{1280, 800, 60}, {1024, 768, 60}};
    OpenOptions(OPTIONS_MODE::MAINMENU);
    ASSERT_NO_FATAL_FAILURE(ApplyVideoMode(1280, 800, true));
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_TRUE(Screen::fullScreen);
    EXPECT_EQ(Screen::width, 1280);
    EXPECT_EQ(Screen::height, 800);

    Screen::resolutions = {{1280, 800, 60}, {1024, 768, 60}};
    States::descOptions.Activate(OPTIONS_MODE::MAINMENU);
    ASSERT_TRUE(GameRun::RunUntil([] { return Gui_WindowBase2::globalSlideInProgress == 0; }, 3));
    ASSERT_NO_FATAL_FAILURE(ApplyVideoMode(1024, 768, false));
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_FALSE(Screen::fullScreen);
    EXPECT_EQ(Screen::width, 1024);
    EXPECT_EQ(Screen::height, 768);
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

TEST_F(DesktopOptionsFlow, TheMapAndTheLevelOpenTheirOwnOptionsFromTheCorner) {
    p->intro_showed = true;
    p->tutorShowedMask = -1;
    States::select_level.relevantLevel = 1;
    States::select_level.ChangeToThis();
    ASSERT_TRUE(GameRun::RunUntil(
        [] {
            return States::select_level.is_current() && Gui_SelectLevel::instance &&
                   !LoadingProgress::is_exist && Gui_SelectLevel::instance->IsNotBusy();
        },
        20))
        << run.Problems();
    GameRun::Run(1);
    OpenOptions(OPTIONS_MODE::SELECTLEVEL);
    EXPECT_EQ(States::descOptions.gui->gameObject()->name, "Gui_OptionsDesctopMap(Clone)");
    // The corner button closes them again.
    GameRun::Run(0.1f);
    Click(Corner());
    EXPECT_TRUE(States::select_level.is_current());

    States::play_level.LoadAndPlayLevel(1);
    ASSERT_TRUE(GameRun::RunUntil(
        [] {
            return States::play_level.is_current() && KobkobLevel::instance &&
                   KobkobLevel::instance->level_loaded;
        },
        20))
        << run.Problems();
    GameRun::Run(2);
    OpenOptions(OPTIONS_MODE::PLAY);
    EXPECT_EQ(States::descOptions.gui->gameObject()->name, "Gui_OptionsDesctopPlay(Clone)");
    Key(KeyCode::Escape);
    EXPECT_TRUE(States::play_level.is_current());
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

} // namespace
} // namespace bd
