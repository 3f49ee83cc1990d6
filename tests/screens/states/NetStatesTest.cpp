// The network duel's screens with the connector's flags set by hand: the bot offer and its games, the
// stake refund, the pause time-out, the score animation, the exits after a game and the lobby's
// message, the chat texts and the dropped game list.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "foundation/BuildData.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "foundation/LocDB.h"
#include "net/CommandProcessor.h"
#include "net/Connector.h"
#include "net/Gui_NetCreateGame.h"
#include "net/RatingWindow.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace bd {
namespace {

// The step is passed to the engine explicitly, so the durations measured below are simulated
// seconds and do not depend on the machine's speed.
constexpr float kFrame = 1.0f / 60;

class NetStates : public ::testing::Test {
protected:
    void SetUp() override {
        Input::SetBackend(std::make_unique<RecordingInputBackend>());
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        States::root.ChangeState(&States::root_state);
        // This plain state lies under the network screens. The tests change back to it to drop
        // those screens, or check that a return lands on it.
        States::root.PushState(&screen);
        c = Connector::instance();
        p = Profile::current.get();
        gm = GameManager::instance.get();
        // The parameter array is static and is altered by the next call, so a copy is kept for
        // TearDown.
        savedParams = ShopDB::intParamsArray;
        SetBotWaitingTime(30);
        Reset();
    }
    void TearDown() override {
        Reset();
        ShopDB::intParamsArray = savedParams;
        Time::timeScale = 1;
        Input::SetBackend(nullptr);
    }
    // The connector and the screens outlive a single test, so their flags are cleared both before
    // and after it. A leftover error or message would otherwise act in the next test.
    void Reset() {
        c->gameId = 0;
        c->botGame = false;
        c->enemyInfo.reset();
        c->error.clear();
        c->dlgMessage.clear();
        c->expiredGame = false;
        States::net_main.rate = 0;
        States::net_message.message.clear();
        States::net_message.enemyWent = false;
        States::net_message.expiredGame = false;
        States::net_message.errorOnNetMainMenu = false;
        States::net_create_game.firstGame = true;
        States::net_create_game.winType = 0;
        States::main_menu.startMultiplayer = false;
        State_MainMenu::endOfMultiplayerGame = false;
    }
    static void SetBotWaitingTime(int seconds) {
        const size_t i = static_cast<size_t>(ShopDB::SERVICE_INDEXES::BOT_WAITING_TIME);
        // The array may be shorter than the index; the new slots are filled with zero.
        if (ShopDB::intParamsArray.size() <= i) ShopDB::intParamsArray.resize(i + 1);
        ShopDB::intParamsArray[i] = seconds;
    }
    // Frames until `done` or `limit` seconds; answers the seconds run.
    template <class F> static float RunFor(F done, float limit) {
        // The condition is checked before each frame, so one that already holds answers 0. Running
        // out of time is not reported: the result is then about the limit, and the caller has to
        // judge it. The count adds frame lengths and ignores Time::timeScale.
        float t = 0;
        while (!done() && t < limit) {
            Engine::StepFrame(kFrame);
            t += kFrame;
        }
        return t;
    }
    // The screen after a finished game, as the play-level state pushes it.
    void AfterGame(bool bot, int botGamesLeft) {
        c->gameId = 9;
        c->botGame = bot;
        State_NetCreateGame& create = States::net_create_game;
        create.firstGame = false;
        create.countBotGames = botGamesLeft;
        States::root.PushState(&create);
    }

    GameRun run;
    GameState screen{"Screen"};
    Connector* c = nullptr;
    Profile* p = nullptr;
    GameManager* gm = nullptr;
    std::vector<int32_t> savedParams;
};

TEST_F(NetStates, TheBotGameIsAskedFor21To29SecondsAfterTheScreenOpened) {
    State_NetCreateGame& create = States::net_create_game;
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        Random::InitState(seed);
        // The screen object is reused, so each seed has to present itself as a first game for a
        // new bot count and timer to be drawn.
        create.firstGame = true;
        States::root.PushState(&create);
        ASSERT_TRUE(create.is_current());
        EXPECT_GE(create.countBotGames, 1);
        EXPECT_LE(create.countBotGames, GamePrefs::instance()->MAX_BOT_GAME);
        // With game time stopped, the timer can only run out if it counts unscaled time.
        Time::timeScale = 0;
        const float asked = RunFor([&] { return create.botTimer <= 0; }, 40);
        // The measured time grows in whole frames, so one frame is allowed on either side.
        EXPECT_GE(asked, 21 - kFrame) << seed;
        EXPECT_LE(asked, 29 + kFrame) << seed;
        Time::timeScale = 1;
        States::root.PopState();
    }
}

