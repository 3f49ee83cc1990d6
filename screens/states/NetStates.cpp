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
#include "screens/states/StateWindow.h"
#include "screens/states/States.h"

#include <algorithm>
#include <exception>
#include <string>

namespace bd {

namespace {

constexpr float kPanelOffset = 40;

void ShowPanel() {
    if (GameManager* gm = GameManager::instance.get()) gm->SetMoneyLife(true, true, kPanelOffset);
}

void HidePanel() {
    if (GameManager* gm = GameManager::instance.get()) gm->SetMoneyLife(false, false, kPanelOffset);
}

void SetPanelActive(bool active) {
    if (GameManager* gm = GameManager::instance.get())
        if (LifeMoney* panel = gm->lifeMoney.get()) panel->SetActive(active, active);
}

bool IsSteam() {
    const GameManager* gm = GameManager::instance.get();
    return gm && gm->steam();
}

bool IsFacebookProfile() {
    const Profile* p = Profile::current.get();
    return p && p->socialType == SOCIAL_TYPE::FB;
}

int NetLives() {
    GameManager* gm = GameManager::instance.get();
    return gm ? gm->GetCurNetLifesCount() : 0;
}

// The no-lives offer when the network lives are used up; answers whether they are.
bool OfferLivesWhenNone(int tryStartLevel, const char* from) {
    if (NetLives() > 0) return false;
    GameManager::netGame = true;
    States::no_lifes.Show(false, tryStartLevel, true, from);
    return true;
}

void ClearOpponentRecord() {
    Connector* c = Connector::instance();
    c->enemyInfo.reset();
    c->enemyAvatarId = 0;
    FBHelper::instance()->enemyAvatar.reset();
}

float Now() {
    return Time::realtimeSinceStartup;
}

// The real time since `start`, 0 counted as "not started" by the callers.
float Since(float start) {
    return Now() - start;
}

} // namespace

// --- The lobby

void State_NetMain::OnEnter() {
    GameState::OnEnter();
    GameManager::netPremiumType = "main";
    rate = 0;
    endGetUsers = false;
    // A new lobby visit: later exits reopen the lobby again.
    States::net_message.errorOnNetMainMenu = false;
    Connector* c = Connector::instance();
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
    if (netCreateGame.exchange(false)) {
        States::root.PushState(&States::net_create_game);
        return;
    }
    if (c->userId != 0) {
        FBAlgoritm::CreateUserCallbac(c->userId);
        c->userId = 0;
    }
    if (c->gameStarted) {
        c->gameStarted = false;
        States::play_level.LoadNetLevel(c->levelNum);
        return;
    }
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
    if (is_current()) PopState();
}

void State_NetMain::OnPlay(int level, int rate_) {
    startedGame = true;
    Connector* c = Connector::instance();
    c->expiredGame = false;
    ClearOpponent();
    const Profile* p = Profile::current.get();
    CreateGame(p ? p->name : std::string(), level, rate_);
}

void State_NetMain::CreateGame(const std::string& gameName, int level, int rate_) {
    Connector::instance()->levelNum = level;
    rate = rate_;
    States::net_create_game.rate = rate_;
    States::net_create_game.firstGame = true;
    (void)gameName;
    RequestObject::WaitConnection([this] { AddGame(); }, [this] { FailConnect(); });
}

void State_NetMain::AddGame() {
    const Profile* p = Profile::current.get();
    std::vector<std::string> friends;
    for (const auto& u : GetUsersList())
        if (u) friends.push_back(u->socialId);
    Connector::instance()->AddGame((p ? p->name : std::string()) + "Game", friends);
    netCreateGame = true;
}

void State_NetMain::GetUser() {
    getUser = true;
}

void State_NetMain::FailConnect() {
    Connector::instance()->dlgMessage = "NET_ERROR";
}

void State_NetMain::RequestLevelVersions() {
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
    endGetUsers = true;
    RequestObject::HideConnect = true;
}

State_NetMain::UserList State_NetMain::GetUsersList() const {
    std::lock_guard<std::mutex> hold(lock_);
    return users_;
}

bool State_NetMain::CheckLifes() {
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
    States::net_message.errorOnNetMainMenu = true;
    States::root.PushState(&States::net_message);
}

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
        --countBotGames;
        if (countBotGames > 0) {
            if (c->enemyInfo && c->enemyInfo->lifeCount <= 0) {
                botWaitTimer = WAIT_BOT_BEFORE_MAIN_MENU_EXIT_ZORE_LIFE;
                noCloseAndPlayBtns = true;
            } else {
                botWaitTimer = WAIT_BOT_BEFORE_MAIN_MENU_EXIT + static_cast<float>(Random::Range(-10, 10));
            }
        }
    }
}

void State_NetCreateGame::StartBotTimer() {
    botTimer = static_cast<float>(ShopDB::GetServiceParam(ShopDB::SERVICE_INDEXES::BOT_WAITING_TIME));
    randomBotTimeStart = Random::Range(1, static_cast<int>(botTimer / 3));
}

void State_NetCreateGame::OnExit() {
    GameState::OnExit();
    StateWindow::Destroy(gui_go);
}

void State_NetCreateGame::Update() {
    GameState::Update();
    if (!gui_go) {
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
            c->error = "NET_GAMER_EXIT";
        }
    }
    if (c->expiredGame) {
        c->expiredGame = false;
        c->gameId = 0;
        OnReturn();
        return;
    }
    if (!c->error.empty()) {
        States::net_message.message = c->error;
        c->error.clear();
        if (!States::net_message.is_current()) {
            ShowNetMessage();
            return;
        }
    }
    if (gotoMainMenu.exchange(false)) mainMenuExitTime = Now();
    if (createBotGame.exchange(false)) CreateBotGameMainThread();
    UpdateScores();
}

