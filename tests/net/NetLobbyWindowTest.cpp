// The network duel lobby over its state in the booted game: the level arrows, the locks of a duel with
// a bet and its return to the menus, the won bet's gold, a computer opponent's lives, the opponent's
// heart, the leaving question, the game-search receiver and the values from the server kept in range.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/random/Random.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "foundation/BuildData.h"
#include "foundation/GameManager.h"
#include "level/AddLifeNum.h"
#include "net/CommandProcessor.h"
#include "net/Connector.h"
#include "net/FBHelper.h"
#include "net/Gui_NetCreateGame.h"
#include "net/LevelProcessor.h"
#include "net/LoginManager.h"
#include "net/NetAvatarWindow.h"
#include "net/NetworkDuel.h"
#include "net/RequestObject.h"
#include "profile/Profile.h"
#include "screens/gui/OverGUICamera.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"
#include "tests/support/RecordedScreen.h"
#include "tests/support/Shots.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

// The frame time in seconds handed to each single step. A test sets a flag on the state and steps
// one frame to let the window act on it.
constexpr float kFrame = 1.0f / 60;
using WIN_TYPE = CommandProcessor::WIN_TYPE;

// The lobby state, the connector, the profile and the game manager are shared objects that outlive
// a test. The fixture therefore saves what it can't recompute and sets the rest back to fixed
// values afterwards.
class NetLobbyWindow : public ::testing::Test {
protected:
    void SetUp() override {
        test::UseRecordingDevice();
        test::UseGameGui();
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        // Leaves `screen` as the one state above the root, whatever the boot had opened. Changing
        // back to `screen` later closes everything a test has pushed on top of it.
        States::root.ChangeState(&States::root_state);
        States::root.PushState(&screen);
        p = Profile::current.get();
        gm = GameManager::instance.get();
        savedLastTime = p->netLastTime;
        savedSteam = gm->buildData->steam;
        LevelProcessor::multiplayerUpdated = true;
        // A round base for the gold checks: each expects 1000, or 1000 plus a winning or a
        // returned bet.
        p->goldMoney = 1000;
        savedEndOfGame = State_MainMenu::endOfMultiplayerGame;
        savedNetGame = GameManager::netGame;
    }
    void TearDown() override {
        RequestObject::StopWaiters();
        // A return to the menus loads a scene and can take `screen` out of the stack, so the root
        // state is the fallback target.
        if (States::root.IsInStack(&screen))
            States::root.ChangeState(&screen);
        else
            States::root.ChangeState(&States::root_state);
        // The lobby is one static state reused by each test. A flag left set here would start a
        // result, a level change or a rematch as soon as the next test opens it.
        State_NetCreateGame& s = lobby();
        s.firstGame = true;
        s.rateState = s.noCloseAndPlayBtns = s.startProcessWinType = false;
        s.readyPlayToSecondGame = s.enemyReadyToSecondGame = false;
        s.updateScoreStart = s.updateScore = s.updateRating = s.updateEnemy = false;
        s.changeLevel = s.changeEnemyLife = false;
        // Zero disarms these timers. One left running would bring in an opponent or start a level
        // during a later test.
        s.connectTimer = s.botTimer = 0;
        s.winType = 0;
        s.oldLifeCount = 0;
        s.countBotGames = 1;
        State_NetCreateGame::startBotGame = State_NetCreateGame::startLoadLevel = false;
        States::net_main.rate = 0;
        States::net_message.enemyWent = false;
        States::main_menu.startMultiplayer = false;
        State_MainMenu::endOfMultiplayerGame = savedEndOfGame;
        GameManager::netGame = savedNetGame;
        // The receiver is static and unregisters only when it is called, so a test that ends
        // during the search would leave it registered.
        CommandProcessor::getGameDelegat = nullptr;
        Connector* c = Connector::instance();
        c->Release();
        c->enemyInfo.reset();
        c->gameCreator = c->botGame = c->gameStarted = false;
        c->enemyAvatarId = 0;
        c->levelNum = 0;
        c->error.clear();
        c->dlgMessage.clear();
        FBHelper::instance()->enemyAvatar.reset();
        LoginManager::socialLogged = false;
        // The network lives follow from this time, so putting it back also returns the lives that
        // a test has spent.
        p->netLastTime = savedLastTime;
        gm->buildData->steam = savedSteam;
        LevelProcessor::multiplayerUpdated = false;
        Gui_NetCreateGame::level = 0;
        GUIText::SetBackend(nullptr);
        Graphics::SetDevice(nullptr);
        Screen::Reset();
    }
    static State_NetCreateGame& lobby() { return States::net_create_game; }
    // Puts a fresh opponent in the connector, so nothing remains of the previous case's life
    // counts. The avatar checks look for the name "Rival", and 450 is the same score that `Open`
    // gives the opponent.
    static void SetEnemy(int lives) {
        Connector* c = Connector::instance();
        c->enemyInfo = std::make_shared<EnemyInfo>("Rival", 3, 450);
        c->enemyInfo->lifeCount = lives;
    }
    // The lobby opened: a first game, or after a duel with the result `win` pending.
    Gui_NetCreateGame* Open(bool firstGame, int rate = 0, WIN_TYPE win = WIN_TYPE::LOOS, bool result = true) {
        // The bet index, the first-game flag and the result are set before the push, so that they
        // are in place when the lobby opens. An index above 0 after a duel makes it a duel with a
        // bet.
        States::net_main.rate = rate;
        lobby().firstGame = firstGame;
        lobby().winType = static_cast<int>(win);
        // `updateScoreStart` is what sets the result playing. With `result` false the lobby opens
        // after a duel but plays nothing, so a test can start the ending itself at a known moment.
        if (!firstGame && result) {
            lobby().gamerScore = static_cast<float>(p->netScore);
            lobby().enemyScore = 450;
            lobby().updateScoreStart = true;
        }
        States::root.PushState(&lobby());
        // Past the slide-in.
        GameRun::Run(1.2f);
        // Null when the state has built no window, so callers assert on the result before using
        // it.
        GameObject* go = lobby().gui_go.get();
        return go ? go->GetComponent<Gui_NetCreateGame>() : nullptr;
    }
    // After a duel without a bet the result plays out, then the lobby's buttons are free.
    bool ResultDone() {
        // Waits at most 8 seconds for the flag to drop and returns false when the time runs out.
        return GameRun::RunUntil([] { return !lobby().startProcessWinType; }, 8);
    }
    // The lobby has returned: popped, or the menus' scene is loading.
    static bool LobbyGone() {
        return States::root.IsInStack(&States::async_loader) ||
               !States::root.IsInStack(&States::net_create_game);
    }
    // The menus' scene, once its load has started, is loaded before the test goes on.
    void FinishReturn() {
        EXPECT_TRUE(GameRun::RunUntil([] { return !States::root.IsInStack(&States::async_loader); }, 10))
            << run.Problems();
        // The loaded menus may have rebuilt the stack without `screen`. It is then pushed again on
        // a bare root, and the last change of state closes whatever the menus opened above it.
        if (!States::root.IsInStack(&screen)) {
            States::root.ChangeState(&States::root_state);
            States::root.PushState(&screen);
        }
        States::root.ChangeState(&screen);
    }
    void Shot(const std::string& name) {
        // False means that no picture was taken and the recording device is still in place. After
        // a picture the recording device has to be installed again for the rest of the test.
        if (!test::WriteShot(name, 1024, 768, [] { Engine::StepFrame(kFrame); })) return;
        test::UseRecordingDevice();
    }

