// The main menus: the logo of each language and its scale, Play only while the menu is current, and
// the desktop store menu, which refuses any other build and hides behind the screens over it.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/gui/GUIText.h"
#include "engine/gui/sdl/SdlFont.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "foundation/BuildData.h"
#include "foundation/GameManager.h"
#include "foundation/LoadingProgress.h"
#include "foundation/LocDB.h"
#include "map/menus/Gui_MainMenuSteam.h"
#include "map/menus/Gui_MobileMainMenu.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace bd {
namespace {

// Each test boots the whole game and begins once the main menu is the current state and no loading
// progress is left. The menu under test is the one the booted world holds, so its pointer is
// borrowed and never deleted here.
class MainMenu : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<RecordingInputBackend>();
        // The raw pointer is taken before the move, because the unique_ptr is null afterwards and
        // Input is then the owner. It must not be used once TearDown has replaced the backend.
        input = backend.get();
        Input::SetBackend(std::move(backend));
        Screen::Reset();
        GUIPresenter::Install();
        GUIText::SetBackend(MakeSdlFontBackend());
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        ASSERT_TRUE(GameRun::RunUntil([] { return States::main_menu.is_current(); }, 10)) << run.Problems();
        ASSERT_TRUE(GameRun::RunUntil([] { return !LoadingProgress::is_exist; }, 5));
        menu = World::FindObjectOfType<Gui_MobileMainMenu>();
        ASSERT_NE(menu, nullptr);
    }
    void TearDown() override {
        // The build flag is put back for the next test. The null check matters because gtest runs
        // TearDown even when an assertion in SetUp has failed, possibly before a GameManager
        // existed.
        if (GameManager* gm = GameManager::instance.get()) gm->buildData->steam = false;
        Input::SetBackend(nullptr);
    }
    // Press and release fall in separate frames, so the interface sees the button held for one
    // frame before it comes up.
    void Click(Vec2 pos) {
        input->MouseMove(pos);
        input->MouseDown(pos);
        GameRun::Run(1.0f / 60);
        input->MouseUp(pos);
        GameRun::Run(1.0f / 60);
    }
    static Vec2 Centre(Rect r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

    GameRun run;
    RecordingInputBackend* input = nullptr;
    Gui_MobileMainMenu* menu = nullptr;
};

