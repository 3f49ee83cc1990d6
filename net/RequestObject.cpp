/*
 * Carries network work between background threads and the main thread. WaitConnection starts a
 * waiter thread that polls the Connector and queues a callback; Update runs the queued callbacks
 * and then Dispatch, which consumes the atomic flags that callbacks, screens and other threads
 * have raised. Some callbacks only raise another flag, so a step such as the daily refresh goes
 * from check to waiter to callback to flag to action. The connector, the flags and the idle timer
 * are class-wide, while routines need the live instance made known by Awake. StopWaiters has to
 * run before the shared values are reset, because waiters read and write them.
 */
#include "net/RequestObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/store/Store.h"
#include "engine/time/Time.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "foundation/Utils.h"
#include "net/CommandProcessor.h"
#include "net/Connector.h"
#include "net/EnemyInfo.h"
#include "net/FBHelper.h"
#include "net/Internet.h"
#include "net/LoginManager.h"
#include "net/NetworkDuel.h"
#include "net/PriceProcessor.h"
#include "profile/AnalyticManager.h"
#include "profile/Profile.h"
#include "profile/PushManager.h"
#include "profile/achievements/AchievementManager.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/States.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace bd {

RequestObject* RequestObject::instance = nullptr;
Connector* RequestObject::con = nullptr;

namespace {

std::tm LocalNow() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    // localtime_r fills the caller's own struct, so no buffer is shared with other threads.
    localtime_r(&t, &tm);
    return tm;
}

// Waiter threads and the callbacks they hand to the main thread.
struct Waiter {
    std::thread thread;
    // Shared with the thread itself, which sets it as its last action. A waiter marked done can
    // therefore be joined almost at once.
    std::shared_ptr<std::atomic<bool>> done;
};

// The mutex guards `threads` and `callbacks`; the atomics are read and written without it.
struct Waiters {
    std::mutex mutex;
    std::vector<Waiter> threads;
    std::deque<std::function<void()>> callbacks;
    std::atomic<bool> stop{false};
    std::atomic<int> running{0};
};

Waiters& W() {
    // Built on first use, which C++ makes thread-safe, and shared by all waiters.
    static Waiters w;
    return w;
}

void Pause() {
    if (RequestObject::waitSleep)
        RequestObject::waitSleep();
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

void PostToMain(std::function<void()> callback) {
    Waiters& w = W();
    std::lock_guard lock(w.mutex);
    w.callbacks.push_back(std::move(callback));
}

// "Type=vk" for a profile of the other social network, else "Type=fb".
std::string SocialTypeParam() {
    // With no current profile the answer is "Type=fb".
    const bool vk = Profile::current && Profile::current->socialType != SOCIAL_TYPE::FB;
    return std::string("Type=") + (vk ? "vk" : "fb");
}

std::string CurrentLevelStr() {
    return Utils::GetLevelStr(Profile::current ? Profile::current->cur_level : 0);
}

bool IsCurrent(const GameState& state) {
    // Compares addresses, so it asks for this very state object and not for one of the same type.
    // The empty test comes first so that an empty stack is never asked for its current state.
    return !States::root.IsEmpty() && States::root.cur_state() == &state;
}

} // namespace

// Both start at the present day and hour, so the first check after launch starts no refresh unless
// the day or hour has changed since.
int RequestObject::sessionDay = LocalNow().tm_mday;
int RequestObject::priceSession = LocalNow().tm_hour;

// --- Creation

void RequestObject::Awake() {
    World::DontDestroyOnLoad(gameObject());
    if (instance != nullptr) throw std::runtime_error("Dublicating RequestObject!");
    instance = this;
    con = Connector::instance();
    // A value set before Awake wins over the stored setting.
    if (FB_URL.empty()) FB_URL = Prefs::GetString("FB_URL");
    if (progress) progress->SetActive(false);
    CommandProcessor::InitPath();
}

void RequestObject::OnDestroy() {
    // The test keeps an object that never became the instance from clearing the pointer to the one
    // that did.
    if (instance == this) instance = nullptr;
}

