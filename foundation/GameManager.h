#pragma once

#include "duel/Spell.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "foundation/LevelNumbering.h"
#include "profile/FileTime.h"
#include "profile/shop/ShopDB.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bd {

class BallInfo;
class BuildData;
class GameObject;
class GUISkin;
class LevelsDB;
class LifeMoney;
class LocDB;
class Material;
class Profile;
class ProfileManager;
class SoundManager;
class StarsDB;
class UpgradesDB;
class VideoModeSupport;
struct LevelDesc;
enum class BALL_TYPE : int32_t;
enum class BONUS_TYPE : int32_t;
enum class COINT_TYPE : int32_t;

// The one object that lives for the whole run. Made from the resource template "GameManager" by the
// spawner placed in the scenes, it survives every scene load, starts the other managers in a fixed
// order, drives the application's states once per frame, performs the work other code requests by
// setting flags, keeps the two sound settings, answers the questions about the build and the platform,
// and makes the objects of balls and bonuses. Main thread; only the request flags may be set from
// other threads.
class GameManager final : public Component {
    BD_TYPE(GameManager, Component)

public:
    GameManager();
    ~GameManager() override;
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // Settings keys of the two mute switches (integers 0 or 1).
    static constexpr const char* SETTINGS_SOUNDMUTE = "SoundMute";
    static constexpr const char* SETTINGS_MUSICMUTE = "MusicMute";
    // Settings keys of the video mode chosen in the video settings: size in pixels, full screen 0 or 1.
    static constexpr const char* SETTINGS_SCREENWIDTH = "ScreenWidth";
    static constexpr const char* SETTINGS_SCREENHEIGHT = "ScreenHeight";
    static constexpr const char* SETTINGS_FULLSCREEN = "FullScreen";
    // Screen x of the cursor when there is none.
    static constexpr float kNoCursor = -100000;

    // --- Class-wide state
    // The single game manager: set when it is created, cleared when it is destroyed.
    static Ref<GameManager> instance;
    // The frame's game time step in seconds, written by the level's frame step.
    static float dt;
    // Written each frame by UpdateTouchMode: touch mode, and the first touch in screen pixels
    // ((kNoCursor, 0) when no touch is down).
    static bool touchMode;
    static Vec2 screenCursorPos;
    // Set by the launcher's key control; nothing reads it.
    static bool forceTouchMode;
    // Requests performed by the next frame step; other threads may set them.
    static std::atomic<bool> forceResetProfile;
    static std::atomic<bool> needShowSaveProgress;
    // Small records other subsystems set and read through this class.
    static bool netGame;
    static std::string premiumType;
    static std::string netPremiumType;
    static std::vector<int32_t> PrzTp;
    static std::vector<int32_t> PrzTpCount;
    // Downloaded level blobs, and usable level blobs (the level numbering's counts).
    static inline int32_t& downloadedLBLevelsCount = LevelNumbering::downloadedLBLevelsCount;
    static inline int32_t& lbLevelsCount = LevelNumbering::lbLevelsCount;
    // Logs `message` as info only while the tunable DEBUG_ADDITIONAL_LOGS is set (start-up details).
    static void DebugInfo(const std::string& message);

    // --- Requests of the frame step, each cleared before its work runs
    std::atomic<bool> forceSaveProfile{false};
    std::atomic<bool> forceClearShopDB{false};
    std::atomic<bool> forceCheckLoadedLevels{false};