    GameRun run;
    // An empty state under the lobby: the place a test returns to between its cases.
    GameState screen{"Screen"};
    Profile* p = nullptr;
    GameManager* gm = nullptr;
    Timestamp savedLastTime;
    bool savedSteam = false;
    bool savedEndOfGame = false;
    bool savedNetGame = false;
};

TEST_F(NetLobbyWindow, TheCreatorsArrowsAfterADuelStopAtTheFirstAndLastLevel) {
    struct Case {
        bool firstGame;
        bool creator;
        bool shown;
    };
    // Being the creator is not enough in a first game, and being past the first game is not enough
    // for the other player. Only both together show the arrows.
    for (const Case k : {Case{true, true, false}, Case{false, false, false}, Case{false, true, true}}) {
        SCOPED_TRACE(std::string(k.firstGame ? "first game" : "after a duel") +
                     (k.creator ? ", creator" : ""));
        Connector::instance()->gameCreator = k.creator;
        // The window takes its level from the connector. Level 1 opens it at the lower end, where
        // the left arrow must already be off.
        Connector::instance()->levelNum = 1;
        SetEnemy(3);
        Gui_NetCreateGame* w = Open(k.firstGame);
        ASSERT_NE(w, nullptr);
        // A first game makes its player the creator.
        Connector::instance()->gameCreator = k.creator;
        if (!k.firstGame) {
            ASSERT_TRUE(ResultDone()) << run.Problems();
        }
        Engine::StepFrame(kFrame);
        EXPECT_EQ(w->ArrowsShown(), k.shown);
        if (!k.shown) {
            EXPECT_FALSE(w->LeftArrowEnabled());
            EXPECT_FALSE(w->RightArrowEnabled());
            // Level 2 has room on its left, so a level that stays at 2 shows that the press itself
            // is refused and not just stopped at level 1.
            w->level = 2;
            w->PressLeft();
            EXPECT_EQ(w->level, 2);
        } else {
            EXPECT_TRUE(w->needCloseBtn);
            EXPECT_TRUE(w->PlayEnabled());
            ASSERT_EQ(w->level, 1);
            EXPECT_FALSE(w->LeftArrowEnabled());
            EXPECT_TRUE(w->RightArrowEnabled());
            w->PressLeft();
            EXPECT_EQ(w->level, 1);
            w->PressRight();
            EXPECT_EQ(w->level, 2);
            EXPECT_TRUE(w->LeftArrowEnabled());
            // No frame is stepped between setting the level and reading the arrows, so their state
            // has to be worked out from `level` at each call.
            w->level = w->countLevels;
            EXPECT_FALSE(w->RightArrowEnabled());
            w->PressRight();
            EXPECT_EQ(w->level, w->countLevels);
            w->PressLeft();
            EXPECT_EQ(w->level, w->countLevels - 1);
        }
        // Closes the lobby, so that the next case opens a new window with its own flags.
        States::root.ChangeState(&screen);
    }
}

