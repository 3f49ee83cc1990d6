// The windows of a level's end and of the shop, drawn offscreen: each one shows its frame and text
// over the dimmed screen (the upgrades window, drawn only while its state is current, has its own picture
// in the duel tests). BD_WINDOW_SHOTS=DIR keeps the pictures.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/gui/GUIText.h"
#include "engine/gui/sdl/SdlFont.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/resources/Resources.h"
#include "foundation/GamePrefs.h"
#include "map/windows/Gui_LevelWin.h"
#include "map/windows/Gui_MiniGameInfo.h"
#include "screens/gui/Gui_WindowBase2.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"
#include "tests/support/OffscreenDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace bd {
namespace {

// Each window goes through the same steps on one booted game: instantiate, slide in, capture a
// frame, compare two pixels, destroy. The ASSERT lines end the whole test, so the names after a
// failing one are not tried.
TEST(WindowTemplates, EveryResultAndShopWindowIsDrawnOffscreen) {
    GameRun run;
    ASSERT_TRUE(run.BootGame()) << run.Problems();
    ASSERT_TRUE(test::UseOffscreenDevice(1024, 768));
    GUIPresenter::Install();
    GUIText::SetBackend(MakeSdlFontBackend());
    // The clear colour makes both pixel checks below meaningful. Bare sky has red 0.3, too low for
    // the parchment check (above 0.5), and blue 0.9, too high for the dimmed check (below 0.5).
    Graphics::clearColor = Color{0.3f, 0.6f, 0.9f, 1};
    // Changed on the shared prefs object, which is why GamePrefs is unloaded at the end of the
    // test.
    GamePrefs::instance()->SHOWSLIDE_TIME = 0.05f;
    GameState screen{"Screen"};
    States::root.ChangeState(&States::root_state);
    States::root.PushState(&screen);
    for (const char* name : {"Gui_LevelWin",
                             "Gui_MiniGameWin",
                             "Gui_AddGameWin",
                             "Gui_LevelLoose",
                             "Gui_LevelLooseSteam",
                             "Gui_ExitLevel",
                             "Gui_GameEndInfo",
                             "Gui_MiniGameInfo",
                             "Gui_AddLevelInfo",
                             "Gui_LevelEndLocalMP",
                             "Gui_LocalMPStatistic",
                             "Gui_GoldWasteConfirm",
                             "Gui_ResetUpgradesConfirm",
                             "Gui_DiscountDialog",
                             "Gui_NoLifes",
                             "Gui_NetNoLifes",
                             "Gui_RestoreFullLifes",
                             "Gui_NetRestoreFullLifes",
                             "Gui_NoStars",
                             "Gui_SellBonus",
                             "Gui_SellBundles",
                             "Gui_AddPrize"}) {
        SCOPED_TRACE(name);
        GameObject* go = Resources::Instantiate(name);
        ASSERT_NE(go, nullptr);
        auto* window = go->GetComponent<Gui_WindowBase2>();
        ASSERT_NE(window, nullptr);
        // GetComponent gives null for the other windows, so this step and the next touch just the
        // window they are meant for.
        if (auto* info = go->GetComponent<Gui_MiniGameInfo>()) info->Init(40, LEVEL_TYPE::CANDLES);
        // The result fields are filled before the first frame runs, so the window is never stepped
        // with them unset.
        if (auto* win = go->GetComponent<Gui_LevelWin>()) {
            win->level_num = 12;
            win->scores = 4520;
            win->oldStarsCount = 1;
            win->newStarsCount = 3;
            win->crystalMoney = 35;
            win->turnCount.text = "14";
        }
        Engine::StepFrame(1.0f / 60);
        // The wait is bounded: 120 frames of 1/60 s are two seconds, after which the picture is
        // taken even if the slide has not ended.
        for (int i = 0; i < 120 && window->showSlideInProgress; ++i)
            Engine::StepFrame(1.0f / 60);
        // The order matters: the capture is requested first, the next frame draws it, and then it
        // can be taken.
        Graphics::RequestCapture();
        Engine::StepFrame(1.0f / 60);
        auto shot = Graphics::TakeCapture();
        ASSERT_TRUE(shot);
        if (const char* dir = std::getenv("BD_WINDOW_SHOTS"))
            SavePng(*shot, std::string(dir) + "/" + name + ".png");
        // The frame's parchment in the window, the dimmed sky beside it.
        const Rect r = window->windowRect;
        // The sample lies 30 pixels inside the window's rect on both axes, on the sheet itself and
        // away from its edge.
        const Color inside =
            Image::Unpack(shot->at(static_cast<int>(r.x + 30), static_cast<int>(r.y + r.height - 30)));
        const Color outside = Image::Unpack(shot->at(4, 4));
        EXPECT_GT(inside.r, 0.5f);
        EXPECT_LT(outside.b, 0.5f);
        // The frame after the destroy lets the window go before the next one is instantiated and
        // photographed.
        World::Destroy(go);
        Engine::StepFrame(1.0f / 60);
    }
    Graphics::SetDevice(nullptr);
    GUIText::SetBackend(nullptr);
    Resources::UnloadAsset("GamePrefs");
}

} // namespace
} // namespace bd