TEST_F(NetStates, UsedUpBotGamesShowTheOpponentsExitTwoSecondsLaterAndLeadToTheMainMenu) {
    // One bot game is left and entering the screen uses it up, which is what starts the opponent's
    // exit.
    AfterGame(true, 1);
    State_NetCreateGame& create = States::net_create_game;
    EXPECT_EQ(create.countBotGames, 0);
    const float shown = RunFor([] { return States::net_message.is_current(); }, 5);
    EXPECT_NEAR(shown, 2, 0.1f);
    EXPECT_EQ(States::net_message.message, "NET_GAMER_EXIT");
    // The flags are set at once, but the main menu becomes current only after some frames, hence
    // the wait below.
    States::net_message.OnReturn();
    EXPECT_TRUE(States::main_menu.startMultiplayer);
    EXPECT_FALSE(GameManager::netGame);
    ASSERT_TRUE(GameRun::RunUntil([] { return States::main_menu.is_current(); }, 10)) << run.Problems();
}

TEST_F(NetStates, ASecondBotGameAgainstAnOpponentWithoutLivesWaitsTenSeconds) {
    State_NetCreateGame& create = States::net_create_game;
    c->enemyInfo = std::make_shared<EnemyInfo>();
    // The lives must be known before the screen is entered, because the entry chooses the waiting
    // time from them.
    c->enemyInfo->lifeCount = 0;
    AfterGame(true, 3);
    EXPECT_EQ(create.countBotGames, 2);
    EXPECT_FLOAT_EQ(create.botWaitTimer, 10);
    EXPECT_TRUE(create.noCloseAndPlayBtns);
    const float left = RunFor([] { return States::net_message.is_current(); }, 60);
    EXPECT_NEAR(left, 10, 0.1f);
    EXPECT_EQ(States::net_message.message, "NET_GAMER_EXIT");
    // This removes the message and the game screen from the stack. Pushing the game screen again
    // while it was still there would fail as a duplicate.
    States::root.ChangeState(&screen);

    // With lives left the bot stays 30 to 49 s.
    for (uint32_t seed : {7u, 8u, 9u}) {
        Random::InitState(seed);
        c->enemyInfo = std::make_shared<EnemyInfo>();
        c->enemyInfo->lifeCount = 2;
        AfterGame(true, 3);
        EXPECT_GE(create.botWaitTimer, 30);
        EXPECT_LE(create.botWaitTimer, 49);
        States::root.ChangeState(&screen);
    }
}

TEST_F(NetStates, AnOpponentLeavingAStakedGameGivesTheStakeBackOnce) {
    // The rate is an index into RATES, not an amount of gold.
    States::net_main.rate = 2;
    const int gold = p->goldMoney;
    AfterGame(false, 1);
    EXPECT_TRUE(States::net_create_game.rateState);
    // The error is set as the connector would report it; the screen picks it up in its next frame.
    c->error = "NET_GAMER_EXIT";
    Engine::StepFrame(kFrame);
    ASSERT_TRUE(States::net_message.is_current());
    EXPECT_EQ(p->goldMoney, gold + State_NetMain::RATES[2]);
    // The message asks again when it closes.
    States::net_message.OnReturn();
    // Closing the message checks the stake a second time, and the gold must stay at one refund.
    EXPECT_EQ(p->goldMoney, gold + State_NetMain::RATES[2]);
    ASSERT_TRUE(GameRun::RunUntil([] { return States::main_menu.is_current(); }, 10)) << run.Problems();
    EXPECT_EQ(p->goldMoney, gold + State_NetMain::RATES[2]);
    // Without a stake nothing comes back.
    States::net_main.rate = 0;
    // The mark of the earlier refund is cleared, so the zero rate alone has to prevent a payment
    // here.
    States::net_create_game.wasReturnRate = false;
    States::net_create_game.CheckRate();
    EXPECT_EQ(p->goldMoney, gold + State_NetMain::RATES[2]);
}