TEST_F(NetLobbyWindow, ADuelWithABetLocksArrowsPlayAndCloseAndReturnsTwoSecondsAfterALoss) {
    struct Case {
        int enemyLives;
        float wait;
    };
    // The wait depends on the opponent's lives: 2 seconds when some are left, 4 seconds when there
    // are none.
    for (const Case k : {Case{2, 2}, Case{0, 4}}) {
        SCOPED_TRACE(k.enemyLives);
        Connector::instance()->gameCreator = true;
        Connector::instance()->levelNum = 3;
        SetEnemy(k.enemyLives);
        // Bet index 2 with no result pending: the locks can be checked at rest, and the return is
        // started by hand further down.
        Gui_NetCreateGame* w = Open(false, 2, WIN_TYPE::LOOS, false);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(lobby().rateState);
        Engine::StepFrame(kFrame);
        EXPECT_FALSE(w->needCloseBtn);
        EXPECT_FALSE(w->LeftArrowEnabled());
        EXPECT_FALSE(w->RightArrowEnabled());
        EXPECT_FALSE(w->PlayEnabled());
        // The controls are pressed although they are disabled, since the handlers have to refuse
        // by themselves. Level 3 must stay and the player must not become ready.
        w->PressRight();
        w->PressPlay();
        EXPECT_EQ(w->level, 3);
        EXPECT_FALSE(lobby().readyPlayToSecondGame);
        // Escape asks nothing while the close button is hidden.
        w->OnEscape();
        EXPECT_FALSE(States::message_dialog.is_current());
        w->StartRoutine(w->RateOnLoose());
        // Brackets the wait by 0.2 seconds on each side. For a wait of 2 the lobby must still be
        // there at 1.8 seconds and be gone at 2.2.
        GameRun::Run(k.wait - 0.2f);
        EXPECT_FALSE(LobbyGone());
        GameRun::Run(0.4f);
        EXPECT_TRUE(LobbyGone());
        EXPECT_EQ(p->goldMoney, 1000) << "a lost bet is not given back";
        FinishReturn();
    }
    // The whole result of a lost bet ends with the same return.
    SetEnemy(2);
    // Here the result is pending, so the lobby plays it and starts the return without help. The 8
    // seconds cover both the result and the wait after it.
    ASSERT_NE(Open(false, 2, WIN_TYPE::LOOS), nullptr);
    EXPECT_TRUE(GameRun::RunUntil(LobbyGone, 8)) << run.Problems();
    FinishReturn();
}