void RequestObject::ResetStatics() {
    // Must come first: a running waiter could otherwise raise a flag again, change waitCounter
    // after its reset, or call waitSleep while it is being replaced below.
    StopWaiters();
    for (std::atomic<bool>* flag : {&ShowConnect,
                                    &HideConnect,
                                    &refresh,
                                    &saveUserInfo,
                                    &loadLevel,
                                    &loadRocketLevel,
                                    &startSynchro,
                                    &newSession,
                                    &newPriceSession,
                                    &sendAnalytics,
                                    &sendAnalyticsLocked,
                                    &createUser,
                                    &getIdCallback,
                                    &checkProgressCalback,
                                    &userInfoCallback,
                                    &hideConnectDialog,
                                    &showFailedConnectDialog,
                                    &onChoiceSocialType,
                                    &checkAfterFocus,
                                    &getAppFriends,
                                    &loadEnemyAvatar,
                                    &endTurn,
                                    &prepareNotifications,
                                    &registerNotifications,
                                    &registerRemoteNotifications,
                                    &saleProcess,
                                    &startRestoreBonuses,
                                    &getUserInfo,
                                    &waitCreateGameState,
                                    &updateUsers,
                                    &processWinGame,
                                    &startSecondGame,
                                    &startSecondBotGame,
                                    &checkRate,
                                    &timerForLogin})
        *flag = false;
    alreadyUpdateProfile = false;
    userInfo.reset();
    FB_URL.clear();
    connectionTimer = 0;
    waitCounter = 0;
    showProgress = false;
    loadLevelId = 0;
    pingEnabled = false;
    pingCoroutine = {};
    userInfoUids.clear();
    userInfoUidTimer = 0;
    waitSleep = nullptr;
    waitPolls = 1001;
    now = [] { return FileTime::Now(); };
    const std::tm tm = LocalNow();
    sessionDay = tm.tm_mday;
    priceSession = tm.tm_hour;
}

// --- Connection waiter

void RequestObject::WaitConnection(const OnConnected& successConnect, const OnConnected& failConnect) {
    // No thread is started on this path, and the failure callback may run before WaitConnection
    // returns, so callers must not hold anything that callback needs.
    if (!Internet::inetExist) {
        if (failConnect) failConnect();
        return;
    }
    Waiters& w = W();
    std::lock_guard lock(w.mutex);
    // Threads that ended are joined here, so none piles up.
    std::erase_if(w.threads, [](Waiter& t) {
        // Joining under the mutex cannot deadlock: `done` is set after Handler has returned, and
        // by then the thread no longer needs the mutex.
        if (!*t.done) return false;
        t.thread.join();
        return true;
    });
    // Counted before the thread exists, so WaiterThreads never misses one that has just been
    // started. The thread lowers the count itself when Handler returns, which can be earlier than
    // its join.
    ++w.running;
    auto done = std::make_shared<std::atomic<bool>>(false);
    // The callbacks are copied into the thread, so the caller's references may go out of scope
    // straight away.
    std::thread thread([handler = ConnectedHandler{successConnect, failConnect}, done]() mutable {
        Handler(std::move(handler));
        --W().running;
        *done = true;
    });
    w.threads.push_back(Waiter{std::move(thread), std::move(done)});
}

void RequestObject::Handler(ConnectedHandler handler) {
    Waiters& w = W();
    // Raised before the slot is taken, so the indicator is also requested for a waiter that is
    // still queueing behind another.
    ShowConnect = true;
    // Take the connection slot: the test and the take are one step.
    for (;;) {
        Pause();
        // The slot is not held yet, so leaving here must not lower waitCounter.
        if (w.stop) return;
        // Reset on each pass because a failed exchange writes the counter's current value into it;
        // kept outside the loop, it would then compare against 1 and let a second waiter in.
        int free = 0;
        if (waitCounter.compare_exchange_strong(free, 1)) break;
    }
    Connector* c = Connector::instance();
    // Done only while holding the slot, so two waiters never refresh the shared connector at the
    // same time.
    c->RefreshConnector();
    Pause();
    bool refreshed = false;
    for (;;) {
        int polls = 0;
        // One round ends on a connection, an error, a stop or the poll limit. With the defaults of
        // 1001 polls and 10 ms pauses, a round without an answer lasts about 10 seconds.
        while (!c->isConnected() && !c->HasError() && polls < waitPolls && !w.stop) {
            Pause();
            ++polls;
        }
        if (w.stop || c->isConnected() || c->HasError()) break;
        // A round without an answer: the switched-off transport reports that it cannot connect.
        if (refreshed) c->RefreshConnector();
        // The first silent round only reports the failure, since the connector was refreshed just
        // before it. From the second silent round on, the connector is refreshed before each
        // report. The next round then normally sees the error and ends the loop.
        refreshed = true;
        c->ReportConnectFailure();
    }
    if (!w.stop) {
        if (c->HasError()) {
            // The indicator is hidden after the failure callback, so the callback runs while it is
            // still requested. On success nothing here hides it; that is left to whoever handles
            // the reply.
            PostToMain([fail = std::move(handler.failConnect)] {
                if (fail) fail();
                HideConnect = true;
            });
        } else if (handler.successConnect) {
            PostToMain(std::move(handler.successConnect));
        }
    }
    // Frees the slot for the next queued waiter. Every path that took the slot must reach this
    // line, or later waiters would poll forever.
    --waitCounter;
}