TEST_F(NetStates, ThePauseMessageClosesAfter120SecondsOfRealTime) {
    // The text comes before Show, since showing the message sets the time-out according to it.
    States::net_message.message = "NET_PAUSE";
    States::net_message.Show();
    ASSERT_TRUE(States::net_message.is_current());
    EXPECT_FLOAT_EQ(States::net_message.exitTimer, 120);
    // A stopped game must not stop the time-out, so the timer has to use unscaled time.
    Time::timeScale = 0;
    const float open = RunFor([] { return !States::net_message.is_current(); }, 130);
    EXPECT_NEAR(open, 120, 0.1f);
    Time::timeScale = 1;
    // Without a server game it goes to the main menu, which reopens the lobby.
    EXPECT_TRUE(States::main_menu.startMultiplayer);
    ASSERT_TRUE(GameRun::RunUntil([] { return States::main_menu.is_current(); }, 10)) << run.Problems();

    // Other messages wait for the player.
    States::root.ChangeState(&States::root_state);
    States::root.PushState(&screen);
    States::net_message.message = "NET_ERROR";
    States::net_message.Show();
    // Zero means no time-out. The 130 seconds run below exceed the pause message's 120, so a
    // wrongly started timer would show.
    EXPECT_FLOAT_EQ(States::net_message.exitTimer, 0);
    GameRun::Run(130);
    EXPECT_TRUE(States::net_message.is_current());
}

TEST_F(NetStates, TheScoreAnimationReachesTheReportedValuesAtTwoSecondsAndNeverShowsANegativeScore) {
    State_NetCreateGame& create = States::net_create_game;
    // The animation runs from these old values to the reported ones: 100 to -20 for the player and
    // 50 to 80 for the opponent.
    p->netScore = 100;
    c->enemyInfo = std::make_shared<EnemyInfo>();
    c->enemyInfo->score = 50;
    AfterGame(false, 1);
    create.winType = static_cast<int>(CommandProcessor::WIN_TYPE::WIN);
    create.gamerScore = -20;
    create.enemyScore = 80;
    // This is the request to start. The screen answers by raising updateScore, which stays set
    // while the animation runs.
    create.updateScoreStart = true;
    float t = 0, atOne = -1;
    bool negative = false;
    while (t < 2.5f) {
        Engine::StepFrame(kFrame);
        t += kFrame;
        if (create.updateScore) {
            negative = negative || create.gamerScoreUpdate < 0 || create.enemyScoreUpdate < 0;
            // The first value at or after one second is kept, as a sample of the middle of the
            // two-second run.
            if (atOne < 0 && t >= 1) atOne = create.gamerScoreUpdate;
        }
        // The last two frames before the end are left out, since summed frame lengths may differ
        // slightly from the screen's own timer.
        if (t < 2 - 2 * kFrame) {
            EXPECT_TRUE(create.updateScore) << t;
        }
    }
    EXPECT_FALSE(negative);
    // Halfway from 100 to -20 is 40. Heading for the clamped 0 instead would give 50, so this
    // shows that the negative target is used and the result is limited afterwards.
    EXPECT_NEAR(atOne, 40, 2);
    EXPECT_FALSE(create.updateScore);
    // The stored score is limited to 0 as well, not just the displayed one.
    EXPECT_EQ(p->netScore, 0);
    EXPECT_FLOAT_EQ(create.gamerScoreUpdate, 0);
    EXPECT_FLOAT_EQ(create.enemyScoreUpdate, 80);
    EXPECT_EQ(c->enemyInfo->score, 80);
    // The lobby window took the final ratings.
    const Gui_NetCreateGame* w = create.gui_go ? create.gui_go->GetComponent<Gui_NetCreateGame>() : nullptr;
    // The window's fields are read next, so the test stops here if the window is missing.
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(create.updateRating);
    ASSERT_NE(w->ratingEnemy.get(), nullptr);
    EXPECT_EQ(w->ratingEnemy->rating, c->enemyInfo->rating);
    EXPECT_EQ(w->ratingGamer->rating, p->rating);

    // After a loss the opponent's record shows its new score at once.
    create.winType = static_cast<int>(CommandProcessor::WIN_TYPE::LOOS);
    create.enemyScore = 30;
    create.gamerScore = 10;
    create.updateScoreStart = true;
    // A single frame is enough, although an animation was requested again.
    Engine::StepFrame(kFrame);
    EXPECT_EQ(c->enemyInfo->score, 30);
    EXPECT_FLOAT_EQ(create.enemyScoreUpdate, 30);
}