TEST_F(NetLobbyWindow, AWonBetAddsItsWinningsOnceWhenTheCoinsHaveFlown) {
    // Looks at the object's name as well as its type, because `AddLifeNum` alone does not tell the
    // coins from other effects of that type.
    auto coinsFlying = [] {
        for (AddLifeNum* fx : World::FindObjectsOfType<AddLifeNum>())
            if (fx->gameObject()->name.find("FlyMoney") != std::string::npos) return true;
        return false;
    };
    // The opponent may have left meanwhile: the lobby still returns once.
    for (const bool opponentLeft : {false, true}) {
        SCOPED_TRACE(opponentLeft ? "the opponent left" : "the opponent stayed");
        // The case before has added its winnings, so the base is set again.
        p->goldMoney = 1000;
        SetEnemy(2);
        States::net_message.enemyWent = opponentLeft;
        ASSERT_NE(Open(false, 2, WIN_TYPE::WIN), nullptr);
        ASSERT_TRUE(GameRun::RunUntil(coinsFlying, 8)) << run.Problems();
        // The coins are already in the air and the gold has not moved yet: the winnings are added
        // at the end of the flight, not at its start.
        EXPECT_EQ(p->goldMoney, 1000);
        ASSERT_TRUE(GameRun::RunUntil(LobbyGone, 5)) << run.Problems();
        EXPECT_FALSE(coinsFlying());
        EXPECT_EQ(p->goldMoney, 1000 + State_NetMain::WINNING[2]);
        FinishReturn();
        // Runs on for half a second after the return, so that a second payment would show. Bet
        // index 2 wins 17, which gives 1017 once and would give 1034 twice.
        GameRun::Run(0.5f);
        EXPECT_EQ(p->goldMoney, 1017);
        EXPECT_TRUE(States::main_menu.startMultiplayer);
        // The return leaves this flag set on the shared menu state. It is cleared here so that the
        // next case has to set it anew.
        States::main_menu.startMultiplayer = false;
        // Other entries in the run's problems are allowed; one holding "error:" fails the test.
        EXPECT_EQ(run.Problems().find("error:"), std::string::npos) << run.Problems();
    }
}

TEST_F(NetLobbyWindow, BothDiedCostsEachSideANetworkLifeNotBelowNone) {
    NetworkDuel* duel = NetworkDuel::instance();
    for (const int enemyLives : {2, 0}) {
        SCOPED_TRACE(enemyLives);
        // Gives back the network life that the previous case spent, so both cases start from the
        // same count.
        p->netLastTime = savedLastTime;
        const int lives = duel->GetCurLifesCount();
        ASSERT_GT(lives, 0);
        SetEnemy(enemyLives);
        ASSERT_NE(Open(false, 0, WIN_TYPE::BOTH_DIED), nullptr);
        ASSERT_TRUE(ResultDone()) << run.Problems();
        EXPECT_EQ(duel->GetCurLifesCount(), lives - 1);
        // From 2 lives the opponent goes to 1, and from 0 stays at 0. `oldLifeCount` keeps the
        // number from before the loss, 2 or 0, so the window can still compare the two.
        EXPECT_EQ(Connector::instance()->enemyInfo->lifeCount, std::max(enemyLives - 1, 0));
        EXPECT_EQ(Connector::instance()->enemyInfo->oldLifeCount, enemyLives);
        States::root.ChangeState(&screen);
    }
}

