/*
 * Drives the multiplayer screens: the lobby, the message box, level and player choice, chat,
 * notices and the in-game menu. Most states follow one pattern: OnEnter makes a window, OnExit
 * destroys it, and OnReturn pops the state. The lobby's request callbacks leave flags, texts and a
 * locked list behind, and its Update acts on them, because the host may be changed only on the
 * main thread. The states share the Connector, GameManager::netGame and the fields of
 * States::net_message, which are filled in before the box is pushed.
 */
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

namespace {

constexpr float kPanelOffset = 40;

// Counterpart of ShowPanel: both pass the same offset and do nothing without a GameManager.
void HidePanel() {
    if (GameManager* gm = GameManager::instance.get()) gm->SetMoneyLife(false, false, kPanelOffset);
}

int NetLives() {
    GameManager* gm = GameManager::instance.get();
    return gm ? gm->GetCurNetLifesCount() : 0;
}

} // namespace

namespace net_states {

void ShowPanel() {
    if (GameManager* gm = GameManager::instance.get()) gm->SetMoneyLife(true, true, kPanelOffset);
}

bool IsSteam() {
    // Without a GameManager the answer is false, and the lobby uses its ordinary template.
    const GameManager* gm = GameManager::instance.get();
    return gm && gm->steam();
}

bool IsFacebookProfile() {
    const Profile* p = Profile::current.get();
    return p && p->socialType == SOCIAL_TYPE::FB;
}

bool OfferLivesWhenNone(int tryStartLevel, const char* from) {
    // True tells the caller that the window was opened. A missing GameManager counts as 0 lives,
    // so the window is offered then too.
    if (NetLives() > 0) return false;
    GameManager::netGame = true;
    States::no_lifes.Show(false, tryStartLevel, true, from);
    return true;
}

// The opponent's data is spread over two singletons; clearing both keeps the last opponent's
// avatar from turning up in the next game.
void ClearOpponentRecord() {
    Connector* c = Connector::instance();
    c->enemyInfo.reset();
    c->enemyAvatarId = 0;
    FBHelper::instance()->enemyAvatar.reset();
}

} // namespace net_states

using net_states::ClearOpponentRecord;
using net_states::IsFacebookProfile;
using net_states::IsSteam;
using net_states::OfferLivesWhenNone;
using net_states::ShowPanel;

// --- The lobby

void State_NetMain::OnEnter() {
    GameState::OnEnter();
    GameManager::netPremiumType = "main";
    rate = 0;
    endGetUsers = false;
    // A new lobby visit: later exits reopen the lobby again.
    States::net_message.errorOnNetMainMenu = false;
    Connector* c = Connector::instance();
    // A positive gameId means a game is still held; the lobby lets go of it before a new one can
    // be made.
    if (c->gameId > 0) c->Release();
    GameManager::netGame = true;
    c->botGame = false;
    c->enemyRocket.reset();
    gui_go = StateWindow::Make(IsSteam() ? kSteamTemplate : kTemplate, this, [this] { OnReturn(); });
    bool known = false;
    {
        std::lock_guard<std::mutex> hold(lock_);
        known = !users_.empty();
    }
    const Profile* p = Profile::current.get();
    // With a list from an earlier visit, or no social id to ask with, there is nothing to wait for
    // and endGetUsers is set at once. Otherwise GetUser raises getUser and the next Update calls
    // GetUsers.
    if (known || !p || p->socialId.empty()) {
        endGetUsers = true;
        if (!LevelProcessor::multiplayerUpdated && !State_MainMenu::startUpdateFromServer)
            RequestObject::WaitConnection([] { Connector::instance()->GetRocketLevelVersions(); },
                                          [this] { FailConnect(); });
    } else {
        RequestObject::WaitConnection([this] { GetUser(); }, [this] { FailConnect(); });
    }
    ShowPanel();
    ClearOpponent();
    startedGame = false;
}

