// A game controller plugged in at the main menu: the navigator connects in that frame, the menu
// and its options are played with the D-pad, A and B alone, and unplugging disconnects it; then a
// controller SDL simulates takes the player from the menu through a won level 1 to the map.
#include "engine/core/World.h"
#include "engine/input/sdl/SdlInputFactory.h"
#include "engine/input/sdl/SdlVirtualPad.h"
#include "foundation/JoyManager.h"
#include "foundation/JoyMap.h"
#include "foundation/LoadingProgress.h"
#include "level/KobkobLevel.h"
#include "level/Rocket.h"
#include "road/Ball.h"
#include "screens/states/States.h"
#include "tests/scenario/MenuFlow.h"
#include "tests/support/ScriptedPlayer.h"
#include "tutorial/SceneManager.h"
#include "tutorial/Tutorial1.h"
#include "tutorial/TutorialTooltip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace bd {
namespace {

constexpr int kA = 0, kB = 1, kUp = 11, kDown = 12;

class PadFlow : public MenuFlowTest {
protected:
    void Press(int button) {
        input->PadButton(0, button, true);
        GameRun::Run(1.0f / 60);
        input->PadButton(0, button, false);
        GameRun::Run(0.3f);
    }
    static bool MapReady() {
        JoyManager* jm = JoyManager::instance();
        JoyMap* map = jm ? jm->curMap.get() : nullptr;
        return map && map->IsReady();
    }
    static std::string Current() {
        JoyManager* jm = JoyManager::instance();
        JoyMap* map = jm ? jm->curMap.get() : nullptr;
        ControlEntry* c = map ? map->GetCurControl() : nullptr;
        return c ? map->gameObject()->name + "/" + c->name : "";
    }
};

TEST_F(PadFlow, TheMenuAndItsOptionsArePlayedWithThePadAlone) {
    ASSERT_NE(JoyManager::instance(), nullptr) << "the game makes its navigator";
    EXPECT_FALSE(JoyManager::IsJoyConnected());
    input->PadAdded(0, "Virtual pad");
    GameRun::Run(1.0f / 60);
    ASSERT_TRUE(JoyManager::IsJoyConnected());
    EXPECT_TRUE(JoyManager::IsPadLastInput());
    ASSERT_TRUE(GameRun::RunUntil([] { return JoyManager::IsCurMap("JMap_MainMenu"); }, 2)) << Current();
    EXPECT_EQ(Current(), "JMap_MainMenu/Play");
    // The menu takes the pad once the game has loaded.
    ASSERT_TRUE(GameRun::RunUntil([] { return MapReady(); }, 10));

    Press(kDown);
    EXPECT_EQ(Current(), "JMap_MainMenu/Options");
    Press(kA);
    ASSERT_TRUE(GameRun::RunUntil([] { return States::descOptions.is_current(); }, 3)) << Current();
    Press(kB);
    ASSERT_TRUE(GameRun::RunUntil([] { return States::main_menu.is_current(); }, 3)) << Current();

    // A key or a click hands the lessons back to their pointer texts.
    Key(KeyCode::Space);
    EXPECT_FALSE(JoyManager::IsPadLastInput());
    ASSERT_TRUE(GameRun::RunUntil([] { return JoyManager::IsCurMap("JMap_MainMenu"); }, 2)) << Current();
    Press(kUp);
    EXPECT_TRUE(JoyManager::IsPadLastInput());
    EXPECT_EQ(Current(), "JMap_MainMenu/Play");
    Press(kA);
    ASSERT_TRUE(GameRun::RunUntil([] { return States::intro.is_current(); }, 10)) << run.Problems();

    input->PadRemoved(0);
    GameRun::Run(1.0f / 60);
    EXPECT_FALSE(JoyManager::IsJoyConnected());
    EXPECT_TRUE(JoyManager::instance()->disableIcon);
}

// The same with a controller SDL simulates, through the SDL input backend: from the menu through the
// intro into level 1, whose first lesson speaks of the pad and shows no hand; the level is played
// with the stick and A, its win window is closed with A and the map comes.
class SdlPadFlow : public PadFlow {
protected:
    void SetUp() override {
        PadFlow::SetUp();
        Input::SetBackend(MakeSdlInputBackend());
        input = nullptr;
    }
    void TearDown() override {
        pad.Detach();
        GameRun::Run(1.0f / 60);
        PadFlow::TearDown();
    }
    void PressSdl(int button) {
        pad.SetButton(button, true);
        GameRun::Run(1.0f / 60);
        pad.SetButton(button, false);
        GameRun::Run(0.3f);
    }
    SdlVirtualPad pad;
};

TEST_F(SdlPadFlow, FromTheMenuIntoLevelOneAndBackToTheMapWithThePad) {
    if (!pad.Attach()) GTEST_SKIP() << "SDL makes no virtual pad here";
    ASSERT_TRUE(GameRun::RunUntil([] { return JoyManager::IsJoyConnected(); }, 2)) << run.Problems();
    ASSERT_TRUE(GameRun::RunUntil([] { return JoyManager::IsCurMap("JMap_MainMenu"); }, 2)) << Current();
    ASSERT_TRUE(GameRun::RunUntil([] { return MapReady(); }, 10));
    PressSdl(kA);
    ASSERT_TRUE(GameRun::RunUntil([] { return States::intro.is_current(); }, 10)) << run.Problems();
    // B skips the intro.
    GameRun::Run(1);
    PressSdl(kB);
    const Tutorial1* lesson = nullptr;
    ASSERT_TRUE(GameRun::RunUntil(
        [&lesson] {
            lesson = World::FindObjectOfType<Tutorial1>();
            return lesson && lesson->dragTooltip && lesson->dragTooltip->gameObject()->activeInHierarchy();
        },
        60))
        << run.Problems();
    EXPECT_EQ(lesson->dragTooltip->label.locID, "TUTOR1_DRAG_GS");
    EXPECT_FALSE(lesson->handSprite && lesson->handSprite->activeInHierarchy());
    // The stick drags the launcher: three drags end the drag lesson.
    for (int i = 0; i < 6 && World::FindObjectOfType<Tutorial1>() &&
                    World::FindObjectOfType<Tutorial1>()->dragShowObjects->activeInHierarchy();
         ++i) {
        pad.SetAxis(0, i % 2 == 0 ? -1.0f : 1.0f);
        GameRun::Run(1.5f);
    }
    pad.SetAxis(0, 0);
    GameRun::Run(0.5f);
    const Tutorial1* now = World::FindObjectOfType<Tutorial1>();
    EXPECT_TRUE(!now || !now->dragShowObjects->activeInHierarchy()) << "the stick did not drag the launcher";
    // The rest of the level is played with the stick and A.
    ScriptedPlayer player;
    float stick = 0;
    bool fired = false;
    player.pad = ScriptedPlayer::PadHands{[&](float v) {
                                              if (v != stick) pad.SetAxis(0, stick = v);
                                          },
                                          [&] {
                                              pad.SetButton(kA, true);
                                              fired = true;
                                          }};
    const auto ended = [] { return KobkobLevel::instance && KobkobLevel::instance->IsLevelEnded(); };
    for (float t = 0; t < 400 && !ended(); t += 1.0f / 60) {
        GameRun::Run(1.0f / 60);
        if (fired) {
            pad.SetButton(kA, false);
            fired = false;
        }
        // The aiming lesson points at two highlighted balls: the player goes under them.
        const Tutorial1* aiming = World::FindObjectOfType<Tutorial1>();
        if (aiming && aiming->targetTooltip && aiming->targetTooltip->gameObject()->activeInHierarchy() &&
            Rocket::current) {
            float x = 0;
            int n = 0;
            for (const BallRef& b : aiming->twoRedBalls)
                if (b) x += b->transform().position().x, ++n;
            const float dx = (n ? x / static_cast<float>(n) : 0) - Rocket::current->transform().position().x;
            const float v = std::fabs(dx) < 0.05f ? 0.0f : (dx > 0 ? 1.0f : -1.0f);
            if (v != stick) pad.SetAxis(0, stick = v);
            continue;
        }
        player.Step();
    }
    pad.SetAxis(0, 0);
    ASSERT_TRUE(KobkobLevel::instance);
    EXPECT_TRUE(KobkobLevel::instance->IsLevelWin()) << player.shots << " shots; " << run.Problems();
    EXPECT_GT(player.shots, 0);
    // Without a window the win window may close itself; with one, A closes it.
    const auto onMap = [] { return States::select_level.is_current(); };
    const auto onWindow = [] {
        return JoyManager::IsCurMap("JoyMap") || JoyManager::IsCurMap("JoyMapNoSocial");
    };
    ASSERT_TRUE(GameRun::RunUntil([&] { return onWindow() || onMap(); }, 30)) << Current();
    // A counts once the window has counted up its score, as a player presses again until it goes.
    for (int i = 0; i < 20 && onWindow(); ++i) {
        PressSdl(kA);
        GameRun::Run(0.5f);
    }
    EXPECT_TRUE(GameRun::RunUntil(onMap, 30)) << Current();
    // The map opens the next level's window by itself; A on it starts level 2.
    ASSERT_TRUE(GameRun::RunUntil([] { return States::wait_go.is_current(); }, 30)) << Current();
    ASSERT_TRUE(GameRun::RunUntil([] { return JoyManager::IsCurMap("JoyMap") && MapReady(); }, 10))
        << Current();
    const auto playing = [] {
        return States::play_level.is_current() && KobkobLevel::instance &&
               !KobkobLevel::instance->IsLevelEnded();
    };
    for (int i = 0; i < 10 && !playing(); ++i) {
        PressSdl(kA);
        GameRun::RunUntil(playing, 2);
    }
    EXPECT_TRUE(playing()) << Current() << "; " << run.Problems();
}

} // namespace
} // namespace bd