TEST_F(NetLobbyWindow, AComputerOpponentWithLivesIsReadyForARematchOneToThreeSecondsAfterTheResult) {
    Connector::instance()->botGame = true;
    lobby().countBotGames = 3;
    SetEnemy(2);
    Gui_NetCreateGame* w = Open(false);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(ResultDone()) << run.Problems();
    EXPECT_FALSE(lobby().enemyReadyToSecondGame);
    // The delay is random, so only its limits are checked: not ready at 0.9 seconds, ready by 0.9
    // + 2.3 = 3.2 at the latest.
    GameRun::Run(0.9f);
    EXPECT_FALSE(lobby().enemyReadyToSecondGame);
    EXPECT_TRUE(GameRun::RunUntil([] { return lobby().enemyReadyToSecondGame; }, 2.3f));
}

TEST_F(NetLobbyWindow, TheRematchPlayNeedsNetworkLivesAndThenShowsThePlayerReady) {
    Connector::instance()->gameCreator = true;
    Connector::instance()->levelNum = 2;
    SetEnemy(2);
    Gui_NetCreateGame* w = Open(false);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(ResultDone()) << run.Problems();
    Engine::StepFrame(kFrame);
    ASSERT_TRUE(w->PlayEnabled());
    NetworkDuel* duel = NetworkDuel::instance();
    // Spends the lives one at a time, so the test doesn't depend on how many a player starts with.
    while (duel->GetCurLifesCount() > 0)
        duel->ApplyLostLife();
    // Differs from the connector's level 2, so `levelNum` tells whether the press was accepted: it
    // stays 2 after the refusal and becomes 5 after the accepted one.
    w->level = 5;
    w->PressPlay();
    Engine::StepFrame(kFrame);
    EXPECT_TRUE(States::root.IsInStack(&States::no_lifes));
    EXPECT_FALSE(lobby().readyPlayToSecondGame);
    EXPECT_EQ(Connector::instance()->levelNum, 2);
    // Closes the offer above the lobby without closing the lobby itself, so `w` remains the same
    // window. The time set next brings the lives back for the second press.
    States::root.ChangeState(&lobby());
    p->netLastTime = savedLastTime;
    Engine::StepFrame(kFrame);
    w->PressPlay();
    EXPECT_TRUE(lobby().readyPlayToSecondGame);
    EXPECT_EQ(Connector::instance()->levelNum, 5);
    Engine::StepFrame(kFrame);
    EXPECT_FALSE(w->PlayShown());
}

TEST_F(NetLobbyWindow, AComputerOpponentWithoutLivesIsGivenOneToFour) {
    Gui_NetCreateGame* w = Open(true);
    ASSERT_NE(w, nullptr);
    lobby().botTimer = 0;
    EXPECT_TRUE(w->waitToGameConnect);
    // Twelve fixed seeds vary the random count of lives while keeping each run repeatable. Every
    // seed starts again from an opponent with 0 lives.
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        Random::InitState(seed);
        SetEnemy(0);
        // Both flags are needed for one pass: this one starts the computer's game, and
        // `updateEnemy` makes the window take in the opponent. The frame clears `startBotGame`
        // again.
        State_NetCreateGame::startBotGame = true;
        lobby().updateEnemy = true;
        Engine::StepFrame(kFrame);
        const int lives = Connector::instance()->enemyInfo->lifeCount;
        EXPECT_GE(lives, 1);
        EXPECT_LE(lives, 4);
        EXPECT_FALSE(State_NetCreateGame::startBotGame);
        EXPECT_FALSE(w->waitToGameConnect);
        EXPECT_GT(lobby().connectTimer, 0) << "the level start is armed";
        EXPECT_EQ(w->avatarEnemy->gamerName, "Rival");
        // The level is not to start in this test.
        lobby().connectTimer = 0;
    }
}

