#pragma once

#include "engine/core/Component.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"
#include "net/CommandProcessor.h"
#include "profile/FileTime.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace bd {

class Connector;
class EnemyInfo;
class GameObject;
class LevelKeys;
class Letter;
class Sprite;

// The persistent object through which the game talks to the server's client side. Work started off the
// main thread only raises its class-wide flags; each frame the object performs the raised steps in a
// fixed order. It also owns the connection idle timer, the daily and hourly refreshes, the pause and
// resume checks, the pinger, the copy of a server record into the profile, logout and sharing.
class RequestObject final : public Component {
    BD_TYPE(RequestObject, Component)

public:
    using OnConnected = std::function<void()>;
    // The pair handed to a connection waiter.
    struct ConnectedHandler {
        OnConnected successConnect;
        OnConnected failConnect;
    };

    static constexpr float MAX_PAUSE_TIME = 180;
    static constexpr float BOT_WAIT_IN_PAUSE_TIME = 30;
    static constexpr float PING_PAUSE = 10;
    // Base address of the social network's public pictures, a setting; empty for none.
    static inline std::string FB_URL;

    // The one object, made on the game manager's template at start-up; null before and after.
    static RequestObject* instance;
    static Connector* con;

    // Calls `successConnect` once the game server is connected, else `failConnect`, from any thread.
    // Without internet `failConnect` runs at once on the calling thread; otherwise a waiter thread waits
    // for the connection and the callback runs on the main thread at the start of a later frame.
    static void WaitConnection(const OnConnected& successConnect, const OnConnected& failConnect);
    // The body of a waiter thread.
    static void Handler(ConnectedHandler handler);
    // Ends every waiter (they end without calling back) and joins their threads. At exit and in tests.
    static void StopWaiters();
    // Waiter threads not yet joined.
    static int WaiterThreads();
    // Runs the callbacks waiters handed to the main thread; answers how many ran.
    static int RunWaiterCallbacks();
    // The waiter's pause between polls and its polls per round; tests shorten them.
    static inline std::function<void()> waitSleep;
    static inline int waitPolls = 1001;

    void Show(bool show);
    void RefreshConnectionTimer();
    void RefreshConnectionTimerNet();
    // Copies the pending server record into the current profile.
    void UpdateProfile();

    void NewSession();
    void PriceSession();
    void CheckNewSession();
    void CheckPriceSession();
    static void NewSessionWaitConnection();
    static void PriceSessionWaitConnection();

    // The map's pause and resume check.
    static void CheckOnPause(bool pause);
    bool IsNotTimePassed();
    void CheckAfterFocus();
    static void GetUserInfo();
    void OnFocusUnpaused();

    // The friends-and-letters cycle of the map, once connected.
    static void StartMainCycle();
    Routine MainLoaderCycle();
    static void OnGetUsers(const std::vector<std::shared_ptr<EnemyInfo>>& users);
    static void GetUsersInfoHandler(const std::map<std::string, std::string>& result);
    static void LoadParam();
    // The letters reply: merged into the profile without duplicates, golden keys turned into keys of the
    // current level, and the map told which window comes next (keys, inbox or friends).
    static void OnGetLetters(const std::vector<Letter>& letters);
    // Adds the golden keys among `letters` to the current level; true when one was added. The third
    // key passes the level.
    static bool CheckKeys(const std::vector<Letter>& letters);
    // Adds one friend's key to the current level while it is blocked; true when added.
    static bool AddKey(const std::string& fbId, const std::string& name);

    void StartPinger();
    // Logs out of the social network used for login and clears the map's cached friends.
    static void Logout(bool clearCookies);
    static void ShareToWall(const std::string& text, int levelNum);
    static void PostToWallCallback(const std::string& /*result*/) {}
    static void TestData() {}

    // The server's keys text: level blocks split by '_', each "level:" then id;name; pairs.
    static std::vector<LevelKeys> ParseLevelKey(const std::string& keyInfo);

    // Loads the social network's picture of `socialId` into avatars[index]; no social network is
    // reachable, so the slot keeps its picture.
    static void LoadAvatars(const std::string& socialId, std::vector<TexturePtr>& avatars, int index);
    // Loads the picture of `fbId` into avatars[index] and onto the sprite; nothing is reachable, so both
    // keep their picture.
    static void LoadAvatar(const std::string& /*fbId*/, Sprite* /*sprite*/, int /*index*/,
                           std::vector<TexturePtr>& /*avatars*/) {}
    // Loads the player's own picture (`gamer`) or the opponent's: nothing is reachable, so neither changes.
    void LoadAvatar(const std::string& /*id*/, bool /*gamer*/) {}
    // Asks the store for the price texts of the gold products and hands them to the shop's tables.
    static void FetchPricesFromStore();