    // --- Set in the resource template
    Ref<BuildData> buildData;
    Ref<LocDB> locDB;
    Ref<VideoModeSupport> videoMode;
    Ref<LifeMoney> lifeMoney;
    Ref<StarsDB> starsDB;
    Ref<UpgradesDB> upgradesDB;
    Ref<LevelsDB> levelsDB;
    // Template of the loading screen.
    std::string loadingProgress;
    std::shared_ptr<GUISkin> gameSkin;
    // The full-screen backdrop picture.
    TexturePtr foneTexture;
    // Templates of a ball (its first child is the node its visual goes under) and of its shadows.
    std::string ballTemplate;
    std::string blobShadow;
    std::string spriteShadow;
    // One visual template per bonus kind, indexed by the kind.
    std::vector<std::string> bonusMeshes;
    // Material of the black-ball power effect; the start-up makes it this manager's own copy.
    std::shared_ptr<Material> blackBallPowerMaterial;
    // Pause range in seconds before a coin is caught automatically; (0, 0) catches none.
    Vec2 autoCatchCoinsPause;
    // The local two-player game.
    bool LocalMP = false;

    // --- Made at start-up
    std::unique_ptr<ProfileManager> profile_manager;
    Ref<SoundManager> sound_manager;
    std::vector<std::shared_ptr<BallInfo>> ballsCache;
    // The profile last made current.
    std::shared_ptr<Profile> currentProfile;
    // Level counting and scene indices.
    LevelNumbering levelNumbering;

    // The cheat switch of the credits window.
    bool enableCh = false;
    // The gold product pre-selected in the gold shop, and the gold it grants.
    std::string selectedProductId = "beadline.gold.1000";
    int32_t newGoldForProduct = 1000;

    // --- Creation and frame
    // Makes the game manager from its template (the spawner's work); logs "2Instantiate " and its name.
    static void InitGMInstance();
    // The start-up steps, in their fixed order.
    void Awake() override;
    // The first step: achievements and the game parameters.
    void Start() override;
    // The frame step: the states, then the requests.
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;
    // False once a fatal start-up failure stopped the game.
    bool isStarted() const { return started_; }

    // --- Settings
    // The two mute switches from the settings store onto the sound manager, and the stored video mode
    // onto the window.
    void LoadSettings();
    // The sound manager's two mute switches into the settings store, saved.
    void SaveSettings();
    // Stores the video mode the player applied, for the next start.
    static void SaveVideoMode(int width, int height, bool fullScreen);
    // In a window: asks for the stored video mode, when one is stored and its size is sensible.
    static void ApplySavedVideoMode();

    // --- Profile glue
    // Stores the achievements in the profile, refreshes the payer segment, writes the profile and
    // tells the money displays; nothing without a game manager.
    static void SaveProfile();
    // Logs out of the social network, resets the profile and all achievements.
    void ResetProfile();
    // Records the current profile and restores the achievements from it. Called when a profile
    // becomes current.
    static void OnCurrentProfileChanged();
    void OnUpdateProfile();
    // Bit (id AND 31) of the current profile's tutorial mask.
    bool IsTutorialShowed(int id) const;
    void SetTutorialShowed(int id);
    void ResetTutorialShowed(int id);

    // --- Money, lives and stars of the profile and economy services
    // Raises the money-and-lives update event.
    static void OnUpdateLifeMoney();
    // Shows or hides the money and lives panels at the left offset 40 (the third argument is not used);
    // both stay hidden in desktop builds and in the premium edition.
    void SetMoneyLife(bool showMoney, bool showLife);
    void SetMoneyLife(bool showMoney, bool showLife, float leftOffset);
    // The centre of the money panel on the screen; (0, 0) without panels.
    Vec2 GetMoneyGuiPos() const;
    // Recomputes the current profile's holdings-segment flags (isCowboy, isTokenized).
    static void UpdateCowboys();
    // The clock of the money and lives rules: `clock` when set (tests), else the system clock.
    static inline std::function<Timestamp()> clock;
    static Timestamp Now();