void RequestObject::StopWaiters() {
    Waiters& w = W();
    w.stop = true;
    // The threads are moved out so that they can be joined without the mutex: a waiter may be
    // about to take it in PostToMain, and joining while holding it would deadlock.
    std::vector<Waiter> threads;
    {
        std::lock_guard lock(w.mutex);
        threads.swap(w.threads);
    }
    for (Waiter& t : threads)
        if (t.thread.joinable()) t.thread.join();
    std::lock_guard lock(w.mutex);
    // Cleared after the joins, so a callback queued by a thread on its way out is dropped too.
    // Lowering `stop` afterwards lets new waiters start.
    w.callbacks.clear();
    w.stop = false;
}

int RequestObject::WaiterThreads() {
    Waiters& w = W();
    std::lock_guard lock(w.mutex);
    return w.running;
}

int RequestObject::RunWaiterCallbacks() {
    Waiters& w = W();
    // The queue is swapped out and run unlocked, because a callback may itself call
    // WaitConnection, which takes the same mutex. Callbacks queued meanwhile wait for the next
    // call.
    std::deque<std::function<void()>> ready;
    {
        std::lock_guard lock(w.mutex);
        ready.swap(w.callbacks);
    }
    for (auto& callback : ready)
        callback();
    return static_cast<int>(ready.size());
}

// --- Per-frame dispatcher

void RequestObject::Update() {
    // Callbacks go first, so a flag raised by one, such as newSession, is consumed by Dispatch in
    // the same frame.
    RunWaiterCallbacks();
    Dispatch();
}

