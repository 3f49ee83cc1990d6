// The windows as they are drawn on screens from 800 × 600 to 2560 × 1440 and on a wide, low one: no
// text stands over another (the header included) and none leaves the screen.
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/gui/GUIText.h"
#include "engine/gui/sdl/SdlFont.h"
#include "engine/render/Graphics.h"
#include "engine/render/RecordingRenderDevice.h"
#include "engine/render/Screen.h"
#include "foundation/GameManager.h"
#include "foundation/Utils.h"
#include "map/windows/Gui_LevelLoose.h"
#include "profile/shop/UpgradesDB.h"
#include "screens/gui/Gui_WindowBase2.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"
#include "tests/support/TextBoxes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

struct Size {
    int width, height;
};

// Runs the real windows on a device that records the draw calls, then checks the boxes of the
// recorded texts. SetUp builds the game for one screen size, ExpectTidy judges what is shown, and
// Close and BackToScreen clear up between windows so that no text of one is measured with the
// next.
class WindowLayout : public ::testing::TestWithParam<Size> {
protected:
    void SetUp() override {
        // As in a window: the help stays until it is closed.
        Application::isHeadless = false;
        auto rec = std::make_unique<RecordingRenderDevice>();
        // The plain pointer is taken before the move, since Graphics owns the device from then on.
        // It stays good until TearDown sets the device to null.
        device = rec.get();
        device->Init({"t", GetParam().width, GetParam().height});
        Graphics::SetDevice(std::move(rec));
        GUIPresenter::Install();
        GUIText::SetBackend(MakeSdlFontBackend());
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        // A fixed list for the video settings, so their texts do not depend on the machine's
        // monitor.
        Screen::resolutions = {{2560, 1440, 60}, {1920, 1080, 60}, {1280, 800, 60}, {800, 600, 60}};
        States::root.ChangeState(&States::root_state);
        States::root.PushState(&screen);
        // Every spell's row in the help.
        UpgradesDB* db = GameManager::instance->upgradesDB.get();
        ASSERT_NE(db, nullptr);
        // The loop runs over addresses, so the zeros are written to the database itself and not to
        // copies.
        for (int32_t* f : {&db->enableAttackFrom, &db->enableLifeFrom, &db->enableShieldFrom,
                           &db->enablePowerupFrom, &db->enableBlackFrom, &db->enableReflectFrom})
            *f = 0;
    }
    // The headless flag, font backend, device and screen are shared by the whole process, so they
    // are put back for the tests that follow.
    void TearDown() override {
        Application::isHeadless = true;
        GUIText::SetBackend(nullptr);
        Graphics::SetDevice(nullptr);
        Screen::Reset();
    }
    // The texts of the next frame, once every window has slid in.
    std::vector<DrawList::TextBox> Shown() {
        // A window still sliding in may lie partly outside the screen and would be reported
        // wrongly, so the slides are waited for, within a limit, and a little time is added before
        // the frame that is read.
        GameRun::RunUntil([] { return Gui_WindowBase2::globalSlideInProgress == 0; }, 3);
        GameRun::Run(0.2f);
        Engine::StepFrame(1.0f / 60);
        return test::TextBoxes(device->lastFrame());
    }
    void ExpectTidy(const std::string& what) {
        const std::vector<DrawList::TextBox> boxes = Shown();
        // An empty frame has no overlaps and would pass both loops, so at least two texts must be
        // there.
        EXPECT_GE(boxes.size(), 2u) << what;
        // Each finding is a failure of its own that does not stop the test, so one run lists the
        // whole set.
        for (const std::string& o : test::OverlappingTexts(boxes))
            ADD_FAILURE() << what << ": " << o;
        for (const std::string& o : test::TextsOffScreen(boxes, GetParam().width, GetParam().height))
            ADD_FAILURE() << what << ": " << o << " off the screen";
    }
    // Null is accepted. The short run afterwards lets the destroyed window leave the scene.
    static void Close(GameObject* go) {
        if (go) World::Destroy(go);
        GameRun::Run(0.1f);
    }
    // Pops states until the test's own screen is on top. The checks for null and root_state end
    // the loop even if that screen is no longer on the stack.
    void BackToScreen() {
        while (States::root.cur_state() && States::root.cur_state() != &screen &&
               States::root.cur_state() != &States::root_state)
            States::root.PopState();
        GameRun::Run(0.1f);
    }

    GameRun run;
    GameState screen{"Screen"};
    RecordingRenderDevice* device = nullptr;
};

TEST_P(WindowLayout, NoTextOfAWindowStandsOverAnotherOrOffTheScreen) {
    for (const char* name : {"Gui_MainHelp", "Gui_LevelLoose", "Gui_LevelLooseSteam"}) {
        const bool lose = std::string(name) != "Gui_MainHelp";
        for (const bool exitForm : {false, true}) {
            // The help has no exit form and is shown once; the two others are shown in both forms,
            // which makes five windows for each size.
            if (exitForm && !lose) continue;
            SCOPED_TRACE(std::string(name) + (exitForm ? " (exit form)" : ""));
            GameObject* go = Utils::InstantiateResource(name);
            ASSERT_NE(go, nullptr);
            // Set before the window is pushed and before any frame runs, so its first layout
            // already has the right form.
            if (auto* window = go->GetComponent<Gui_LevelLoose>()) window->isExitAvaliable = exitForm;
            States::PushWaitGO(go);
            ExpectTidy(name);
            Close(go);
            BackToScreen();
        }
    }
    struct Question {
        const char* message;
        bool checkProgress;
    };
    for (const Question q : {Question{"EXIT_GAME", false}, Question{"IS_RESET_GAME_CONFIRM_PS4", true}}) {
        SCOPED_TRACE(q.message);
        // The dialog is one shared state, so both fields are set each time and nothing carries
        // over from the question before.
        States::message_dialog.message = q.message;
        States::message_dialog.checkProgressDialog = q.checkProgress;
        States::message_dialog.Show();
        ExpectTidy(q.message);
        BackToScreen();
    }
    for (const OPTIONS_MODE mode : {OPTIONS_MODE::MAINMENU, OPTIONS_MODE::SELECTLEVEL, OPTIONS_MODE::PLAY}) {
        SCOPED_TRACE(static_cast<int>(mode));
        States::descOptions.Activate(mode);
        ExpectTidy("options");
        States::descOptions.OnVideoButton();
        // Without this the second check could measure the options window again and pass without
        // having seen the video settings.
        ASSERT_TRUE(States::videoSettings.is_current());
        ExpectTidy("video settings");
        BackToScreen();
    }
}

TEST_P(WindowLayout, TheCreditsScrollBelowTheirTitle) {
    GameObject* go = Utils::InstantiateResource("Gui_Credits");
    ASSERT_NE(go, nullptr);
    States::PushWaitGO(go);
    // Four looks with a pause between them catch the moving lines at different heights, where they
    // could run into the title.
    for (int shot = 0; shot < 4; ++shot) {
        SCOPED_TRACE(shot);
        ExpectTidy("credits");
        GameRun::Run(2);
    }
    Close(go);
}

// The last size is the wide, low one, where the height is the tightest.
INSTANTIATE_TEST_SUITE_P(Sizes, WindowLayout,
                         ::testing::Values(Size{800, 600}, Size{1280, 800}, Size{1920, 1080},
                                           Size{2560, 1440}, Size{900, 500}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             // Gives names such as 800x600. The plain letter x is needed, as gtest
                             // takes just letters, digits and underscores here.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

} // namespace
} // namespace bd