    // Lives of single-player levels, derived from the profile's timer `lastTime` (the moment they are
    // full). A restore time of 0 or less counts the lives as full; a cap of 0 or less holds none.
    int GetCurLifesCount();
    FileTicks GetTimeToNextLife() const;
    // Takes one life: nothing in a desktop build, in the premium edition or with no life left.
    void ApplyLostLife();
    void ApplyReturnLife();
    // The same on the network timer `netLastTime` with the network cap and time.
    int GetCurNetLifesCount();
    void ApplyReturnNetLife();
    // Returns `lifeCount` lives (network lives in a network duel), then AfterChangeMoney.
    void RestoreLife(int lifeCount);

    // Stars blocks and passes.
    bool IsLevelCurrentBlocked(int level) const;
    // Lifts the star block of a blocked level not yet passed, reported with `unlockType`; no save.
    void UnBlockLevel(int level, const std::string& unlockType);
    // The current level only: a blocked one is unblocked, any other passed for the player and saved.
    void HelpLevelPass(int level, const std::string& pushType);
    void TryBuyLevelBlockPass(int level, int dropProcent);

    // Gold. Each purchase pays its cost from the gold, or with too little gold opens the currency shop.
    void ShowGetMoneyWindow();
    // Counts the money change, saves, asks for the account upload when online, raises the update event.
    void AfterChangeMoney();
    void AddGold(int ammount);
    // Credits the enabled gold product `productID`; false for an unknown or disabled one.
    bool TryAddGoldByID(const std::string& productID);
    void OnPurchaseCompleted(const std::string& productId);
    void OnPurchaseFailed(const std::string& productId, const std::string& err);
    // Raises the request to upload the account.
    void SaveUserInfo();
    void TryBuyLifes(int dropProcent);
    void TryBuyExtLifes(int dropProcent);
    bool TryResurrection(bool allowAutoShowMoneyWindow, int dropProcent);
    bool TryBuyBundle(const ShopDB::Bundle& bundle, const std::string& from, int dropProcent);
    bool TryBuyRocket(const std::string& rocketName);
    void AddRocket(const std::string& rocketName, bool setCurrent);
    bool TryBuyResetUpgrades();
    void DoResetUpgrades();
    // Crystals paid for the upgrade levels 0 to `curUpgradeLevel` - 1 of `spell`.
    int DowngrateSpell(SpellType spell, int curUpgradeLevel) const;

    // Bonuses: uses one held bonus (NONE, and the bonus shop opened, when none is held).
    BONUS TryActivateBonus(BONUS bonus);
    // Gift bonuses of the kinds first given at `level`; no save.
    void OnNewLevelPlayedFirstTime(int level);

    // Duel life of the heroine from her health upgrade.
    int GetFullPlayerLife() const;
    int GetCurUpgradeLifeStep() const;
    int GetCurDowngradeLifeStep() const;

    // Push plugin callbacks: a new registration id goes to the notifications, remote data too.
    void OnRegisteredId(const std::string& regId);
    void OnRemoteData(const std::string& typeAndValue);

    // Requests of the money rules performed with the server: upload the account, report a reset.
    static inline std::atomic<bool> saveUserInfo{false};
    static inline std::atomic<bool> sendUpgrateResetAnalytic{false};
    // The shop's worth of a coin kind; 1 for any other kind.
    static int GetCointAmmount(COINT_TYPE type);
    // Splits a coin value (in `coins`) into plain coins, sapphires and diamonds of the same total.
    static void ChangeCoins(int& coins, int& sapphires, int& diamonds);
    // Stars for `steps` shots at `level`: 0 without a stars entry, with 0 steps or with no step limit.
    int CalcStarsForLevel(int level, int steps) const;
    int GetStarsForCompletedLevel(int level) const;
    int GetCrystalsForCompletedLevel(int level) const;
    void AddStarsAndCrystals(int level, int oldStars, int newStars);
    // The level's stars entry exists and is valid; otherwise the fault is logged.
    bool CheckValidLevelStarsAndRewards(int level) const;
    // Whether the level may be played, with the stars collected, the stars it asks and the keys held.
    bool GetLevelPassData(int level, int& currentStars, int& toPassStars, int& currentKeys) const;
    bool IsLevelWithBlock(int level) const;
    int GetCollectedStars() const;