void RequestObject::Dispatch() {
    // exchange reads and clears in one step, so a flag raised by another thread just afterwards
    // stays up for the next frame. Show comes before hide: when both are raised in one frame, the
    // indicator ends hidden.
    if (ShowConnect.exchange(false)) Show(true);
    if (HideConnect.exchange(false)) Show(false);
    RunIdleTimer();
    if (refresh.exchange(false)) RefreshConnectionTimer();
    DispatchServerRecord();
    if (saveUserInfo.exchange(false) && Profile::current) con->SaveUserInfo(Profile::current->userId);
    if (loadLevel.exchange(false)) WaitConnection(LoadParam, nullptr);
    if (loadRocketLevel.exchange(false)) con->GetRocketLevel(loadLevelId);
    if (startSynchro.exchange(false)) FBAlgoritm::StarSynchro();
    if (processNotifications.exchange(false)) PushManager::instance().ProcessNotifications();
    if (newSession.exchange(false)) NewSession();
    if (newPriceSession.exchange(false)) PriceSession();
    if (sendAnalytics.exchange(false))
        AnalyticManager::Analytics("Social_Send_Gift_Action",
                                   SocialTypeParam() + ",Level=" + CurrentLevelStr());
    if (sendAnalyticsLocked.exchange(false)) {
        // The split group is appended to the event name itself, not passed as a parameter; 0
        // stands in when there is no profile.
        const int group = Profile::current ? Profile::current->splitGroup : 0;
        AnalyticManager::Analytics("Locked_Level_Unlock_" + CurrentLevelStr() + std::to_string(group),
                                   "Type=keys");
    }
    if (createUser.exchange(false)) WaitConnection(FBAlgoritm::CreateUser, FBAlgoritm::FailedConnect);
    if (getIdCallback.exchange(false)) FBAlgoritm::GetIdCallback();
    if (checkProgressCalback.exchange(false)) FBAlgoritm::CheckProgressCalback();
    if (userInfoCallback.exchange(false)) FBAlgoritm::UserInfoCallback();
    if (hideConnectDialog.exchange(false)) States::server_connection.Hide();
    if (showFailedConnectDialog.exchange(false)) FBAlgoritm::FailedConnectMainTread();
    if (onChoiceSocialType.exchange(false)) State_SocialType::OnChoiceSocialTypeMainThread();
    // Waits for internet: the flag stays raised until the watcher answers.
    if (checkAfterFocus && !Internet::testingConnection && Internet::inetExist) CheckAfterFocus();
    // The flag is consumed even when the profile is missing or belongs to the other network, so
    // the request is not repeated later.
    if (getAppFriends.exchange(false) && Profile::current && Profile::current->socialType == SOCIAL_TYPE::FB)
        FBHelper::instance()->GetAppFriends(OnGetUsers);
    if (loadEnemyAvatar.exchange(false)) LoadAvatar(con->enemySocialId, false);
    if (endTurn.exchange(false)) StartRoutine(NetworkDuel::instance()->WaitCollapseEnd());
    PushManager::instance().CheckRemoteNotification();
    if (prepareNotifications.exchange(false)) PushManager::instance().PrepareNotifications();
    if (registerNotifications.exchange(false)) {
        PushManager::instance().RegisterForLocalNotification();
        // The test of this flag has already passed in this frame, so the preparation follows
        // registration one frame later.
        prepareNotifications = true;
    }
    if (registerRemoteNotifications.exchange(false)) PushManager::instance().RegisterNotification();
    if (GameManager::sendUpgrateResetAnalytic.exchange(false)) {
        const int group = Profile::current ? Profile::current->splitGroup : 0;
        AnalyticManager::Analytics("Upgrades_Reset" + std::to_string(group), "Level=" + CurrentLevelStr());
    }
    if (saleProcess.exchange(false)) PriceProcessor::SaleProcess();
    if (startRestoreBonuses.exchange(false)) CommandProcessor::StartRestoreBonuses();
    // The request is dropped, not postponed, when no positive temporary user id is set.
    if (getUserInfo.exchange(false) && con->tmpUserId > 0)
        StartRoutine(CommandProcessor::GetUserInfoReCall(con->tmpUserId));
    DispatchGameSteps();
    if (checkRate.exchange(false)) States::net_create_game.CheckRate();
}

void RequestObject::RunIdleTimer() {
    // Zero means the timer is off. Unscaled time is used below, so a paused or slowed game still
    // counts down.
    if (connectionTimer <= 0) return;
    connectionTimer -= Time::unscaledDeltaTime;
    if (connectionTimer > 0) return;
    connectionTimer = 0;
    if (GameManager::IsMutliPlayerGame() || GameManager::netGame) {
        // During a network game the connection is never released for idleness; the long period
        // simply starts again.
        connectionTimer = netConnectionTime;
    } else {
        Show(false);
        con->Release();
    }
    // This flag is tested further down in Dispatch, so the failure dialog follows in the same
    // frame.
    if (IsCurrent(States::server_connection)) showFailedConnectDialog = true;
}

void RequestObject::DispatchServerRecord() {
    if (!userInfo) return;
    UpdateProfile();
    // The record is dropped even if there was no profile to copy it into, so it is tried exactly
    // once.
    userInfo.reset();
}

void RequestObject::DispatchGameSteps() {
    if (waitCreateGameState.exchange(false) && con->processor)
        StartRoutine(CommandProcessor::WaitCreateGameState());
    if (updateUsers.exchange(false)) States::select_level.ProcessFriends();
    if (processWinGame.exchange(false) && con->processor) con->processor->ProcessWinGameMainThread(*this);
    if (startSecondGame.exchange(false)) StartRoutine(CommandProcessor::StartSecondGame());
    if (startSecondBotGame.exchange(false)) StartRoutine(CommandProcessor::StartSecondBotGame());
}