// OnEnter does not run again when a state above the lobby is popped, so the globals that state may
// have changed are set again here.
void State_NetMain::OnResume() {
    GameState::OnResume();
    GameManager::netPremiumType = "main";
    startedGame = false;
    GameManager::netGame = true;
    ShowPanel();
}

void State_NetMain::OnExit() {
    GameState::OnExit();
    StateWindow::Destroy(gui_go);
}

void State_NetMain::ClearOpponent() {
    ClearOpponentRecord();
}

void State_NetMain::Update() {
    GameState::Update();
    Connector* c = Connector::instance();
    // exchange takes the bet and leaves 0 in one step, so no later frame pays the same refund
    // again.
    if (const int bet = refundBet.exchange(0); bet > 0)
        if (GameManager* gm = GameManager::instance.get()) gm->AddGold(bet);
    if (netCreateGame.exchange(false)) {
        // From here the lobby returns the bet itself.
        paidBet = 0;
        States::root.PushState(&States::net_create_game);
        return;
    }
    // 0 stands for no new user; resetting it makes the callback run once for each id received.
    if (c->userId != 0) {
        FBAlgoritm::CreateUserCallbac(c->userId);
        c->userId = 0;
    }
    // Lowered before the level loads, so the same start is not handled again when the lobby next
    // updates.
    if (c->gameStarted) {
        c->gameStarted = false;
        States::play_level.LoadNetLevel(c->levelNum);
        return;
    }
    // error goes before dlgMessage. If both are filled, the push ends this Update and the second
    // text stays in the Connector until the lobby is current again.
    for (std::string* text : {&c->error, &c->dlgMessage}) {
        if (text->empty()) continue;
        States::net_message.message = *text;
        text->clear();
        if (!States::net_message.is_current()) {
            ShowNetMessage();
            return;
        }
    }
    if (getUser.exchange(false)) GetUsers();
    if (!GameManager::netGame) GameManager::netGame = true;
}

void State_NetMain::OnReturn() {
    // PopState removes whatever is on top, so without this test a late call from the window would
    // close some other state. The other OnReturn methods are guarded for the same reason.
    if (is_current()) PopState();
}

void State_NetMain::OnPlay(int level, int rate_) {
    startedGame = true;
    Connector* c = Connector::instance();
    // Leftovers of the previous game are cleared before the new one is requested.
    c->expiredGame = false;
    ClearOpponent();
    const Profile* p = Profile::current.get();
    CreateGame(p ? p->name : std::string(), level, rate_);
}

void State_NetMain::CreateGame(const std::string& gameName, int level, int rate_) {
    Connector::instance()->levelNum = level;
    rate = rate_;
    // net_create_game is filled in now, ahead of its push from Update. firstGame is true here and
    // false when the message box opens that state after the opponent went.
    States::net_create_game.rate = rate_;
    States::net_create_game.firstGame = true;
    (void)gameName;
    // Neither outcome changes state itself: AddGame raises netCreateGame, FailConnect leaves a
    // text and a refund, and Update picks them up.
    RequestObject::WaitConnection([this] { AddGame(); }, [this] { FailConnect(); });
}

void State_NetMain::AddGame() {
    const Profile* p = Profile::current.get();
    std::vector<std::string> friends;
    // GetUsersList returns a copy, so the loop runs without the lock; null users are skipped.
    for (const auto& u : GetUsersList())
        if (u) friends.push_back(u->socialId);
    // A profile named Ann gives "AnnGame"; without a profile the name is just "Game".
    Connector::instance()->AddGame((p ? p->name : std::string()) + "Game", friends);
    // Raised last, so Update opens net_create_game only after the game has been requested.
    netCreateGame = true;
}

void State_NetMain::GetUser() {
    getUser = true;
}

// With a paid bet of 50, the first call moves 50 to refundBet and a second adds 0. Update pays the
// sum out and shows the text left here.
void State_NetMain::FailConnect() {
    Connector::instance()->dlgMessage = "NET_ERROR";
    // The request's bet goes back once.
    refundBet += paidBet.exchange(0);
}