void State_NetCreateGame::CreateBotGame() {
    RequestObject::WaitConnection([this] { CreateBotGameContinue(); }, nullptr);
}

void State_NetCreateGame::CreateBotGameContinue() {
    createBotGame = true;
}

void State_NetCreateGame::CreateBotGameMainThread() {
    Connector* c = Connector::instance();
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
        for (size_t i = shuffled.size(); i > 1; --i)
            std::swap(shuffled[i - 1], shuffled[static_cast<size_t>(Random::Range(0, static_cast<int>(i)))]);
        States::select_level.usersList = std::move(shuffled);
    }
    Connector* c = Connector::instance();
    if (!c->enemyInfo) c->CreateBotGame();
}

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
    if (wasReturnRate) return;
    wasReturnRate = true;
    const int index = States::net_main.rate;
    if (index <= 0 || index >= static_cast<int>(State_NetMain::RATES.size())) return;
    if (GameManager* gm = GameManager::instance.get())
        gm->AddGold(State_NetMain::RATES[static_cast<size_t>(index)]);
}

void State_NetCreateGame::ShowNetMessage() {
    const std::string& m = States::net_message.message;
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

// --- The message box

void State_NetMessage::Show() {
    States::root.PushState(this);
}

void State_NetMessage::OnEnter() {
    GameState::OnEnter();
    gui_go = StateWindow::Make(kTemplate, this, [this] { OnReturn(); });
    if (GameObject* go = gui_go.get())
        if (auto* window = go->GetComponent<Gui_NetWindow>()) {
            window->messageLabel.locID = message;
            window->messageLabel.InitUpdate();
            if (!headerLocID.empty()) window->headerLocID = headerLocID;
        }
    exitTimer = message == "NET_PAUSE" ? EXIT_TIME : 0;
    if ((message == "NET_GAMER_EXIT" || message == "NET_ERROR") && States::play_level.level)
        States::play_level.SetPause();
}

void State_NetMessage::OnExit() {
    GameState::OnExit();
    headerLocID.clear();
    StateWindow::Destroy(gui_go);
}

void State_NetMessage::OnPaused() {
    GameState::OnPaused();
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
    if (is_current()) PopState();
    Connector* c = Connector::instance();
    if (enemyWent) {
        State_NetCreateGame& create = States::net_create_game;
        create.updateScoreStart = true;
        create.firstGame = false;
        if (!create.is_current() && !States::root.IsInStack(&create)) States::root.PushState(&create);
        return;
    }
    if ((message == "NET_PAUSE" && expiredGame) || message == "NET_GAMER_EXIT") {
        States::net_create_game.CheckRate();
        expiredGame = false;
        GameManager::netGame = false;
        HidePanel();
        States::main_menu.startMultiplayer = true;
        States::main_menu.ChangeToThis();
        return;
    }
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
    GetChatMessages();
    gui_go = StateWindow::Make(kTemplate, this, [this] { OnReturn(); });
}

void State_NetChat::OnExit() {
    GameState::OnExit();
    StateWindow::Destroy(gui_go);
}

void State_NetChat::Update() {
    GameState::Update();
    if (!gui_go && is_current()) PopState();
}

void State_NetChat::OnReturn() {
    if (is_current()) PopState();
}

const std::vector<std::string>& State_NetChat::GetChatMessages() {
    if (messageLocIDs.empty()) {
        if (const LocDB* loc = LocDB::Instance()) messageLocIDs = loc->CollectIDs("CHAT_MSG_");
        messages.clear();
        for (const std::string& id : messageLocIDs)
            messages.push_back(LocDB::Get(id));
    }
    return messages;
}

int State_NetChat::GetChatMessageIndex(const std::string& locID) {
    GetChatMessages();
    const auto it = std::find(messageLocIDs.begin(), messageLocIDs.end(), locID);
    return it == messageLocIDs.end() ? -1 : static_cast<int>(it - messageLocIDs.begin());
}

// --- The in-game menu, the notices, avatars and players

void State_NetInGameMenu::OnEnter() {
    GameState::OnEnter();
    gui_go = StateWindow::Make(kTemplate, this, [this] { OnReturn(); });
    if (GameObject* go = gui_go.get())
        if (auto* window = go->GetComponent<Gui_NetWindow>()) window->onButton2 = [this] { ToMainMenu(); };
}

void State_NetInGameMenu::OnExit() {
    GameState::OnExit();
    StateWindow::Destroy(gui_go);
}

void State_NetInGameMenu::OnPaused() {
    GameState::OnPaused();
    if (GameObject* go = gui_go.get()) go->SetActive(false);
}

void State_NetInGameMenu::OnResume() {
    GameState::OnResume();
    if (GameObject* go = gui_go.get()) go->SetActive(true);
}

void State_NetInGameMenu::OnReturn() {
    Connector::instance()->SendPause(false);
    if (is_current()) PopState();
}

void State_NetInGameMenu::ToOptions() {
    if (is_current()) PopState();
}

void State_NetInGameMenu::ToMainMenu() {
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
    if (is_current()) PopState();
}

void State_NetNewLevel::OnEnter() {
    GameState::OnEnter();
    gui_go = StateWindow::Make(kTemplate, this, [this] { OnReturn(); });
}

void State_NetNewLevel::OnExit() {
    GameState::OnExit();
    StateWindow::Destroy(gui_go);
}

void State_NetNewLevel::OnReturn() {
    if (is_current()) PopState();
}

} // namespace bd