void RequestObject::UpdateProfile() {
    Profile* p = Profile::current.get();
    if (!p || !userInfo) return;
    const CommandProcessor::UserInfo& info = *userInfo;
    // Crystals are always taken over, while bonuses, levels, achievements and keys change only if
    // the record holds them.
    p->crystals = info.crystals;
    if (info.bonuses) p->bonuses = *info.bonuses;
    if (!info.upgrate.empty()) {
        // As many levels as the record holds, up to the six spells.
        int32_t* levels[] = {&p->currentShopUpgrades.attackLevel,  &p->currentShopUpgrades.powerupLevel,
                             &p->currentShopUpgrades.lifeLevel,    &p->currentShopUpgrades.shieldLevel,
                             &p->currentShopUpgrades.reflectLevel, &p->currentShopUpgrades.ulmaHealthLevel};
        // The smaller size guards both arrays. A record with four levels sets attack, powerup,
        // life and shield and leaves reflect and ulmaHealth as they were; entries after the sixth
        // are ignored.
        const size_t n = std::min(info.upgrate.size(), std::size(levels));
        for (size_t i = 0; i < n; ++i)
            *levels[i] = info.upgrate[i];
    }
    if (!info.achives.empty()) {
        if (AchievementManager* achievements = AchievementManager::instance())
            achievements->RestoreFromBytes(info.achives);
    }
    if (!info.keyInfo.empty()) p->levelKeys = ParseLevelKey(info.keyInfo);
    if (GameManager* gm = GameManager::instance.get()) gm->forceSaveProfile = true;
    States::select_level.needReloadMap = true;
}

// --- Connection indicator and idle timer

void RequestObject::Show(bool show) {
    showProgress = show;
    if (progress) progress->SetActive(false);
    // The idle countdown starts when the indicator goes away on a live connection. The value set
    // here is positive, which RefreshConnectionTimer needs in order to act outside a net game or
    // login.
    if (!show && con->isConnected()) {
        connectionTimer = connectionTime;
        RefreshConnectionTimer();
    }
}

void RequestObject::RefreshConnectionTimer() {
    // The net game wins over login, and timerForLogin stays raised in that case because its
    // exchange is not reached. With neither, a timer that is off stays off, so a refresh alone
    // never starts the countdown.
    if (GameManager::IsActiveNetGame()) {
        connectionTimer = netConnectionTime;
    } else if (timerForLogin.exchange(false)) {
        connectionTimer = FBAlgoritm::TIME_OUT;
    } else if (connectionTimer > 0) {
        connectionTimer = connectionTime;
    }
}

void RequestObject::RefreshConnectionTimerNet() {
    connectionTimer = netConnectionTime;
}

// --- Daily and hourly refreshes

void RequestObject::CheckNewSession() {
    const int day = LocalNow().tm_mday;
    if (day == sessionDay) return;
    // Stored before the wait, so repeated checks on the same day start one waiter. With no failure
    // callback, a failed connection is not retried until the day changes again.
    sessionDay = day;
    WaitConnection(NewSessionWaitConnection, nullptr);
}

void RequestObject::CheckPriceSession() {
    const int hour = LocalNow().tm_hour;
    if (hour == priceSession) return;
    // Same rule as the daily check: one attempt for each change of hour, whether or not it
    // connects.
    priceSession = hour;
    WaitConnection(PriceSessionWaitConnection, nullptr);
}

void RequestObject::NewSessionWaitConnection() {
    newSession = true;
}

void RequestObject::PriceSessionWaitConnection() {
    newPriceSession = true;
}

void RequestObject::NewSession() {
    State_SelectLevel& map = States::select_level;
    if (ShopDB::IsDiscountActionNotEnd()) map.showProductDialog = true;
    con->GetParameters();
    map.friendWasShowed = false;
    if (map.users) {
        map.ClearFriends();
        // With the list gone, the cycle started next takes its branch that asks for the friends
        // anew.
        map.users.reset();
        StartRoutine(MainLoaderCycle());
    }
}

void RequestObject::PriceSession() {
    con->GetParameters();
}

// --- Pause and resume

void RequestObject::CheckOnPause(bool pause) {
    RequestObject* self = instance;
    // The test also stamps the time when it passes, so pause and resume share one interval: a
    // resume soon after an accepted pause is ignored as a whole.
    if (!self || self->IsNotTimePassed()) return;
    HideConnect = true;
    if (!pause) {
        // Only a flag, because the connectivity watcher may still be testing; Dispatch holds the
        // check back until there is an answer.
        checkAfterFocus = true;
    } else if (Internet::inetExist && LoginManager::socialLogged && !GameManager::IsActiveNetGame()) {
        self->con->Release();
    }
    prepareNotifications = true;
}

