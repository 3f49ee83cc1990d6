// Level 1 as a player who has seen the lessons plays it: the controls slide away in the opponent's
// turn and back in the player's, caught coins slide the money counter in and out, and after the win
// the catch-coins message pulses while the coins fall.
#include "content/HudTemplates.h"
#include "content/OptionsTemplates.h"
#include "content/levels/LevelBoot.h"
#include "duel/DuelComponent.h"
#include "duel/ai/BestBallFinder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/gui/GUIText.h"
#include "engine/gui/sdl/SdlFont.h"
#include "engine/random/Random.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "foundation/Utils.h"
#include "level/KobkobLevel.h"
#include "map/hud/CatchCoinsMessage.h"
#include "map/hud/GameButtonsArray.h"
#include "map/hud/MoneyPanel.h"
#include "map/menus/Gui_OptionsCallButton.h"
#include "profile/Profile.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/OffscreenDevice.h"
#include "tests/support/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace bd {
namespace {

constexpr float kFrame = 1.0f / 60;

TEST(LevelHudScenario, ControlsSlideWithTheTurnsCoinsShowTheCounterAndTheWinPulsesTheCatchMessage) {
    test::HeadlessGame game;
    // Pictures show the window-layer texts too.
    const bool pictures = std::getenv("BD_SCREENSHOT_DIR") != nullptr;
    if (pictures) {
        GUIPresenter::Install();
        GUIText::SetBackend(MakeSdlFontBackend());
    }
    Random::InitState(12345);
    Utils::OrderRandom().SetSource(std::make_shared<SeededRandom>(20240601));
    ASSERT_TRUE(LevelBoot::StartLevel(1));
    for (int i = 0; i < 600 && !(KobkobLevel::instance && KobkobLevel::instance->level_loaded); ++i) {
        if (Profile* p = Profile::current.get()) p->tutorShowedMask = -1;
        Engine::StepFrame(kFrame);
    }
    KobkobLevel* level = KobkobLevel::instance.get();
    ASSERT_NE(level, nullptr) << game.log.Problems();
    GameButtonsArray* set = level->gameButtons.get();
    ASSERT_NE(set, nullptr);
    Gui_OptionsCallButton* options = nullptr;
    MoneyPanel* money = level->moneyPanel.get();
    ASSERT_NE(money, nullptr);
    const float moneyShown = HudTemplates::kMoneyX;

    BestBallFinder finder;
    finder.difficultyLevel = static_cast<int32_t>(BestBallFinder::LEVEL::VERYHARD);
    finder.poddavki = 0;
    ScriptedPlayer player;
    player.chooser = [&finder]() -> std::optional<ScriptedPlayer::Choice> {
        const DuelComponent* duel = DuelComponent::instance.get();
        if (!duel || !duel->is_current_player || !BestBallFinder::GetSlideRocket(true)) return std::nullopt;
        std::optional<BestBallFinder::Result> found = finder.FindBestBall(true);
        if (!found || !found->HasTarget()) return std::nullopt;
        return ScriptedPlayer::Choice{found->target_ball, found->ball_type_to_fire};
    };

    bool awayInOpponentsTurn = false, backInPlayersTurn = false;
    bool moneyIn = false, moneyOutAgain = false;
    float opponentSince = -1, moneyInAt = -1;
    bool catchShown = false, sawOpponent = false;
    float catchAlphaMin = 2, catchAlphaMax = -1;
    float t = 0;
    // The counter is in once coins were caught, and out again after its show time.
    auto watchMoney = [&] {
        const float mx = money->transform().position().x;
        if (!moneyIn && money->old_money > 0 && std::fabs(mx - moneyShown) < 1e-3f) {
            moneyIn = true;
            moneyInAt = t;
            // With BD_SCREENSHOT_DIR set the frame with the counter in is written there as hud-money.png.
            if (const char* dir = std::getenv("BD_SCREENSHOT_DIR");
                dir && test::UseOffscreenDevice(1024, 768)) {
                Graphics::RequestCapture();
                Graphics::device()->SyncScreen();
                Engine::StepFrame(kFrame);
                t += kFrame;
                if (auto shot = Graphics::TakeCapture()) SavePng(*shot, std::string(dir) + "/hud-money.png");
            }
        }
        if (moneyIn && !moneyOutAgain && std::fabs(mx - (moneyShown + money->shiftMoney)) < 1e-3f &&
            t - moneyInAt >= money->moneyShowTime)
            moneyOutAgain = true;
    };
    for (int frame = 0; frame < 60 * 400 && !level->IsLevelEnded(); ++frame) {
        // Missing until the opponent's first turn, so that the opponent gets one.
        player.intent = sawOpponent ? ScriptedPlayer::Intent::Clear : ScriptedPlayer::Intent::Miss;
        Engine::StepFrame(kFrame);
        player.Step();
        t += kFrame;
        const DuelComponent* duel = DuelComponent::instance.get();
        if (!duel) continue;
        // The set adopts the live options button when play starts.
        if (!options) {
            options = set->optionsButton.get();
            if (!options) continue;
            EXPECT_EQ(options->transform().parent(), &set->transform());
            EXPECT_EQ(options, Gui_OptionsCallButton::instance.get());
        }
        const float x = options->transform().localPosition().x;
        if (!duel->is_current_player) {
            sawOpponent = true;
            if (opponentSince < 0) opponentSince = t;
            if (t - opponentSince > HudTemplates::kHideTime + 0.1f && !set->visible &&
                set->isDisableButtons && std::fabs(x - OptionsTemplates::kPlayButtonHideX) < 1e-3f)
                awayInOpponentsTurn = true;
        } else {
            // Slid from the hidden place back home.
            if (awayInOpponentsTurn && set->visible && !set->isDisableButtons && std::fabs(x) < 1e-3f)
                backInPlayersTurn = true;
            opponentSince = -1;
        }
        watchMoney();
    }
    ASSERT_TRUE(level->IsLevelWin()) << game.log.Problems();
    // After the win the coins fall with the message pulsing.
    const DuelComponent* duel = DuelComponent::instance.get();
    ASSERT_NE(duel, nullptr);
    bool catchOver = false;
    for (int frame = 0; frame < 60 * 30 && !(catchOver && moneyOutAgain); ++frame) {
        Engine::StepFrame(kFrame);
        t += kFrame;
        watchMoney();
        const GameObject* hint = duel->catchMessage.get();
        if (hint && hint->activeSelf()) {
            // With BD_SCREENSHOT_DIR set a frame of the message is written there as hud-catch.png.
            if (const char* dir = std::getenv("BD_SCREENSHOT_DIR"); !catchShown && dir) {
                Graphics::RequestCapture();
                Graphics::device()->SyncScreen();
                Engine::StepFrame(kFrame);
                t += kFrame;
                if (auto shot = Graphics::TakeCapture()) SavePng(*shot, std::string(dir) + "/hud-catch.png");
            }
            catchShown = true;
            const float a = hint->GetComponent<CatchCoinsMessage>()->color.a;
            catchAlphaMin = std::min(catchAlphaMin, a);
            catchAlphaMax = std::max(catchAlphaMax, a);
        } else if (catchShown) {
            catchOver = true;
        }
    }
    EXPECT_TRUE(awayInOpponentsTurn);
    EXPECT_TRUE(backInPlayersTurn);
    EXPECT_TRUE(moneyIn);
    EXPECT_TRUE(moneyOutAgain);
    EXPECT_TRUE(catchShown);
    EXPECT_GT(catchAlphaMax - catchAlphaMin, 0.05f) << "the message pulses";
    EXPECT_EQ(game.log.Count(LogLevel::Error), 0) << game.log.Problems();
    if (pictures) GUIText::SetBackend(nullptr);
}

} // namespace
} // namespace bd