void State_NetMain::RequestLevelVersions() {
    // Skipped once the levels are updated or when the main menu has already started the update, so
    // the versions are not requested twice.
    if (!LevelProcessor::multiplayerUpdated && !State_MainMenu::startUpdateFromServer)
        Connector::instance()->GetRocketLevelVersions();
}

void State_NetMain::GetUsers() {
    RequestLevelVersions();
    if (IsFacebookProfile())
        FBHelper::instance()->GetAppFriends([this](const UserList& list) { OnGetUsers(list); });
    JoyManager::SetSkipFlagForCurrentMap("OnlyFriends", false);
}

void State_NetMain::OnGetUsers(const UserList& users_) {
    {
        std::lock_guard<std::mutex> hold(lock_);
        this->users_ = users_;
    }
    // Raised after the list is stored, so code that sees the flag finds the new users.
    endGetUsers = true;
    RequestObject::HideConnect = true;
}

State_NetMain::UserList State_NetMain::GetUsersList() const {
    // Returns a copy because the lock ends with the call; a reference would let the caller read
    // while OnGetUsers writes.
    std::lock_guard<std::mutex> hold(lock_);
    return users_;
}

bool State_NetMain::CheckLifes() {
    // True means that no lives were left and the window was opened, not that the player may start.
    return OfferLivesWhenNone(-1, "netMain");
}

void State_NetMain::OnChangeLevels() {
    States::root.PushState(&States::net_levels);
}

void State_NetMain::OnChangeAvatar() {
    States::root.PushState(&States::net_avatar);
}

void State_NetMain::OnChangeGamers() {
    States::root.PushState(&States::net_gamers);
}

void State_NetMain::ShowNetMessage() {
    // Marks the box as opened from the lobby, so ContinueExit goes to the main menu without asking
    // it to start multiplayer again.
    States::net_message.errorOnNetMainMenu = true;
    States::root.PushState(&States::net_message);
}

// --- The message box

void State_NetMessage::Show() {
    States::root.PushState(this);
}

void State_NetMessage::OnEnter() {
    GameState::OnEnter();
    // The window shows `message` under `headerLocID` itself.
    gui_go = StateWindow::Make(kTemplate, this, [this] { OnReturn(); });
    // Only "NET_PAUSE" closes by itself, after EXIT_TIME; 0 means no countdown.
    exitTimer = message == "NET_PAUSE" ? EXIT_TIME : 0;
    // Without a loaded level there is nothing to pause, as when the error appears in the lobby.
    if ((message == "NET_GAMER_EXIT" || message == "NET_ERROR") && States::play_level.level)
        States::play_level.SetPause();
}

void State_NetMessage::OnExit() {
    GameState::OnExit();
    // The state object is reused, so a header left here would appear over the next message.
    headerLocID.clear();
    StateWindow::Destroy(gui_go);
}

void State_NetMessage::OnPaused() {
    GameState::OnPaused();
    // Under another state the window is hidden, not destroyed, and OnResume shows the same one
    // again. The handle may be empty if the window is already gone.
    if (GameObject* go = gui_go.get()) go->SetActive(false);
}

void State_NetMessage::OnResume() {
    GameState::OnResume();
    if (GameObject* go = gui_go.get()) go->SetActive(true);
}

void State_NetMessage::Update() {
    GameState::Update();
    if (exitTimer > 0) {
        exitTimer -= Time::unscaledDeltaTime;
        if (exitTimer <= 0) {
            // Set to exactly 0 before OnReturn, so the countdown cannot fire twice.
            exitTimer = 0;
            OnReturn();
            return;
        }
    }
    if (continueExit.exchange(false)) ContinueExit();
}

void State_NetMessage::OnSimpleReturn() {
    if (is_current()) PopState();
}