bool RequestObject::IsNotTimePassed() {
    // Whole minutes since the last accepted check, all of them (not the minutes within the hour).
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(now() - focusTimer).count();
    const GamePrefs* prefs = GamePrefs::instance();
    if (prefs && prefs->FOCUS_TIME > static_cast<float>(minutes)) return true;
    focusTimer = now();
    return false;
}

void RequestObject::CheckAfterFocus() {
    checkAfterFocus = false;
    // Needs both a server id and a social id; the two session checks below run without either.
    if (Profile::current && Profile::current->userId > 0 && !Profile::current->socialId.empty())
        WaitConnection(GetUserInfo, nullptr);
    CheckNewSession();
    CheckPriceSession();
}

void RequestObject::GetUserInfo() {
    // Set before the request so that the reply can be told apart from one asked for elsewhere.
    FBAlgoritm::requestFromFocus = true;
    if (Profile::current) con->GetUserInfo(Profile::current->userId);
}

void RequestObject::OnApplicationPause(bool paused) {
    // Runs before the stamp below, since it clears the bot timer. Resume may arrive through both
    // the pause and the focus handler; the second call finds the timer at 0 and skips the bot
    // check.
    if (!paused) OnFocusUnpaused();
    if (GameManager::IsActiveNetGame()) {
        if (IsCurrent(States::play_level) || IsCurrent(States::duel_start_info))
            con->SendPause(paused);
        else if (IsCurrent(States::net_message))
            con->PingServer();
    }
    if (paused && GameManager::IsBotGame() && IsCurrent(States::play_level))
        botWaitInPauseTimer = Time::realtimeSinceStartup;
}

void RequestObject::OnApplicationFocus(bool focused) {
    if (focused) OnFocusUnpaused();
    if (IsCurrent(States::play_level) || IsCurrent(States::duel_start_info)) {
        if (GameManager::IsActiveNetGame())
            con->SendPause(!focused);
        else if (GameManager::IsBotGame() && !focused)
            botWaitInPauseTimer = Time::realtimeSinceStartup;
    }
}

void RequestObject::OnFocusUnpaused() {
    // More than 180 seconds away from the game creation screen counts as a return to it.
    if (IsCurrent(States::net_create_game) &&
        Time::realtimeSinceStartup - State_MainMenu::pauseTime > MAX_PAUSE_TIME)
        States::net_create_game.OnReturn();
    if (GameManager::IsBotGame() && botWaitInPauseTimer > 0) {
        // For example, leaving a bot game at 100 s and returning at 140 s gives 40, above the
        // limit of 30, so the opponent is announced as gone. A return at 125 s changes nothing.
        if (Time::realtimeSinceStartup - botWaitInPauseTimer > BOT_WAIT_IN_PAUSE_TIME)
            con->dlgMessage = "NET_GAMER_EXIT";
    }
    botWaitInPauseTimer = 0;
}

// --- Friends and letters

void RequestObject::StartMainCycle() {
    WaitConnection(
        [] {
            // The instance is looked up when the callback runs, not when the wait begins, as the
            // object may have been destroyed in between.
            if (instance) instance->StartRoutine(instance->MainLoaderCycle());
        },
        nullptr);
}

Routine RequestObject::MainLoaderCycle() {
    if (!alreadyUpdateProfile) {
        // Dispatch starts the synchronisation from this flag; the short real-time wait lets frames
        // pass before the friends are looked at.
        startSynchro = true;
        co_await WaitForRealSeconds{0.1f};
    }
    State_SelectLevel& map = States::select_level;
    if (map.users && !map.users->empty()) {
        map.loadUsers = true;
        processNotifications = true;
    } else {
        getAppFriends = true;
        co_await WaitForRealSeconds{0.5f};
    }
    // Letters are already due to be shown, so no new request is made.
    if (map.showLetters) co_return;
    if (Profile::current) con->GetLetters(OnGetLetters, Profile::current->userId);
}

void RequestObject::OnGetUsers(const std::vector<std::shared_ptr<EnemyInfo>>& users) {
    HideConnect = true;
    if (!users.empty()) {
        std::vector<std::shared_ptr<EnemyInfo>> list = users;
        // The shuffled list is stored before the flag is raised, because Dispatch hands over to
        // ProcessFriends as soon as it sees the flag. An empty reply leaves the former list in
        // place.
        States::select_level.usersList = Utils::RandomSort(list);
        updateUsers = true;
    }
    if (instance) instance->processNotifications = true;
}