TEST_F(NetStates, ALostGameEndsInTheMainMenuMarkedEndedAndAWonOneReopensTheLobby) {
    struct Case {
        CommandProcessor::WIN_TYPE result;
        bool ended, reopen;
    };
    for (const Case& k : {Case{CommandProcessor::WIN_TYPE::LOOS, true, false},
                          Case{CommandProcessor::WIN_TYPE::BOTH_DIED, true, false},
                          Case{CommandProcessor::WIN_TYPE::WIN, false, true}}) {
        // Both menu flags may still be set from the previous case, which would hide a missing
        // change.
        Reset();
        AfterGame(false, 1);
        States::net_create_game.winType = static_cast<int>(k.result);
        States::net_create_game.OnReturn();
        // Both flags are read before another frame runs, so the main menu has had no chance to act
        // on them.
        EXPECT_EQ(State_MainMenu::endOfMultiplayerGame, k.ended);
        EXPECT_EQ(States::main_menu.startMultiplayer, k.reopen);
        ASSERT_TRUE(GameRun::RunUntil([] { return States::main_menu.is_current(); }, 10)) << run.Problems();
        // The case ended in the main menu, so the starting stack is built again for the next one.
        States::root.ChangeState(&States::root_state);
        States::root.PushState(&screen);
    }
}

TEST_F(NetStates, ALobbyErrorNoLongerBlocksLaterReturnsToTheLobby) {
    // The connection fails once the window is up (the window clears older texts when it starts): the
    // lobby shows "NET_ERROR" as its own message.
    States::root.PushState(&States::net_main);
    Engine::StepFrame(kFrame);
    States::net_main.FailConnect();
    Engine::StepFrame(kFrame);
    ASSERT_TRUE(States::net_message.is_current());
    EXPECT_EQ(States::net_message.message, "NET_ERROR");
    EXPECT_TRUE(States::net_message.errorOnNetMainMenu);
    // This closes the message alone and uncovers the lobby, which then needs its own return to
    // reach the screen below.
    States::net_message.OnSimpleReturn();
    States::net_main.OnReturn();
    EXPECT_TRUE(screen.is_current());
    // A later visit starts clean: leaving a game from it reopens the lobby.
    States::root.PushState(&States::net_main);
    // Entering the lobby clears the mark. If it stayed set, the exit below would still be treated
    // as one from a lobby error.
    EXPECT_FALSE(States::net_message.errorOnNetMainMenu);
    States::net_message.ContinueExit();
    EXPECT_TRUE(States::main_menu.startMultiplayer);
    ASSERT_TRUE(GameRun::RunUntil([] { return States::main_menu.is_current(); }, 10)) << run.Problems();
}

TEST_F(NetStates, TheChatOffersTheChatTextsAndTheLevelsDropTheArrivingList) {
    State_NetChat& chat = States::net_chat;
    const std::vector<std::string>& texts = chat.GetChatMessages();
    ASSERT_GE(texts.size(), 3u);
    // Texts and their ids are parallel lists, so an index found by id also selects the text.
    EXPECT_EQ(chat.messageLocIDs.size(), texts.size());
    const int hello = chat.GetChatMessageIndex("CHAT_MSG_HELLO");
    ASSERT_GE(hello, 0);
    EXPECT_EQ(texts[static_cast<size_t>(hello)], LocDB::Get("CHAT_MSG_HELLO"));
    // This id exists as a message but is not among the chat texts, and the search answers -1.
    EXPECT_EQ(chat.GetChatMessageIndex("NET_ERROR"), -1);
    chat.Show();
    ASSERT_TRUE(chat.is_current());
    ASSERT_TRUE(chat.gui_go);
    // The window is destroyed from outside. The chat has to notice the loss and leave by itself
    // within the two frames below.
    World::Destroy(chat.gui_go.get());
    Engine::StepFrame(kFrame);
    Engine::StepFrame(kFrame);
    EXPECT_TRUE(screen.is_current());

    State_NetLevels& levels = States::net_levels;
    States::root.PushState(&levels);
    CommandProcessor::getGameDelegat = [](const std::vector<CommandProcessor::GameHolder>&) {};
    // The list is merely stored on arrival; the screen's next frame drops it.
    levels.OnGetGames({{1, 30001, "game"}});
    EXPECT_EQ(levels.GetGames().size(), 1u);
    Engine::StepFrame(kFrame);
    EXPECT_TRUE(levels.GetGames().empty());
    EXPECT_FALSE(CommandProcessor::getGameDelegat);
    EXPECT_TRUE(GameManager::netGame);
    levels.OnReturn();
    EXPECT_TRUE(screen.is_current());
}

