// The splash pictures: the list a distribution's files add to, the fades on real time, a key for the
// next picture, the main menu after the last one, and which loaded pictures are accepted.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/gui/GUIText.h"
#include "engine/gui/sdl/SdlFont.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "foundation/LocDB.h"
#include "map/menus/Gui_SplashScreens.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

namespace bd {
namespace {

// Boots a whole game for each test, with recorded input and a temporary assets folder. Tests
// switch the assets root to that folder just for the loading they check, then put savedAssets
// back, so other resources still come from the real folder.
class SplashScreens : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<RecordingInputBackend>();
        // The raw pointer is taken before the move, because Input owns the backend afterwards. It
        // is valid until TearDown replaces the backend.
        input = backend.get();
        Input::SetBackend(std::move(backend));
        Screen::Reset();
        GUIPresenter::Install();
        GUIText::SetBackend(MakeSdlFontBackend());
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        States::root.ChangeState(&States::root_state);
        States::root.PushState(&screen);
        savedAssets = Resources::AssetsRoot();
    }
    // The assets root and time scale are static and outlive the fixture. Restoring them here also
    // covers a test that returned early from a failed ASSERT.
    void TearDown() override {
        Resources::AssetsRoot() = savedAssets;
        Time::timeScale = 1;
        Input::SetBackend(nullptr);
    }
    // The assets folder is the temporary one while the window is made.
    void UseTempAssets() { Resources::AssetsRoot() = assets.path.string(); }
    // Binary mode keeps the bytes as given; text mode could change line endings inside a picture's
    // header.
    void WriteFile(const std::string& name, const std::string& bytes) {
        std::ofstream(assets.path / name, std::ios::binary) << bytes;
    }
    // A failed ASSERT_TRUE returns from this helper only, so the calling test carries on with the
    // failure recorded.
    void WritePicture(const std::string& name, int w, int h, Color c) {
        ASSERT_TRUE(SavePng(Image(w, h, Image::Pack(c)), (assets.path / name).string()));
    }
    // A window without template pictures, as the template's factory would leave it.
    static Gui_SplashScreens* MakeWindow() {
        return GameObject::Create("Splash")->AddComponent<Gui_SplashScreens>();
    }

    GameRun run;
    RecordingInputBackend* input = nullptr;
    GameState screen{"Screen"};
    test::TempDir assets;
    std::string savedAssets;
};

TEST_F(SplashScreens, WithNothingElseOnlyTheLogoIsShownOnItsBackground) {
    UseTempAssets();
    Gui_SplashScreens* w = MakeWindow();
    // Set before the first frame runs, which is when the window takes its first picture and
    // background.
    w->logoBackGround = Color{0.2f, 0.3f, 0.4f, 1};
    GameRun::Run(1.0f / 60);
    ASSERT_EQ(w->screens.size(), 1u);
    EXPECT_EQ(w->screens[0], Resources::Load<Texture>("MainLogo" + LocDB::curLangID()));
    EXPECT_TRUE(w->firstIsLogo);
    EXPECT_EQ(w->current, w->screens[0]);
    EXPECT_EQ(w->backgroundColor, w->logoBackGround);
    // Fade in, stay and fade out take 3 s of real time, even with the game paused.
    Time::timeScale = 0;
    GameRun::Run(1.0f);
    EXPECT_NEAR(w->cur_color.a, 1, 0.05f);
    // The window destroys itself after its last picture, so the raw pointer must not be used after
    // the next run. About 3.2 s have passed by then, just over the 3 s needed.
    const Ref<Gui_SplashScreens> ref(w);
    GameRun::Run(2.2f);
    EXPECT_FALSE(ref.alive());
}