void RequestObject::GetUsersInfoHandler(const std::map<std::string, std::string>& result) {
    State_SelectLevel& map = States::select_level;
    if (map.users) {
        for (const auto& user : *map.users) {
            if (!user) continue;
            auto it = result.find(user->socialId);
            if (it != result.end()) user->vkPhotoUrl = it->second;
        }
    }
    // Raised even if no picture matched, so the map does not wait for missing ones.
    map.loadUsers = true;
}

void RequestObject::LoadParam() {
    // The level id is read when the connection is ready, so if it was changed during the wait the
    // latest one is requested.
    Connector::instance()->GetLevelParam(loadLevelId);
}

// --- Pinger

void RequestObject::StartPinger() {
    if (pingEnabled) return;
    // Pinging may have been switched off while the old routine still sits in its pause; it is
    // stopped so that two never run together.
    if (pingCoroutine.IsRunning()) StopRoutine(pingCoroutine);
    pingCoroutine = StartRoutine(Pinger());
}

Routine RequestObject::Pinger() {
    pingEnabled = true;
    while (pingEnabled && con->isConnected()) {
        co_await WaitForRealSeconds{PING_PAUSE};
        // Tested after the pause, so a game that ended during those 10 seconds gets no further
        // ping.
        if (con->gameId == 0) break;
        con->PingServer();
    }
    // Even if the loop ends at once, this wait lets StartPinger store the handle first; cleared
    // earlier, the handle would be overwritten by that assignment.
    co_await NextFrame{};
    pingCoroutine = {};
    pingEnabled = false;
}

// --- Logout and sharing

void RequestObject::Logout(bool /*clearCookies*/) {
    if (Profile::current && Profile::current->socialType == SOCIAL_TYPE::FB) FBHelper::instance()->Logout();
    States::select_level.ClearCashFriends();
}

void RequestObject::ShareToWall(const std::string& text, int levelNum) {
    // Without a social login neither the post nor the analytics event is sent. With a login of the
    // other network the event still goes out, without a post.
    if (!LoginManager::socialLogged) return;
    if (Profile::current && Profile::current->socialType == SOCIAL_TYPE::FB)
        FBHelper::instance()->SendMessageOnBoard(text);
    AnalyticManager::Analytics("Social_Share_Record",
                               SocialTypeParam() + ",Level=" + Utils::GetLevelStr(levelNum));
}

// --- Letters and keys

void RequestObject::OnGetLetters(const std::vector<Letter>& letters) {
    State_SelectLevel& map = States::select_level;
    Profile* p = Profile::current.get();
    if (p && !letters.empty()) {
        using Type = CommandProcessor::LETTER_TYPE;
        // Remembered before merging so that growth of the list can be noticed below.
        const size_t held = p->letters.size();
        for (const Letter& letter : letters) {
            if (letter.type == Type::GOLDEN_KEY) continue;
            // Searches the growing list, so duplicates within one reply merge as well: two letters
            // of the same type from one sender add one entry.
            const bool known = std::any_of(p->letters.begin(), p->letters.end(), [&](const Letter& l) {
                return l.socialId == letter.socialId && l.type == letter.type;
            });
            if (!known) p->letters.push_back(letter);
        }
        const bool keys = CheckKeys(letters);
        if (!keys && !p->letters.empty()) map.showLetters = true;
        // What the server handed over is kept even if the game ends before the windows take it.
        if (keys || p->letters.size() != held)
            if (GameManager* gm = GameManager::instance.get()) gm->forceSaveProfile = true;
    }
    // Only one window may come next. Keys go before the inbox, since `showLetters` is not raised
    // when a key was added, and friends follow only if neither is due.
    if (map.showKeyLetter || map.showLetters) return;
    if (map.showFriendsByUser) {
        map.showFriends = true;
        map.showFriendsByUser = false;
    } else {
        map.showFriendsByLetter = true;
    }
}