TEST_F(NetLobbyWindow, TheOpponentsHeartShowsZeroFirstPulsesOnARiseAndShakesOnAFall) {
    Gui_NetCreateGame* w = Open(true);
    ASSERT_NE(w, nullptr);
    lobby().botTimer = 0;
    Engine::StepFrame(kFrame);
    EXPECT_EQ(w->labelHeart.text, "0");
    SetEnemy(3);
    // The direction comes from comparing this old count with the opponent's current one. 2 against
    // 3 is a rise; further down 3 against 2 is a fall.
    lobby().oldLifeCount = 2;
    lobby().changeEnemyLife = true;
    float scale = 1, offset = 0;
    // The movement goes out and comes back, so the largest values over ten frames are kept instead
    // of the last ones.
    for (int i = 0; i < 10; ++i) {
        Engine::StepFrame(kFrame);
        scale = std::max(scale, w->iconEnemyScale);
        offset = std::max(offset, std::abs(w->iconEnemyXOffset));
    }
    EXPECT_EQ(w->labelHeart.text, "3");
    EXPECT_GT(scale, 1.05f) << "a rise pulses";
    EXPECT_EQ(offset, 0);
    lobby().oldLifeCount = 3;
    Connector::instance()->enemyInfo->lifeCount = 2;
    lobby().changeEnemyLife = true;
    // Only the scale is reset for the second half. The offset was just checked to be 0, so any
    // shake found now belongs to the fall.
    scale = 1;
    for (int i = 0; i < 10; ++i) {
        Engine::StepFrame(kFrame);
        scale = std::max(scale, w->iconEnemyScale);
        offset = std::max(offset, std::abs(w->iconEnemyXOffset));
    }
    EXPECT_EQ(w->labelHeart.text, "2");
    EXPECT_GT(offset, 2) << "a fall shakes";
    EXPECT_EQ(scale, 1);
    // A count from the server beyond the network lives shows as none.
    Connector::instance()->enemyInfo->lifeCount = 200;
    // `changeEnemyLife` is not set this time: the label follows the opponent's count on an
    // ordinary frame too.
    Engine::StepFrame(kFrame);
    EXPECT_EQ(w->labelHeart.text, "0");
}

TEST_F(NetLobbyWindow, EnterAsksTheQuestionEscapeAsksAndYesGivesTheBetBackOnce) {
    for (const bool enter : {false, true}) {
        SCOPED_TRACE(enter ? "Enter" : "Escape");
        Gui_NetCreateGame* w = Open(true, 1);
        ASSERT_NE(w, nullptr);
        lobby().botTimer = 0;
        Engine::StepFrame(kFrame);
        ASSERT_TRUE(w->needCloseBtn);
        // Input takes ownership of the backend. The raw pointer is kept to send the keys and is
        // not used after the backend is removed below.
        auto backend = std::make_unique<RecordingInputBackend>();
        RecordingInputBackend* input = backend.get();
        Input::SetBackend(std::move(backend));
        const KeyCode key = enter ? KeyCode::Return : KeyCode::Escape;
        // Down and up each get a frame of their own, so the window sees one complete press and no
        // key stays held.
        input->KeyDown(key);
        Engine::StepFrame(kFrame);
        input->KeyUp(key);
        Engine::StepFrame(kFrame);
        Input::SetBackend(nullptr);
        ASSERT_TRUE(States::message_dialog.is_current());
        EXPECT_EQ(States::message_dialog.message, "END_GAME");
        ASSERT_TRUE(States::message_dialog.OnYesDelegat);
        // Closes the dialog first and then calls its Yes handler by hand, as an answer would. Bet
        // index 1 is 5 gold, so the player ends with 1005.
        States::message_dialog.OnReturn();
        Engine::StepFrame(kFrame);
        States::message_dialog.OnYesDelegat();
        EXPECT_EQ(p->goldMoney, 1000 + State_NetMain::RATES[1]);
        // Leaving has already returned the bet, so asking again must add nothing: 1005, not 1010.
        lobby().CheckRate();
        EXPECT_EQ(p->goldMoney, 1000 + State_NetMain::RATES[1]);
        EXPECT_TRUE(LobbyGone());
        p->goldMoney = 1000;
        States::root.ChangeState(&screen);
    }
}