TEST_F(NetStates, CallbacksFromTheNetworkThreadAreActedOnInTheNextFrame) {
    States::root.PushState(&States::net_levels);
    // The user lists hold shared pointers, so each call makes a separate record with just its id
    // set.
    auto friendOf = [](const char* id) {
        auto f = std::make_shared<EnemyInfo>();
        f->socialId = id;
        return f;
    };
    std::thread network([&] {
        States::net_levels.OnGetGames({{2, 30002, "game"}});
        States::net_main.OnGetUsers({friendOf("a"), friendOf("b")});
        States::net_create_game.CreateBotGameContinue();
        States::net_message.OnDel();
    });
    // Joining first means the checks and the next frame see finished calls, with nothing running
    // alongside them.
    network.join();
    // The callbacks left only flags and data behind. Screen changes are left to the main thread's
    // frames.
    EXPECT_TRUE(States::net_levels.gamesArrived.load());
    EXPECT_TRUE(States::net_main.endGetUsers.load());
    EXPECT_EQ(States::net_main.GetUsersList().size(), 2u);
    EXPECT_TRUE(States::net_create_game.createBotGame.load());
    Engine::StepFrame(kFrame);
    // The levels screen is current, so its frame takes up its own flag. The flag for the message
    // waits until that screen runs.
    EXPECT_FALSE(States::net_levels.gamesArrived.load());
    EXPECT_TRUE(States::net_levels.GetGames().empty());
    // The deletion's completion closes the message in its next frame.
    States::net_levels.OnReturn();
    States::net_message.message = "NET_ERROR";
    // The completion arrived before the message was shown, so showing it must not discard the
    // waiting flag.
    States::net_message.Show();
    Engine::StepFrame(kFrame);
    EXPECT_FALSE(State_NetMessage::continueExit.load());
    EXPECT_TRUE(States::main_menu.startMultiplayer);
    ASSERT_TRUE(GameRun::RunUntil([] { return States::main_menu.is_current(); }, 10)) << run.Problems();
    // Reset does not cover this flag, and its screen never ran here to take it up.
    States::net_create_game.createBotGame = false;
}

TEST_F(NetStates, TheInGameMenuAndTheNoticesHideUnderAnotherScreen) {
    for (GameState* state : {static_cast<GameState*>(&States::net_ingame_menu),
                             static_cast<GameState*>(&States::net_nosocial_message),
                             static_cast<GameState*>(&States::net_message)}) {
        SCOPED_TRACE(state->name);
        States::root.PushState(state);
        ASSERT_TRUE(state->is_current());
        // Each of these states holds its window in its own class, so the pointer has to be chosen
        // by comparing addresses.
        GameObject* window = state == &States::net_ingame_menu ? States::net_ingame_menu.gui_go.get()
                             : state == &States::net_nosocial_message
                                 ? States::net_nosocial_message.gui_go.get()
                                 : States::net_message.gui_go.get();
        ASSERT_NE(window, nullptr);
        States::root.PushState(&States::net_gamers);
        // The window is switched off, not destroyed: the same pointer is used again after the
        // return.
        EXPECT_FALSE(window->activeSelf());
        States::net_gamers.OnReturn();
        EXPECT_TRUE(window->activeSelf());
        States::root.PopState();
        EXPECT_TRUE(screen.is_current());
    }
    // The in-game menu's second button leads to the main menu.
    States::root.PushState(&States::net_ingame_menu);
    States::net_ingame_menu.ToMainMenu();
    ASSERT_TRUE(GameRun::RunUntil([] { return States::main_menu.is_current(); }, 10)) << run.Problems();
}

TEST_F(NetStates, TheDesktopStoreBuildUsesTheSteamWindows) {
    for (bool steam : {false, true}) {
        // The flag is set before the push, because the window is chosen when the screen creates
        // it.
        gm->buildData->steam = steam;
        States::root.PushState(&States::net_main);
        ASSERT_TRUE(States::net_main.gui_go);
        EXPECT_EQ(States::net_main.gui_go->name, steam ? "Gui_NetMainSteam(Clone)" : "Gui_NetMain(Clone)");
        States::root.PushState(&States::net_create_game);
        ASSERT_TRUE(States::net_create_game.gui_go);
        EXPECT_EQ(States::net_create_game.gui_go->name,
                  steam ? "Gui_NetCreateGameSteam(Clone)" : "Gui_NetCreateGame(Clone)");
        // Leaving both screens drops their windows, so the second pass has to create new ones
        // under the other setting.
        States::root.ChangeState(&screen);
        EXPECT_FALSE(States::net_main.gui_go);
        EXPECT_FALSE(States::net_create_game.gui_go);
    }
    // The build data belongs to the game manager and is not covered by Reset, so the flag is put
    // back here.
    gm->buildData->steam = false;
}

} // namespace
} // namespace bd