bool RequestObject::CheckKeys(const std::vector<Letter>& letters) {
    bool added = false;
    for (const Letter& letter : letters)
        if (letter.type == CommandProcessor::LETTER_TYPE::GOLDEN_KEY)
            added = AddKey(letter.socialId, letter.name) || added;
    Profile* p = Profile::current.get();
    if (!added || !p) return false;
    const LevelKeys* keys = p->GetKeys(p->cur_level);
    if (keys && keys->Count() >= LevelKeys::MAX_KEY_COUNT) {
        const GameManager* gm = GameManager::instance.get();
        // Asked before the pass is recorded below, so the unlock event is sent only for a blocked
        // level that had no pass yet.
        if (!p->GetPassForLevel(p->cur_level) && gm && gm->IsLevelWithBlock(p->cur_level))
            sendAnalyticsLocked = true;
        p->levelPasses.push_back(p->cur_level);
    }
    States::select_level.showKeyLetter = true;
    return true;
}

bool RequestObject::AddKey(const std::string& fbId, const std::string& name) {
    Profile* p = Profile::current.get();
    const GameManager* gm = GameManager::instance.get();
    // Once a key unblocks the level, further keys are refused here, even those from the same
    // reply.
    if (!p || !gm || !gm->IsLevelCurrentBlocked(p->cur_level)) return false;
    const bool added = p->AddKey(fbId, name);
    // The level was blocked at the test above, so being open now means this key opened it.
    if (!gm->IsLevelCurrentBlocked(p->cur_level)) States::select_level.showUnblockLevel = true;
    return added;
}

// --- Keys

std::vector<LevelKeys> RequestObject::ParseLevelKey(const std::string& keyInfo) {
    std::vector<LevelKeys> result;
    size_t start = 0;
    // For example "12:100;Ann;101;Bob;_13:" gives level 12 with the keys 100/Ann and 101/Bob, then
    // level 13 with none. Empty blocks are skipped, so empty text gives an empty list. A malformed
    // block ends the parse: the levels before it are kept, it and everything after it are dropped.
    while (start <= keyInfo.size()) {
        size_t end = keyInfo.find('_', start);
        if (end == std::string::npos) end = keyInfo.size();
        const std::string block = keyInfo.substr(start, end - start);
        start = end + 1;
        if (block.empty()) continue;
        const size_t colon = block.find(':');
        if (colon == std::string::npos) break;
        int level = 0;
        const char* first = block.data();
        const char* last = block.data() + colon;
        auto [ptr, ec] = std::from_chars(first, last, level);
        // The whole text before the colon must be a number: "12a:" stops at the letter and is
        // rejected.
        if (ec != std::errc() || ptr != last || colon == 0) break;
        LevelKeys keys(level);
        std::vector<std::string> values;
        const size_t second = block.find(':', colon + 1);
        // Only the part between the first and second colon is read; anything after a second colon
        // is ignored.
        const std::string rest =
            block.substr(colon + 1, second == std::string::npos ? std::string::npos : second - colon - 1);
        size_t p = 0;
        // A closing ';' adds no empty value, so "100;Ann;" gives two values, while "100;Ann;;"
        // gives a third, empty one.
        while (p < rest.size()) {
            size_t semi = rest.find(';', p);
            if (semi == std::string::npos) semi = rest.size();
            values.push_back(rest.substr(p, semi - p));
            p = semi + 1;
        }
        bool failed = false;
        int slot = 0;
        for (size_t i = 0; i < values.size(); i += 2) {
            // An empty id ends the pairs normally and the level keeps the keys read so far. An id
            // without a name, or more pairs than slots, fails the block instead.
            if (values[i].empty()) break;
            if (i + 1 >= values.size() || slot >= LevelKeys::MAX_KEY_COUNT) {
                failed = true;
                break;
            }
            keys.socialIds[slot] = values[i];
            keys.names[slot] = values[i + 1];
            ++slot;
        }
        if (failed) break;
        result.push_back(std::move(keys));
    }
    return result;
}

// --- Store prices and pictures

void RequestObject::FetchPricesFromStore() {
    // Each product's price is overwritten by whatever the store answers for its id.
    for (const std::string& id : ShopDB::GetProductsIDs())
        ShopDB::SetPrice(id, Store::Price(id));
}

void RequestObject::LoadAvatars(const std::string& /*socialId*/, std::vector<TexturePtr>& /*avatars*/,
                                int /*index*/) {}

} // namespace bd