TEST_F(MainMenu, EachLanguageShowsItsLogoOrTheEnglishOneAtItsScale) {
    // The odd size makes the two scales easy to tell apart: at full size the logo is drawn 200 by
    // 80, at 0.8 it would be 160 by 64.
    const auto own = std::make_shared<Texture>("MainLogoXX", Image(200, 80, 0xff0000ffu));
    Resources::Register<Texture>("MainLogoXX", own);
    ASSERT_NE(Resources::Load<Texture>("MainLogoRU"), nullptr);
    // The DE case proves the fallback to English only as long as no German logo exists, so this is
    // checked first.
    ASSERT_EQ(Resources::Load<Texture>("MainLogoDE"), nullptr);
    const TexturePtr english = Resources::Load<Texture>("MainLogoEN");
    ASSERT_NE(english, nullptr);
    struct Case {
        std::string lang;
        TexturePtr logo;
        bool scaled;
    };
    const Case cases[] = {
        {"EN", english, true},
        {"RU", Resources::Load<Texture>("MainLogoRU"), true},
        // Listed, without a logo of its own.
        {"DE", english, true},
        // Not listed: its own logo, else the English one, at full size.
        {"XX", own, false},
        {"ZZ", english, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        menu->UpdateMainLogo(c.lang);
        EXPECT_EQ(menu->mainLogo, c.logo);
        EXPECT_EQ(menu->scaleLogo, c.scaled);
        // Emptied so that the sizes checked below can only come from the frame drawn after this
        // language was chosen.
        menu->mainLogoRect = Rect{};
        GameRun::Run(1.0f / 60);
        const float k = c.scaled ? 0.8f : 1.0f;
        EXPECT_FLOAT_EQ(menu->mainLogoRect.width, c.logo->width() * k);
        EXPECT_FLOAT_EQ(menu->mainLogoRect.height, c.logo->height() * k);
    }
}

TEST_F(MainMenu, TheMenuIsDrawnButInertWhileAnotherStateIsOnTop) {
    // The premium edition keeps the editor's Play rectangle and draws no social button.
    EXPECT_FALSE(menu->SocialButtonsShown());
    GameState other{"Other"};
    // The state is a local passed by address, so it has to be popped before the test returns.
    States::root.PushState(&other);
    menu->mainLogoRect = Rect{};
    Click(Centre(menu->playButton.buttonRect));
    // Extra time for a wrongly accepted click to take effect before the states are checked.
    GameRun::Run(0.2f);
    EXPECT_TRUE(other.is_current());
    EXPECT_FALSE(States::intro.is_current());
    EXPECT_GT(menu->mainLogoRect.width, 0);
    States::root.PopState();
    ASSERT_TRUE(States::main_menu.is_current());
    // The same click now starts the intro, which shows that the earlier one missed because of the
    // state on top and not because of its position.
    Click(Centre(menu->playButton.buttonRect));
    EXPECT_TRUE(GameRun::RunUntil([] { return States::intro.is_current(); }, 5)) << run.Problems();
}

// The desktop store menu, built here as its scene would hold it.
Gui_MainMenuSteam* MakeSteamMenu() {
    GameObject* go = GameObject::Create("MainMenuSteam");
    auto* m = go->AddComponent<Gui_MainMenuSteam>();
    m->plashkaIcon.rect = Rect(0, 330, 400, 380);
    m->mainLogo.rect = Rect(0, 20, 0, 0);
    auto button = [](float y, const char* key) {
        GuiExButton b;
        // Button rectangles are relative to the plaque: 80 on either side of a width of 240 fills
        // its 400. With a height of 60 and steps of 70, the buttons lie 10 apart.
        b.buttonRect = Rect(80, y, 240, 60);
        b.label.rect = Rect(0, 0, 240, 60);
        b.label.locID = key;
        return b;
    };
    m->playButton = button(70, "MENU_PLAY");
    m->optionsButton = button(140, "MENU_OPTIONS");
    m->creditsButton = button(210, "MENU_CREDITS");
    m->exitButton = button(280, "MENU_EXIT");
    return m;
}

TEST_F(MainMenu, TheDesktopStoreMenuRefusesOtherBuilds) {
    Gui_MainMenuSteam* steamMenu = MakeSteamMenu();
    GameRun::Run(1.0f / 60);
    EXPECT_NE(run.Problems().find(Gui_MainMenuSteam::kWrongBuild), std::string::npos);
    EXPECT_EQ(steamMenu->mainLogo.texture, nullptr);
    run.log.Clear();
}

TEST_F(MainMenu, TheDesktopStoreMenuCentresItsPlaqueAndHidesUnderOtherScreens) {
    // Set before the menu is created and gets its first frame, since without the flag it refuses
    // to run and keeps a null logo.
    GameManager::instance->buildData->steam = true;
    Gui_MainMenuSteam* steamMenu = MakeSteamMenu();
    GameRun::Run(1.0f / 60);
    ASSERT_NE(steamMenu->mainLogo.texture, nullptr);
    const float screen = AspectKeeper::actualNativeSize.x;
    EXPECT_FLOAT_EQ(steamMenu->plashkaIcon.rect.x, (screen - 400) / 2);
    EXPECT_FLOAT_EQ(steamMenu->mainLogo.rect.x, (screen - steamMenu->mainLogo.texture->width()) / 2);
    // The language switch swaps the logo at once.
    LocDB::Instance()->langsFilter->NextLang();
    // No frame runs between the switch and this check, so the logo has to change within the
    // NextLang call itself.
    EXPECT_EQ(steamMenu->mainLogo.texture, Resources::Load<Texture>("MainLogo" + LocDB::curLangID()));

    const Rect plaque = steamMenu->plashkaIcon.rect;
    // Turns a button's plaque-relative rectangle into a screen point. For Exit that is the
    // plaque's x + 80 + 120, the middle of its width, and its y + 280 + 30. The plaque is copied
    // after the first frame, when its x is already centred.
    auto at = [&plaque](const GuiExButton& b) {
        return Vec2{plaque.x + b.buttonRect.x + b.buttonRect.width / 2,
                    plaque.y + b.buttonRect.y + b.buttonRect.height / 2};
    };
    Click(at(steamMenu->optionsButton));
    ASSERT_TRUE(States::descOptions.is_current()) << run.Problems();
    EXPECT_EQ(States::descOptions.mode, OPTIONS_MODE::MAINMENU);
    States::descOptions.OnReturn();
    // Under another screen only the logo is drawn: the plaque's Exit is not reached.
    GameState other{"Other"};
    States::root.PushState(&other);
    Click(at(steamMenu->exitButton));
    EXPECT_TRUE(other.is_current());
    States::root.PopState();
    ASSERT_TRUE(States::main_menu.is_current());
    // Repeating the click at the same point opens the dialog, so the point was right and the
    // screen on top was what blocked it.
    Click(at(steamMenu->exitButton));
    EXPECT_TRUE(States::message_dialog.is_current());
    EXPECT_EQ(States::message_dialog.message, "EXIT_GAME");
    World::Destroy(steamMenu->gameObject());
}

} // namespace
} // namespace bd