    // --- Queries
    // Touch mode is off, or a touch is down.
    static bool isCursorPosValid();
    const std::shared_ptr<GUISkin>& skin() const { return gameSkin; }
    // The build flags (all false, and a start index of 6, without build data).
    bool debug() const;
    bool standalone() const;
    bool steam() const;
    bool appleTV() const;
    bool gameEditorEnabled() const;
    bool enableDownloadLBLevels() const;
    bool isMobile() const;
    int levelsStartIndex() const;
    // The device speaks Russian, or Russian is the current language.
    static bool isRuAvaliable();
    // The engine's quality level is above 0. Setting it changes the level (1 or 0) outside mobile builds.
    bool highQualityGraph() const;
    void set_highQualityGraph(bool value);
    // The engine's quality level, read and written through the game manager (no build check).
    struct QualityLevel {
        operator int() const;
        QualityLevel& operator=(int level);
    };
    QualityLevel qualityLevel;
    // The folder for persistent data.
    static std::string GetWriteFolder();
    // The screen class (false without video modes).
    bool IsWide() const;
    bool IsHD() const;
    // A server game is on; a server game against a person; against a bot.
    static bool IsMutliPlayerGame();
    static bool IsActiveNetGame();
    static bool IsBotGame();
    // The description of level n, or none.
    const LevelDesc* GetLevelDesc(int levelNum) const;
    // The level information window of the map is up.
    static bool IsCurrentStateIsLevelInfo();

    // --- Level counting
    void UpdateLevelCounts(bool allowReloadMap);
    // The number of the level of the loaded scene.
    int CalculateLevelNumber();
    int GetLevelIndexToLoad(int levelNum) const { return levelNumbering.GetLevelIndexToLoad(levelNum); }
    int allLevelsCount() const { return levelNumbering.allLevelsCount(); }
    int GetAllBuildInLevels() const { return levelNumbering.GetAllBuildInLevels(); }
    void OnErrorLoadExternalLevel(int levelNum) { levelNumbering.OnErrorLoadExternalLevel(levelNum); }

    // --- Balls and visuals
    // The ball description of colour `type` (0 to 13); null outside the table.
    BallInfo* GetBall(BALL_TYPE type) const;
    // The ball template with `visual` under its first child, named after the visual; null (and the
    // visual destroyed) when the template cannot be made.
    GameObject* CreateBallForVisual(GameObject* visual);
    // A ball with the colour's mesh; null when the description or a template is missing.
    GameObject* InstantiateBall(BALL_TYPE type);
    // A ball with the bonus kind's visual; null when the kind has none.
    GameObject* InstantiateBonus(BONUS_TYPE kind);
    // Logs what is wrong with the tunables' ball table; changes nothing.
    static void CheckBalls();

    // --- Drawing and tweens for windows
    // The backdrop over the whole screen, tinted `colour`; nothing while its alpha is 0.
    void DrawBackFone(const Color& colour) const;
    // Tweens an integer field of `target` to `endValue` over 1 s of real time, exponential ease-out.
    static TweenPtr TweenCounter(Object* target, int* property, int endValue);
    // Kills every tween without a target or with a dead one; answers how many.
    static int ClearNullTweens();

private:
    // Runs one step of the start-up or the frame: a failure is logged and the next step runs.
    // Answers false when the step failed.
    bool RunStep(const char* phase, const char* name, const std::function<void()>& step);
    bool RunStartUp();
    void ConnectLevelNumbering();
    void InitAchivementManager();
    void UpdateTouchMode();
    void CheckShowProgres();
    // Calls OnCurrentProfileChanged when the profile manager made another profile current.
    void NoteProfileChange();
    // Stops the game for a fatal start-up failure.
    void Stop(const std::string& message);

    bool started_ = false;
};

} // namespace bd