void State_NetMessage::OnReturn() {
    // The pop runs OnExit at once. That clears headerLocID but leaves message, enemyWent and
    // expiredGame for the choices below.
    if (is_current()) PopState();
    Connector* c = Connector::instance();
    // Tested first, so a departed opponent leads back to net_create_game and not to the main menu,
    // whatever the message is.
    if (enemyWent) {
        State_NetCreateGame& create = States::net_create_game;
        create.updateScoreStart = true;
        create.firstGame = false;
        // PushState throws on a state already in the stack, hence both tests.
        if (!create.is_current() && !States::root.IsInStack(&create)) States::root.PushState(&create);
        return;
    }
    // "NET_PAUSE" takes this exit only when the game has expired; otherwise it goes on to DelGame
    // below.
    if ((message == "NET_PAUSE" && expiredGame) || message == "NET_GAMER_EXIT") {
        States::net_create_game.CheckRate();
        expiredGame = false;
        GameManager::netGame = false;
        HidePanel();
        // Set before the change, because the main menu's callbacks run inside ChangeToThis.
        States::main_menu.startMultiplayer = true;
        States::main_menu.ChangeToThis();
        return;
    }
    // No game is held, so there is nothing to delete and the exit need not wait for an answer.
    if (c->gameId <= 0) {
        ContinueExit();
        return;
    }
    if (message == "NET_PAUSE") States::net_create_game.CheckRate();
    c->DelGame(false, message == "NET_PAUSE", [this] { OnDel(); });
}

void State_NetMessage::OnDel() {
    continueExit = true;
}

void State_NetMessage::ContinueExit() {
    GameManager::netGame = false;
    HidePanel();
    // A box opened from the lobby leaves startMultiplayer as it is; from elsewhere the main menu
    // is asked to start multiplayer again.
    if (!errorOnNetMainMenu) States::main_menu.startMultiplayer = true;
    States::main_menu.ChangeToThis();
}

// --- Levels

void State_NetLevels::OnEnter() {
    GameState::OnEnter();
    gui_go = StateWindow::Make(kTemplate, this, [this] { OnReturn(); });
}

void State_NetLevels::OnExit() {
    GameState::OnExit();
    StateWindow::Destroy(gui_go);
}

void State_NetLevels::OnReturn() {
    if (is_current()) PopState();
}

void State_NetLevels::OnGetGames(const std::vector<CommandProcessor::GameHolder>& games_) {
    {
        std::lock_guard<std::mutex> hold(lock_);
        this->games_ = games_;
    }
    // Raised only after the list is complete and the lock released, so Update can take the lock
    // without waiting for this call.
    gamesArrived = true;
}

std::vector<CommandProcessor::GameHolder> State_NetLevels::GetGames() const {
    std::lock_guard<std::mutex> hold(lock_);
    return games_;
}

void State_NetLevels::Update() {
    GameState::Update();
    if (gamesArrived.exchange(false)) {
        CommandProcessor::getGameDelegat = nullptr;
        std::lock_guard<std::mutex> hold(lock_);
        games_.clear();
    }
    GameManager::netGame = true;
}

// --- Chat

void State_NetChat::Show() {
    States::root.PushState(this);
}

void State_NetChat::OnEnter() {
    GameState::OnEnter();
    // Fills the list before the window exists, so the window finds the texts ready.
    GetChatMessages();
    gui_go = StateWindow::Make(kTemplate, this, [this] { OnReturn(); });
}

void State_NetChat::OnExit() {
    GameState::OnExit();
    StateWindow::Destroy(gui_go);
}

void State_NetChat::Update() {
    GameState::Update();
    // If the window has gone without OnReturn, the state would stay current with nothing on
    // screen; this closes it.
    if (!gui_go && is_current()) PopState();
}

void State_NetChat::OnReturn() {
    if (is_current()) PopState();
}

const std::vector<std::string>& State_NetChat::GetChatMessages() {
    // Filled on first use and then kept, so texts do not follow a later change in LocDB. If no ids
    // were found, the next call tries again.
    if (messageLocIDs.empty()) {
        if (const LocDB* loc = LocDB::Instance()) messageLocIDs = loc->CollectIDs("CHAT_MSG_");
        messages.clear();
        // Built in the order of messageLocIDs, so one index serves both lists.
        for (const std::string& id : messageLocIDs)
            messages.push_back(LocDB::Get(id));
    }
    return messages;
}