    // The connection spinner: kept inactive.
    GameObject* progress = nullptr;
    // The picture of a friend whose own has not arrived.
    static inline TexturePtr avatarDefault;
    // The two letter avatars of the letters windows: the game's own letters and the map's gifts.
    TexturePtr avatarUlma;
    TexturePtr avatarMark;
    // Size of requested pictures.
    float avatarSize[2] = {180, 180};

    float connectionTime = 300;
    float netConnectionTime = 7200;
    Timestamp focusTimer = FileTime::Now();
    float botWaitInPauseTimer = 0;
    std::atomic<bool> processNotifications{false};
    // Social ids chosen in the social friends list; nothing sends them.
    std::vector<std::string> friends;

    static inline float connectionTimer = 0;
    static inline std::atomic<int> waitCounter{0};
    static inline bool showProgress = false;
    static inline int32_t loadLevelId = 0;
    static int sessionDay;
    static int priceSession;
    static inline std::atomic<bool> pingEnabled{false};
    static inline RoutineHandle pingCoroutine;
    // Social ids whose user info is to be asked for, each followed by ",", and the delay in seconds.
    static inline std::string userInfoUids;
    static inline float userInfoUidTimer = 0;
    // The clock of the pause checks; tests set it.
    static inline std::function<Timestamp()> now = [] { return FileTime::Now(); };

    // The dispatcher's flags, raised from any thread, consumed in the order of Update.
    static inline std::atomic<bool> ShowConnect{false};
    static inline std::atomic<bool> HideConnect{false};
    static inline std::atomic<bool> refresh{false};
    static inline std::atomic<bool> saveUserInfo{false};
    static inline std::atomic<bool> loadLevel{false};
    static inline std::atomic<bool> loadRocketLevel{false};
    static inline std::atomic<bool> startSynchro{false};
    static inline std::atomic<bool> newSession{false};
    static inline std::atomic<bool> newPriceSession{false};
    static inline std::atomic<bool> sendAnalytics{false};
    static inline std::atomic<bool> sendAnalyticsLocked{false};
    static inline std::atomic<bool> createUser{false};
    static inline std::atomic<bool> getIdCallback{false};
    static inline std::atomic<bool> checkProgressCalback{false};
    static inline std::atomic<bool> userInfoCallback{false};
    static inline std::atomic<bool> hideConnectDialog{false};
    static inline std::atomic<bool> showFailedConnectDialog{false};
    static inline std::atomic<bool> onChoiceSocialType{false};
    static inline std::atomic<bool> checkAfterFocus{false};
    static inline std::atomic<bool> getAppFriends{false};
    static inline std::atomic<bool> loadEnemyAvatar{false};
    static inline std::atomic<bool> endTurn{false};
    static inline std::atomic<bool> prepareNotifications{false};
    static inline std::atomic<bool> registerNotifications{false};
    static inline std::atomic<bool> registerRemoteNotifications{false};
    static inline std::atomic<bool> saleProcess{false};
    static inline std::atomic<bool> startRestoreBonuses{false};
    static inline std::atomic<bool> getUserInfo{false};
    static inline std::atomic<bool> waitCreateGameState{false};
    static inline std::atomic<bool> updateUsers{false};
    static inline std::atomic<bool> processWinGame{false};
    static inline std::atomic<bool> startSecondGame{false};
    static inline std::atomic<bool> startSecondBotGame{false};
    static inline std::atomic<bool> checkRate{false};
    static inline std::atomic<bool> timerForLogin{false};
    static inline bool alreadyUpdateProfile = false;
    // A server record waiting to be copied into the profile; none when empty.
    static inline std::shared_ptr<CommandProcessor::UserInfo> userInfo;

    // Clears every flag and class-wide value to its start (a new run; tests).
    static void ResetStatics();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void Dispatch();
    void RunIdleTimer();
    void DispatchServerRecord();
    void DispatchGameSteps();
    Routine Pinger();
};

} // namespace bd