TEST_F(SplashScreens, ADistributorsPictureIsAddedWithItsBackgroundAndADamagedOneSkipped) {
    struct Case {
        const char* name;
        bool picture;
    };
    for (const Case c : {Case{"good", true}, Case{"damaged", false}, Case{"missing", false}}) {
        SCOPED_TRACE(c.name);
        // Removes the picture of the previous pass; otherwise the "missing" case would find a
        // file.
        std::filesystem::remove(assets.path / Gui_SplashScreens::SPLASH_SCREEN_FILENAME);
        if (std::string(c.name) == "good") {
            WritePicture(Gui_SplashScreens::SPLASH_SCREEN_FILENAME, 300, 200, Color{0, 1, 0, 1});
            WritePicture(Gui_SplashScreens::SPLASH_SCREEN_BACKGROUND, 64, 64, Color{0, 0, 1, 1});
        } else if (std::string(c.name) == "damaged") {
            // The bytes start like a PNG file but hold no image, so looking at the signature is
            // not enough to reject them.
            WriteFile(Gui_SplashScreens::SPLASH_SCREEN_FILENAME, "\x89PNG\r\n\x1a\n not really a picture");
        }
        UseTempAssets();
        Gui_SplashScreens* w = MakeWindow();
        GameRun::Run(1.0f / 60);
        Resources::AssetsRoot() = savedAssets;
        // Two screens are the added picture followed by the logo; one is the logo alone.
        ASSERT_EQ(w->screens.size(), c.picture ? 2u : 1u);
        if (c.picture) {
            EXPECT_EQ(w->screens[0]->width(), 300);
            // The first picture's background is the sample's corner.
            EXPECT_EQ(w->backgroundColor, (Color{0, 0, 1, 1}));
        }
        EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
        // The old window has to be gone before the next pass makes its own, hence the extra frame
        // after Destroy.
        World::Destroy(w->gameObject());
        GameRun::Run(1.0f / 60);
        std::filesystem::remove(assets.path / Gui_SplashScreens::SPLASH_SCREEN_BACKGROUND);
    }
}

TEST_F(SplashScreens, AKeyDuringAFadeInJumpsToTheNextPictureAndTheLastLeadsToTheMenu) {
    States::root.ChangeState(&States::splash_screens);
    Gui_SplashScreens* w = States::splash_screens.gui.get();
    ASSERT_NE(w, nullptr);
    GameRun::Run(0.3f);
    ASSERT_EQ(w->screens.size(), 2u);
    // cur_index runs one ahead of the picture on show: it is 1 while screens[0] is visible and 2
    // once screens[1] is.
    ASSERT_EQ(w->cur_index, 1);
    EXPECT_GT(w->cur_color.a, 0);
    EXPECT_LT(w->cur_color.a, 1);
    // The project's picture is shown on its own corner's colour.
    EXPECT_EQ(w->backgroundColor, Gui_SplashScreens::CornerColor(*w->screens[0]));
    // The key is held for exactly one frame, so a single skip is expected. The alpha below 0.1
    // afterwards shows that the next picture starts its own fade instead of inheriting the old
    // one.
    input->KeyDown(KeyCode::Space);
    GameRun::Run(1.0f / 60);
    input->KeyUp(KeyCode::Space);
    EXPECT_EQ(w->cur_index, 2);
    EXPECT_EQ(w->current, w->screens[1]);
    EXPECT_LT(w->cur_color.a, 0.1f);
    EXPECT_EQ(w->backgroundColor, w->logoBackGround);
    // The logo is left to run out by itself; its 3 s fit within the limit of 5.
    EXPECT_TRUE(GameRun::RunUntil([] { return States::main_menu.is_current(); }, 5)) << run.Problems();
}

TEST_F(SplashScreens, APictureIsAcceptedFromHeight50OrAtExactly32) {
    struct Case {
        int height;
        bool accepted;
    };
    // The width stays at 64, so height alone decides. 31 and 49 lie just outside the accepted
    // values, which shows that 32 is a single exception and not the start of a range.
    for (const Case c : {Case{32, true}, Case{31, false}, Case{49, false}, Case{50, true}, Case{768, true}}) {
        SCOPED_TRACE(c.height);
        const std::string name = "pic" + std::to_string(c.height) + ".png";
        WritePicture(name, 64, c.height, Color::White());
        UseTempAssets();
        const TexturePtr t = Gui_SplashScreens::LoadTexture(name);
        Resources::AssetsRoot() = savedAssets;
        EXPECT_EQ(t != nullptr, c.accepted);
    }
}

} // namespace
} // namespace bd
