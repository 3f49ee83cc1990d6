/*
 * Runs the wait for a duel opponent and, after a duel, the result screen. OnEnter splits on
 * firstGame: one branch arms the bot timer, the other prepares the result with its stake or the
 * bot's waiting time. Update then polls timers, flags and the Connector's fields each frame to
 * start the level, make a bot, show a message or leave, and advances the scores last.
 * connectTimer, mainMenuExitTime and updateTimer hold a start time, with 0 for idle, while
 * botTimer and botWaitTimer count down. OnReturn's way out depends on firstGame, winType and
 * enemyWent.
 */
#include "screens/states/State_NetCreateGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "foundation/JoyManager.h"
#include "foundation/LocDB.h"
#include "foundation/SoundManager.h"
#include "level/Rocket.h"
#include "level/RocketManager.h"
#include "net/CommandProcessor.h"
#include "net/Connector.h"
#include "net/FBHelper.h"
#include "net/Gui_NetWindow.h"
#include "net/LevelProcessor.h"
#include "net/NetworkDuel.h"
#include "net/RequestObject.h"
#include "profile/LifeMoney.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/NetStatesParts.h"
#include "screens/states/StateWindow.h"
#include "screens/states/States.h"

#include <algorithm>
#include <exception>
#include <string>

namespace bd {

using net_states::ClearOpponentRecord;
using net_states::IsFacebookProfile;
using net_states::IsSteam;
using net_states::OfferLivesWhenNone;
using net_states::ShowPanel;

namespace {

void SetPanelActive(bool active) {
    if (GameManager* gm = GameManager::instance.get())
        if (LifeMoney* panel = gm->lifeMoney.get()) panel->SetActive(active, active);
}

float Now() {
    return Time::realtimeSinceStartup;
}

// The real time since `start`, 0 counted as "not started" by the callers.
float Since(float start) {
    return Now() - start;
}

} // namespace

// --- Game creation and the result of a game

State_NetCreateGame::State_NetCreateGame() : GameState("NetCreateGame") {
    RATES.assign(State_NetMain::RATES.begin(), State_NetMain::RATES.end());
}

void State_NetCreateGame::OnEnter() {
    GameState::OnEnter();
    wasReturnRate = readyPlayToSecondGame = enemyReadyToSecondGame = false;
    gotoMainMenu = false;
    startLoadLevel = updateScore = updateRating = false;
    connectTimer = updateTimer = mainMenuExitTime = botWaitTimer = enemyScoreUpdate = 0;
    gui_go = StateWindow::Make(IsSteam() ? kSteamTemplate : kTemplate, this, [this] { OnReturn(); });
    GameManager::netGame = true;
    ShowPanel();
    SoundManager::FadeMusicVolume(1, GamePrefs::instance()->MUSIC_VOLUME);
    rateState = false;
    if (firstGame) {
        GameManager::netPremiumType = "room_main";
        StartBotTimer();
        // The upper bound is exclusive, as the shuffle in OnGetUsers also relies on, so the + 1
        // lets MAX_BOT_GAME itself be drawn.
        countBotGames = Random::Range(1, GamePrefs::instance()->MAX_BOT_GAME + 1);
        SetPanelActive(false);
        return;
    }
    GameManager::netPremiumType = "room_ingame";
    SetPanelActive(false);
    startProcessWinType = true;
    Connector* c = Connector::instance();
    if (States::net_main.rate > 0) {
        rateState = true;
        if (const RocketManager* rockets = World::FindObjectOfType<RocketManager>())
            if (Rocket* player = rockets->GetRocket(true)) player->disabled = true;
    } else if (c->botGame) {
        // Counts down the games this bot will play. With 2 drawn, the first result leaves 1 and
        // the bot waits for a rematch; the second leaves 0 and Update starts the exit timer. A
        // game with a stake takes the branch above and does not count.
        --countBotGames;
        if (countBotGames > 0) {
            if (c->enemyInfo && c->enemyInfo->lifeCount <= 0) {
                botWaitTimer = WAIT_BOT_BEFORE_MAIN_MENU_EXIT_ZORE_LIFE;
                noCloseAndPlayBtns = true;
            } else {
                // The integer draw gives -10 to 9, so the bot waits 30 to 49 seconds before it
                // leaves.
                botWaitTimer = WAIT_BOT_BEFORE_MAIN_MENU_EXIT + static_cast<float>(Random::Range(-10, 10));
            }
        }
    }
}

void State_NetCreateGame::StartBotTimer() {
    botTimer = static_cast<float>(ShopDB::GetServiceParam(ShopDB::SERVICE_INDEXES::BOT_WAITING_TIME));
    // The threshold is compared with the time left, not the time passed. With a waiting time of 30
    // it lies between 1 and 9; if 4 is drawn, the bot is called after about 26 seconds.
    randomBotTimeStart = Random::Range(1, static_cast<int>(botTimer / 3));
}

void State_NetCreateGame::OnExit() {
    GameState::OnExit();
    StateWindow::Destroy(gui_go);
}

void State_NetCreateGame::Update() {
    GameState::Update();
    if (!gui_go) {
        // A covered state cannot pop itself yet, so it does nothing until it is current again.
        if (is_current()) {
            try {
                PopState();
            } catch (const std::exception&) {
                Log::Error("State_NetCreateGame state exception!");
                States::main_menu.ChangeToThis();
            }
        }
        return;
    }
    Connector* c = Connector::instance();
    if (countBotGames <= 0 && c->botGame) {
        mainMenuExitTime = Now();
        // Set back to 1 so that this block does not restart the exit timer in every following
        // frame.
        countBotGames = 1;
    }
    if (botTimer > 0) {
        botTimer -= Time::unscaledDeltaTime;
        if (botTimer <= static_cast<float>(randomBotTimeStart)) {
            botTimer = 0;
            CreateBotGame();
        }
    }
    if (connectTimer > 0 && Since(connectTimer) > WAIT_AFTER_CONNECT_TIME) {
        // Cleared before the level starts, so the start happens once per connection. The return
        // leaves a pending error or exit timer unhandled in this frame.
        connectTimer = 0;
        startLoadLevel = true;
        States::play_level.StartNetLevel(c->levelNum);
        return;
    }
    if (mainMenuExitTime > 0 && Since(mainMenuExitTime) > WAIT_BEFORE_MAIN_MENU_EXIT) {
        mainMenuExitTime = 0;
        c->error = "NET_GAMER_EXIT";
        // From the first game the lobby shows the message.
        if (firstGame) {
            OnReturn();
            return;
        }
    }
    if (botWaitTimer > 0) {
        botWaitTimer -= Time::unscaledDeltaTime;
        if (botWaitTimer <= 0) {
            botWaitTimer = 0;
            // Reported like a real opponent's exit; the error check further down picks it up in
            // this same frame.
            c->error = "NET_GAMER_EXIT";
        }
    }
    if (c->expiredGame) {
        c->expiredGame = false;
        // Must precede OnReturn: with gameId at 0 its first-game branch releases the connection at
        // once instead of asking for the game to be deleted.
        c->gameId = 0;
        OnReturn();
        return;
    }
    if (!c->error.empty()) {
        States::net_message.message = c->error;
        // The text was copied to net_message, so clearing it keeps the same error from being
        // handled again next frame. If the message state is already current, it just receives the
        // new text.
        c->error.clear();
        if (!States::net_message.is_current()) {
            ShowNetMessage();
            return;
        }
    }
    // exchange reads and clears in one step, so a flag raised by another thread in between is not
    // lost.
    if (gotoMainMenu.exchange(false)) mainMenuExitTime = Now();
    if (createBotGame.exchange(false)) CreateBotGameMainThread();
    UpdateScores();
}

void State_NetCreateGame::CreateBotGame() {
    // Bot creation takes two steps: the connection callback raises createBotGame, and Update then
    // calls CreateBotGameMainThread.
    RequestObject::WaitConnection([this] { CreateBotGameContinue(); }, nullptr);
}

void State_NetCreateGame::CreateBotGameContinue() {
    createBotGame = true;
}

void State_NetCreateGame::CreateBotGameMainThread() {
    Connector* c = Connector::instance();
    // An opponent may have been found while the connection was awaited; the bot is then dropped.
    if (c->enemyInfo) return;
    c->firstStep = Random::value() > 0.5f;
    if (States::select_level.usersList) {
        c->CreateBotGame();
    } else if (IsFacebookProfile()) {
        FBHelper::instance()->GetAppFriends([this](const UserList& list) { OnGetUsers(list); });
    }
}

void State_NetCreateGame::OnGetUsers(const UserList& users) {
    if (!users.empty()) {
        UserList shuffled = users;
        // Fisher-Yates shuffle on a copy, since the received list is const. With three users, i =
        // 3 swaps index 2 with one of 0 to 2, then i = 2 swaps index 1 with 0 or 1.
        for (size_t i = shuffled.size(); i > 1; --i)
            std::swap(shuffled[i - 1], shuffled[static_cast<size_t>(Random::Range(0, static_cast<int>(i)))]);
        States::select_level.usersList = std::move(shuffled);
    }
    Connector* c = Connector::instance();
    // Checked again because an opponent may have appeared before the friends list came in. An
    // empty list still leads to a bot game.
    if (!c->enemyInfo) c->CreateBotGame();
}

// Moves both scores from their old to their new values over several frames. updateScoreStart opens
// the run and records the starting values, updateTimer keeps it going, and the last step writes
// the exact results and requests the save.
void State_NetCreateGame::UpdateScores() {
    Connector* c = Connector::instance();
    Profile* p = Profile::current.get();
    if (saveProfile_) {
        saveProfile_ = false;
        GameManager::SaveProfile();
    }
    if (updateScoreStart) {
        updateScoreStart = false;
        updateScore = true;
        updateTimer = Now();
        // After a loss the opponent's record takes its new score at once and shows it unanimated.
        if (winType != static_cast<int>(CommandProcessor::WIN_TYPE::WIN) && c->enemyInfo)
            c->enemyInfo->score = static_cast<int32_t>(enemyScore);
        enemyScoreStart_ = c->enemyInfo ? static_cast<float>(c->enemyInfo->score) : 0;
        gamerScoreStart_ = p ? static_cast<float>(p->netScore) : 0;
    }
    if (updateTimer <= 0) return;
    const float elapsed = Since(updateTimer);
    if (elapsed <= UPDATE_SCORE_TIME) {
        // The factor 0.5 is 1 / UPDATE_SCORE_TIME, so both must change together. Going from 1000
        // to 1040, one second gives t = 0.5 and a shown score of 1020.
        const float t = std::clamp(elapsed * 0.5f, 0.0f, 1.0f);
        enemyScoreUpdate = std::max(0.0f, enemyScoreStart_ + t * (enemyScore - enemyScoreStart_));
        if (c->enemyInfo) {
            const int rating = NetworkDuel::calcRating(static_cast<int>(enemyScoreUpdate));
            if (rating != c->enemyInfo->rating) {
                c->enemyInfo->rating = rating;
                updateRating = true;
            }
        }
        gamerScoreUpdate = std::max(0.0f, gamerScoreStart_ + t * (gamerScore - gamerScoreStart_));
        // Skipped while a rating refresh is already pending; the player's rating is caught up in a
        // later frame or by the final step.
        if (!updateRating && p) {
            const int rating = NetworkDuel::calcRating(static_cast<int>(gamerScoreUpdate));
            if (rating != p->rating) {
                p->rating = rating;
                updateRating = true;
            }
        }
        return;
    }
    updateTimer = 0;
    updateScore = false;
    // The player's score cannot end below zero: 10 points with a target of -5 are stored as 0.
    if (gamerScore < 0) gamerScore = 0;
    gamerScoreUpdate = gamerScore;
    enemyScoreUpdate = std::max(0.0f, enemyScore);
    if (p) {
        p->netScore = static_cast<int32_t>(gamerScore);
        p->rating = NetworkDuel::calcRating(p->netScore);
    }
    if (c->enemyInfo) {
        c->enemyInfo->score = static_cast<int32_t>(enemyScore);
        c->enemyInfo->rating = NetworkDuel::calcRating(c->enemyInfo->score);
    }
    updateRating = true;
    saveProfile_ = true;
}

void State_NetCreateGame::CheckRate() {
    // The first call uses up the refund even when there is no stake to return; OnEnter allows it
    // again. Stake index 3 gives back 20 gold, and index 0 means no stake.
    if (wasReturnRate) return;
    wasReturnRate = true;
    const int index = States::net_main.rate;
    if (index <= 0 || index >= static_cast<int>(State_NetMain::RATES.size())) return;
    if (GameManager* gm = GameManager::instance.get())
        gm->AddGold(State_NetMain::RATES[static_cast<size_t>(index)]);
}

void State_NetCreateGame::ShowNetMessage() {
    const std::string& m = States::net_message.message;
    // An opponent's exit returns the stake whatever the result, a network error only if the player
    // has not won.
    if (m == "NET_GAMER_EXIT" || (m == "NET_ERROR" && States::net_main.rate > 0 &&
                                  winType != static_cast<int>(CommandProcessor::WIN_TYPE::WIN)))
        CheckRate();
    States::root.PushState(&States::net_message);
}

void State_NetCreateGame::OnReturn() {
    startProcessWinType = readyPlayToSecondGame = enemyReadyToSecondGame = false;
    ClearOpponentRecord();
    updateTimer = 0;
    updateScore = updateRating = false;
    enemyScoreUpdate = 0;
    Connector* c = Connector::instance();
    if (firstGame) {
        if (c->gameId <= 0)
            c->Release();
        else
            c->DelGame(false, false, [this] { OnDelGame(); });
        States::net_levels.levelSelected = false;
        if (is_current()) PopState();
        return;
    }
    if (!States::net_message.enemyWent) {
        if (winType == static_cast<int>(CommandProcessor::WIN_TYPE::WIN))
            States::main_menu.startMultiplayer = true;
        else
            State_MainMenu::endOfMultiplayerGame = true;
        States::main_menu.ChangeToThis();
        return;
    }
    States::main_menu.startMultiplayer = true;
    States::main_menu.ChangeToThis();
    // Reset last, since the branch above reads it to choose the route; the next visit starts
    // without it.
    States::net_message.enemyWent = false;
}

bool State_NetCreateGame::IsShowNoLifesDialog() {
    return OfferLivesWhenNone(0, "netCreateGame");
}

void State_NetCreateGame::ActivateLifeMoney(bool activate) {
    SetPanelActive(activate);
}

void State_NetCreateGame::OnDelGame() {
    Connector::instance()->Release();
}

} // namespace bd
