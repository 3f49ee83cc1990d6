// The screens a player meets, on windows from 800 × 600 to 2560 × 1440 (900 × 500 among them, wider
// than high): the main menu and its options and credits, the map, level 1 with its help, options and leave
// question, and the lose and win windows. Each comes up at the size and keeps its window inside the screen;
// with BD_SCREENSHOT_DIR set each is written there as <size>-<screen>.png.
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "level/KobkobLevel.h"
#include "map/hud/MoneyPanel.h"
#include "map/menus/Gui_MainHelp.h"
#include "map/menus/Gui_OptionsDesctop.h"
#include "map/windows/Gui_LevelLoose.h"
#include "map/windows/Gui_LevelWin.h"
#include "map/world/Gui_SelectLevel.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/gui/Gui_WindowBase2.h"
#include "screens/states/States.h"
#include "tests/scenario/MenuFlow.h"
#include "tests/support/OffscreenDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace bd {
namespace {

struct Size {
    int width, height;
};

class ScreenSizes : public MenuFlowTest, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        screenWidth = GetParam().width;
        screenHeight = GetParam().height;
        // As in a window: the help stays until it is closed.
        Application::isHeadless = false;
        MenuFlowTest::SetUp();
    }
    void TearDown() override {
        MenuFlowTest::TearDown();
        Application::isHeadless = true;
        Screen::Reset();
    }
    std::string Tag() const {
        return std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    }
    // The next frame, once the windows have slid in; written out with BD_SCREENSHOT_DIR set.
    void Picture(const std::string& name) {
        GameRun::RunUntil([] { return Gui_WindowBase2::globalSlideInProgress == 0; }, 3);
        const char* dir = std::getenv("BD_SCREENSHOT_DIR");
        if (!dir) return;
        ASSERT_TRUE(test::UseOffscreenDevice(GetParam().width, GetParam().height));
        Graphics::RequestCapture();
        Graphics::device()->SyncScreen();
        Engine::StepFrame(1.0f / 60);
        auto shot = Graphics::TakeCapture();
        Graphics::SetDevice(nullptr);
        ASSERT_TRUE(shot);
        SavePng(*shot, std::string(dir) + "/" + Tag() + "-" + name + ".png");
    }
    // The window stands whole on the screen.
    void ExpectOnScreen(const Gui_WindowBase2* w, const std::string& what) {
        ASSERT_NE(w, nullptr) << what;
        const Mat4 m =
            AspectKeeper::GetScaledGUIMatrix(w->windowRect, w->transform().localScale(), w->scaleAnchor);
        const Vec2 a = m.MultiplyPoint(Vec3(Vec2{w->windowRect.x, w->windowRect.y})).xy();
        const Vec2 b = m.MultiplyPoint(Vec3(Vec2{w->windowRect.xMax(), w->windowRect.yMax()})).xy();
        EXPECT_GE(a.x, -1) << what;
        EXPECT_GE(a.y, -1) << what;
        EXPECT_LE(b.x, Screen::width + 1) << what;
        EXPECT_LE(b.y, Screen::height + 1) << what;
    }
    // Level 1 from the map, played from its start with the lessons already seen.
    KobkobLevel* PlayLevelOne() {
        States::play_level.LoadAndPlayLevel(1);
        EXPECT_TRUE(GameRun::RunUntil(
            [] {
                return States::play_level.is_current() && KobkobLevel::instance &&
                       KobkobLevel::instance->level_loaded;
            },
            20))
            << run.Problems();
        GameRun::Run(2);
        return KobkobLevel::instance.get();
    }
    static Gui_WindowBase2* ResultWindow() {
        GameObject* go = States::level_result.gui_go.get();
        return go ? go->GetComponent<Gui_WindowBase2>() : nullptr;
    }
};

