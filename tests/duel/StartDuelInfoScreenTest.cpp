// The duel start information over the duel sandbox when the player owns a launcher: both sides' ball
// odds, the launcher strip under it, and OK handing the duel back to the player. BD_UPGRADES_SHOTS=DIR
// keeps the picture.
#include "duel/gui/Gui_StartDuelInfo.h"
#include "engine/core/Application.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/gui/GUIText.h"
#include "engine/gui/sdl/SdlFont.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/random/Random.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "foundation/GamePrefs.h"
#include "level/Rocket.h"
#include "profile/Profile.h"
#include "profile/shop/Gui_RocketShop.h"
#include "screens/states/States.h"
#include "tests/duel/DuelSandbox.h"
#include "tests/scenario/GameRun.h"
#include "tests/support/OffscreenDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace bd {
namespace {

TEST(StartDuelInfoScreen, OwnedLaunchersShowBothSidesOddsAndOkHandsTheDuelBack) {
    // Input, the drawing device and the fonts are all set up before the boot, so the game starts
    // with them in place.
    auto backend = std::make_unique<RecordingInputBackend>();
    RecordingInputBackend* input = backend.get();
    Input::SetBackend(std::move(backend));
    Random::InitState(12345);
    GameRun run;
    ASSERT_TRUE(test::UseOffscreenDevice(1024, 768));
    GUIText::SetBackend(MakeSdlFontBackend());
    ASSERT_TRUE(run.BootGame()) << run.Problems();
    GUIPresenter::Install();
    // Shortens the slide-in to 0.05 seconds, so the 0.3 seconds run further down are enough for
    // the window to come to rest.
    GamePrefs::instance()->SHOWSLIDE_TIME = 0.05f;
    Profile* p = Profile::current.get();
    ASSERT_NE(p, nullptr);
    // Owning a launcher is the condition under test, so it is written to the profile before the
    // level starts.
    p->rockets = "Owned";
    std::string error;
    ASSERT_TRUE(LevelBoot::StartLevelFile(kDuelSandbox, &error)) << error;
    ASSERT_TRUE(GameRun::RunUntil([] { return States::duel_start_info.gui.alive(); }, 30)) << run.Problems();
    auto* w = dynamic_cast<Gui_StartDuelInfo*>(States::duel_start_info.gui.get());
    ASSERT_NE(w, nullptr);
    GameRun::Run(0.3f);
    ASSERT_TRUE(States::duel_start_info.gui.alive());
    ASSERT_FALSE(w->playerBalls.empty());
    ASSERT_FALSE(w->enemyBalls.empty());
    for (const auto* side : {&w->playerBalls, &w->enemyBalls}) {
        int sum = 0;
        for (size_t i = 0; i < side->size(); ++i) {
            sum += (*side)[i].procent;
            if (i > 0) {
                // Each side lists its likeliest colour first.
                EXPECT_GE((*side)[i - 1].procent, (*side)[i].procent);
            }
        }
        EXPECT_LE(sum, 100);
        // Each percentage is rounded down and so loses less than 1, which keeps the sum of n
        // colours above 100 - n. Three equal colours give 33 * 3 = 99, more than 97 and not over
        // 100.
        EXPECT_GT(sum, 100 - static_cast<int>(side->size()));
    }
    EXPECT_TRUE(Rocket::disable_player_fire);

    // The capture is asked for first and then filled by the next drawn frame, so the frame has to
    // run between the request and TakeCapture.
    Graphics::RequestCapture();
    GameRun::Run(1.0f / 60);
    auto shot = Graphics::TakeCapture();
    ASSERT_TRUE(shot);
    if (const char* dir = std::getenv("BD_UPGRADES_SHOTS"))
        SavePng(*shot, std::string(dir) + "/start-info.png");
    const Rect r = w->windowRect;
    // Samples one pixel 30 in from the lower left corner of the window; a strong red there shows
    // that the window's background was really drawn.
    const Color inside = Image::Unpack(shot->at(static_cast<int>(r.x + 30), static_cast<int>(r.yMax() - 30)));
    EXPECT_GT(inside.r, 0.6f);

    const Rect ok = w->btnOk.buttonRect;
    // The button's rectangle is relative to the client area, which starts 24 across and 64 down
    // from the window's corner.
    const Vec2 at{r.x + 24 + ok.center().x, r.y + 64 + ok.center().y};
    input->MouseMove(at);
    input->MouseDown(at);
    GameRun::Run(1.0f / 60);
    input->MouseUp(at);
    ASSERT_TRUE(GameRun::RunUntil([] { return States::play_level.is_current(); }, 2)) << run.Problems();
    EXPECT_FALSE(States::duel_start_info.gui.alive());
    // Firing may be allowed again some frames after the level becomes current, so it gets a wait
    // of its own.
    EXPECT_TRUE(GameRun::RunUntil([] { return !Rocket::disable_player_fire; }, 2));

    // These settings are shared by the whole process, so they are cleared for the tests that
    // follow.
    GUIText::SetBackend(nullptr);
    Graphics::SetDevice(nullptr);
    Input::SetBackend(nullptr);
}

// No device or input backend is set here, so the run is headless and nobody can click OK. The
// window has to close by itself and hand over to the level within three seconds, or such a run
// would wait for ever.
TEST(StartDuelInfoScreen, ARunWithoutAWindowPressesOkByItself) {
    GameRun run;
    ASSERT_TRUE(run.BootGame()) << run.Problems();
    Profile::current->rockets = "Owned";
    std::string error;
    ASSERT_TRUE(LevelBoot::StartLevelFile(kDuelSandbox, &error)) << error;
    ASSERT_TRUE(GameRun::RunUntil([] { return States::duel_start_info.gui.alive(); }, 30)) << run.Problems();
    ASSERT_TRUE(Application::isHeadless);
    EXPECT_TRUE(GameRun::RunUntil([] { return States::play_level.is_current(); }, 3));
    EXPECT_FALSE(States::duel_start_info.gui.alive());
}

} // namespace
} // namespace bd