TEST_F(NetLobbyWindow, AGameFoundAfterTheWaitIsJoinedOnTheNextFrameWithItsLevelKeptInRange) {
    Gui_NetCreateGame* w = Open(true);
    ASSERT_NE(w, nullptr);
    lobby().botTimer = 0;
    EXPECT_FALSE(CommandProcessor::getGameDelegat) << "not before the wait";
    // Cuts the search's wait to 0.05 seconds, so that running 0.1 seconds passes it and registers
    // the receiver.
    w->waitConnectTimer = 0.05f;
    GameRun::Run(0.1f);
    ASSERT_TRUE(CommandProcessor::getGameDelegat);
    CommandProcessor::getGameDelegat({CommandProcessor::GameHolder(7, 99, "open")});
    EXPECT_FALSE(CommandProcessor::getGameDelegat) << "the receiver unregisters itself";
    // The receiver only stores the game in the window. The next frame takes it from there, joins
    // it and empties `game`.
    ASSERT_TRUE(w->game.has_value());
    Engine::StepFrame(kFrame);
    EXPECT_FALSE(w->game.has_value());
    EXPECT_EQ(w->level, 1) << "a level outside the multiplayer levels is not used";
}

TEST_F(NetLobbyWindow, TheOpponentsAvatarIsBuiltInThePhotoOrAvatarZero) {
    Avatars avatars = Avatars::Default();
    ASSERT_GE(avatars.avatarStr.size(), 3u);
    // Pictures are compared by pointer, so the content and size of this one don't matter.
    auto photo = std::make_shared<Texture>("photo", Image(4, 4));
    Gui_NetCreateGame* w = Open(true);
    ASSERT_NE(w, nullptr);
    lobby().botTimer = 0;
    ASSERT_NE(w->avatarEnemy.get(), nullptr);
    EXPECT_EQ(w->avatarEnemy->avatarIcon.texture, w->waitAvatar);
    struct Case {
        int id;
        bool logged;
        int shown; // -1: the photo
    };
    // An id in the table shows that avatar, and 99, past its end, falls back to 0. For -1 the
    // login decides: the photo when logged in, avatar 0 when not.
    for (const Case k : {Case{2, false, 2}, Case{99, false, 0}, Case{-1, true, -1}, Case{-1, false, 0}}) {
        SCOPED_TRACE(k.id);
        SetEnemy(2);
        Connector::instance()->enemyAvatarId = k.id;
        LoginManager::socialLogged = k.logged;
        // The photo is present in every case, so the last one shows that having a photo is not
        // enough without the login.
        FBHelper::instance()->enemyAvatar = photo;
        w->UpdateEnemy();
        EXPECT_EQ(w->avatarEnemy->fbAvatar, k.shown < 0);
        EXPECT_EQ(w->avatarEnemy->avatarIcon.texture, k.shown < 0 ? photo : avatars.GetAvatar(k.shown));
        EXPECT_EQ(w->avatarEnemy->gamerName, "Rival");
        ASSERT_NE(w->ratingEnemy.get(), nullptr);
    }
}

// With BD_SCREENSHOT_DIR set, both forms after a duel: Net-Gui_NetCreateGame.png and
// Net-Gui_NetCreateGameSteam.png.
TEST_F(NetLobbyWindow, ThePicturesOfBothForms) {
    for (const bool steam : {false, true}) {
        // Set before the lobby opens, because the window is built in the form this flag selects.
        gm->buildData->steam = steam;
        Connector::instance()->gameCreator = true;
        Connector::instance()->levelNum = 4;
        SetEnemy(3);
        ASSERT_NE(Open(false), nullptr);
        ASSERT_TRUE(ResultDone()) << run.Problems();
        // Makes the picture show the opponent as ready. The half second after it gives the window
        // time to draw the change.
        lobby().enemyReadyToSecondGame = true;
        GameRun::Run(0.5f);
        Shot(steam ? "Net/Gui_NetCreateGameSteam" : "Net/Gui_NetCreateGame");
        States::root.ChangeState(&screen);
    }
}

} // namespace
} // namespace bd