int State_NetChat::GetChatMessageIndex(const std::string& locID) {
    // Makes sure the ids are loaded before the search; an unknown id gives -1.
    GetChatMessages();
    const auto it = std::find(messageLocIDs.begin(), messageLocIDs.end(), locID);
    return it == messageLocIDs.end() ? -1 : static_cast<int>(it - messageLocIDs.begin());
}

// --- The in-game menu, the notices, avatars and players

void State_NetInGameMenu::OnEnter() {
    GameState::OnEnter();
    gui_go = StateWindow::Make(kTemplate, this, [this] { OnReturn(); });
}

void State_NetInGameMenu::OnExit() {
    GameState::OnExit();
    StateWindow::Destroy(gui_go);
}

void State_NetInGameMenu::OnPaused() {
    GameState::OnPaused();
    // The menu stays alive but hidden while another state covers it.
    if (GameObject* go = gui_go.get()) go->SetActive(false);
}

void State_NetInGameMenu::OnResume() {
    GameState::OnResume();
    if (GameObject* go = gui_go.get()) go->SetActive(true);
}

void State_NetInGameMenu::OnReturn() {
    // Sent even if the menu is no longer current; only the pop depends on that.
    Connector::instance()->SendPause(false);
    if (is_current()) PopState();
}

void State_NetInGameMenu::ToOptions() {
    if (is_current()) PopState();
}

void State_NetInGameMenu::ToMainMenu() {
    // Popped first, so the menu has exited and the state below has resumed before the change to
    // main_menu is resolved.
    if (is_current()) PopState();
    States::main_menu.ChangeToThis();
}

void State_NetNoSocialMessage::Show() {
    States::root.PushState(this);
}

void State_NetNoSocialMessage::OnEnter() {
    GameState::OnEnter();
    gui_go = StateWindow::Make(kTemplate, this, [this] { OnReturn(); });
}

void State_NetNoSocialMessage::OnExit() {
    GameState::OnExit();
    StateWindow::Destroy(gui_go);
}

void State_NetNoSocialMessage::OnPaused() {
    GameState::OnPaused();
    // Hiding keeps the notice's window for OnResume; only OnExit destroys it.
    if (GameObject* go = gui_go.get()) go->SetActive(false);
}

void State_NetNoSocialMessage::OnResume() {
    GameState::OnResume();
    if (GameObject* go = gui_go.get()) go->SetActive(true);
}

void State_NetNoSocialMessage::OnReturn() {
    if (is_current()) PopState();
}

void State_NetAvatar::OnEnter() {
    GameState::OnEnter();
    gui_go = StateWindow::Make(kTemplate, this, [this] { OnReturn(); });
}

void State_NetAvatar::OnExit() {
    GameState::OnExit();
    StateWindow::Destroy(gui_go);
}

void State_NetAvatar::OnReturn() {
    // Set before the pop, because PopState runs the OnResume of the state below at once. It is set
    // whether or not another avatar was chosen.
    States::net_main.needUpdate = true;
    if (is_current()) PopState();
}

void State_NetGamers::OnEnter() {
    GameState::OnEnter();
    gui_go = StateWindow::Make(kTemplate, this, [this] { OnReturn(); });
}

void State_NetGamers::OnExit() {
    GameState::OnExit();
    StateWindow::Destroy(gui_go);
}

void State_NetGamers::OnReturn() {
    // Unlike the avatar screen, this one leaves no update request for the lobby.
    if (is_current()) PopState();
}

void State_NetNewLevel::OnEnter() {
    GameState::OnEnter();
    // The callback captures this state, and the window is destroyed in OnExit, so each visit gets
    // a new window.
    gui_go = StateWindow::Make(kTemplate, this, [this] { OnReturn(); });
}

void State_NetNewLevel::OnExit() {
    GameState::OnExit();
    StateWindow::Destroy(gui_go);
}

void State_NetNewLevel::OnReturn() {
    // A repeated call after the first pop finds the state no longer current and does nothing.
    if (is_current()) PopState();
}

} // namespace bd