TEST_P(ScreenSizes, EveryScreenComesUpWholeAtTheSize) {
    EXPECT_EQ(Screen::width, GetParam().width);
    EXPECT_EQ(Screen::height, GetParam().height);
    ASSERT_TRUE(GameRun::RunUntil([] { return !LoadingProgress::is_exist; }, 10));
    Picture("menu");
    States::descOptions.Activate(OPTIONS_MODE::MAINMENU);
    ASSERT_TRUE(States::descOptions.is_current());
    Picture("options");
    ExpectOnScreen(States::descOptions.gui.get(), "options");
    States::root.PopState();
    // The credits, their text partly scrolled up.
    Ref<GameObject> credits(Resources::Instantiate("Gui_Credits"));
    ASSERT_TRUE(credits);
    GameRun::Run(4);
    Picture("credits");
    ExpectOnScreen(credits->GetComponent<Gui_WindowBase2>(), "credits");
    World::Destroy(credits.get());
    GameRun::Run(0.1f);

    p->intro_showed = true;
    p->tutorShowedMask = -1;
    States::select_level.relevantLevel = 1;
    States::select_level.ChangeToThis();
    ASSERT_TRUE(GameRun::RunUntil(
        [] {
            return States::select_level.is_current() && Gui_SelectLevel::instance &&
                   !LoadingProgress::is_exist;
        },
        20))
        << run.Problems();
    GameRun::Run(1.5f);
    Picture("map");

    KobkobLevel* level = PlayLevelOne();
    ASSERT_NE(level, nullptr);
    // Once its intro has run, with the corner options button.
    ASSERT_TRUE(GameRun::RunUntil([level] { return !level->IsSequenceInProgress(); }, 20)) << run.Problems();
    Picture("level1");
    level->TryOpenHelp(true);
    ASSERT_TRUE(States::wait_go.is_current()) << run.Problems();
    Picture("help");
    ExpectOnScreen(States::wait_go.game_object->GetComponent<Gui_MainHelp>(), "help");
    States::wait_go.game_object->GetComponent<Gui_MainHelp>()->OnEscape();
    ASSERT_TRUE(GameRun::RunUntil([] { return States::play_level.is_current(); }, 2));

    States::descOptions.Activate(OPTIONS_MODE::PLAY);
    Picture("options-level");
    ExpectOnScreen(States::descOptions.gui.get(), "level options");
    States::descOptions.OnExitButton();
    ASSERT_TRUE(States::level_result.is_current()) << run.Problems();
    Picture("leave");
    ExpectOnScreen(ResultWindow(), "leave");
    ResultWindow()->OnEscape();
    ASSERT_TRUE(GameRun::RunUntil([] { return States::play_level.is_current(); }, 2)) << run.Problems();

    level->level_state.result = LevelState::Result::LOOSE;
    States::play_level.ShowResultLevel();
    ASSERT_TRUE(States::level_result.is_current()) << run.Problems();
    GameRun::Run(1);
    Picture("lose");
    ExpectOnScreen(ResultWindow(), "lose");
    States::level_result.OnExitFromLevel(true);
    ASSERT_TRUE(
        GameRun::RunUntil([] { return States::select_level.is_current() && !LoadingProgress::is_exist; }, 20))
        << run.Problems();

    level = PlayLevelOne();
    ASSERT_NE(level, nullptr);
    // The coins' counter in view, as when coins were caught just before the win.
    MoneyPanel* money = level->moneyPanel.get();
    ASSERT_NE(money, nullptr);
    money->Ping();
    GameRun::Run(1);
    // Hidden with the level's GUI, and put away again, it stands off the screen, however wide.
    auto expectOffScreen = [money](const char* when) {
        const Camera* camera = Camera::main();
        ASSERT_NE(camera, nullptr);
        const float left = camera->transform().position().x - camera->orthographicSize * camera->aspect();
        for (const Sprite* s : money->gameObject()->GetComponentsInChildren<Sprite>(true))
            EXPECT_LT(s->bounds().xMax(), left) << when << ": " << s->gameObject()->name;
    };
    level->SetGuiVisible(false);
    expectOffScreen("the GUI hidden");
    level->SetGuiVisible(true);
    expectOffScreen("put away");
    level->level_state.result = LevelState::Result::WIN;
    States::play_level.ShowResultLevel();
    ASSERT_TRUE(States::level_result.is_current()) << run.Problems();
    auto* win = dynamic_cast<Gui_LevelWin*>(ResultWindow());
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(GameRun::RunUntil([win] { return win->enableOk; }, 30)) << run.Problems();
    Picture("win");
    ExpectOnScreen(win, "win");
    expectOffScreen("at the win");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenSizes,
                         ::testing::Values(Size{800, 600}, Size{900, 500}, Size{1280, 800}, Size{1920, 1080},
                                           Size{2560, 1440}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

} // namespace
} // namespace bd
