#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"
#include "foundation/ANCHOR.h"
#include "level/Combo.h"
#include "level/LEVEL_TYPE.h"
#include "level/LevelState.h"
#include "level/LogicEvent.h"
#include "level/StarsDB.h"
#include "road/Bonus.h"

#include <memory>
#include <string>
#include <vector>

namespace bd {

class Ball;
class Bonus_Coin;
class Collider;
class GameButtonsArray;
class IntroOutroSequences;
class MoneyPanel;
class PlayStats;
class RocketManager;
class StarsProgress;
enum class BALL_TYPE : int32_t;

// The base of every playable level kind. Exactly one level object lives in a level scene. The base
// owns the life cycle: creation, the loaded and waiting steps, the intro, the start of play, the frame
// step (which sets the shared time step GameManager::dt once, at its start: 0 while paused), pause, the
// finish with a result set once, the outro and the close. It also owns the play zone and the side strips, the
// header bar, coins, money and rewards. The engine drives creation (Awake), the first frame (Start), the
// frame (Update), the after-frame step (LateUpdate, which drives the launchers), the GUI, focus and
// destruction; the play-level state drives OnLoaded, OnChangePause and reads IsReadyToClose. Main thread
// only.
class BaseLevel : public Component {
    BD_TYPE(BaseLevel, Component)

public:
    BaseLevel();
    ~BaseLevel() override;

    // The current level: set at creation, cleared at destruction.
    static Ref<BaseLevel> instance;

    // --- Settings of the level scene ---------------------------------------------------------

    // Level number to use when the scene is not a numbered level scene.
    int overrideLevelNum = -1;
    // Started at the start of play.
    AudioClipPtr music;
    // Resource template of the help window.
    std::string helpGui = "Gui_MainHelp";
    bool hideMouseCursor = false;
    // No header bar: the play zone uses the full height.
    bool disableTopGuiLine = false;
    // The collapse combo counter; its timeout is overwritten at creation.
    Combo collapse_combo;
    // Outro pauses in seconds of game time: the first, then the second after a win or both-died,
    // or after a loss.
    float finishLevelTimeOut = 1;
    float endLevelOutroPause = 1;
    float looseLevelOutroPause = 2;
    // No `loaded` sound at the end of the intro.
    bool skipStartLevelSound = false;
    // Limit of coins thrown in this level; 0 or less means no limit.
    int maxCoinsOnLevel = 0;
    // Reward throw: force range (±x, 0..y), pause between coins and its relative spread.
    Vec2 rewardThrowSpread{200, 1};
    float rewardThrowPeriod = 0.1f;
    float rewardThrowPeriodSpread = 0.3f;
    // Music fade-out time at the finish, seconds.
    float finalMusicFadeInTime = 1;
    // Anchor of the header bar and the fill area inside it, GUI units.
    ANCHOR levelProgressAnchor = ANCHOR::MIDDLE_TOP;
    Rect levelProgressFillRect{427, 9, 582, 39};
    // Duration of shutter moves, seconds of real time.
    float shtokriSpeed = 1;
    // The left shutter's picture on a scene with its own strip art; none draws the video modes' one.
    TexturePtr leftShtorkaTexture;

    // --- Run-time state ----------------------------------------------------------------------

    LevelState level_state;
    std::unique_ptr<PlayStats> play_stats;
    // The intro/win/lose sequences component on the level's own object, or none.
    Ref<IntroOutroSequences> wait_sequences;
    // Level progress 0..1 and its displayed, smoothed value.
    float cur_progress = 0;
    float show_progress = 0;
    // The outro has ended; the play-level state then leaves the level.
    bool ready_to_close = false;
    // The scene's money plate, steps-to-stars bar and in-level button set, each possibly absent.
    Ref<MoneyPanel> moneyPanel;
    Ref<StarsProgress> starsProgress;
    Ref<GameButtonsArray> gameButtons;
    // Play zone in world units and in GUI units, the side strips and the header rect in GUI units.
    Rect playZoneRect;
    Rect guiPlayZoneRect;
    float hideZoneGuiLeft = 0;
    float hideZoneGuiRight = 0;
    Rect realProgressRect;
    // Coins thrown so far.
    int cur_coins_counter = 0;
    // In-level GUI hidden.
    bool hide_gui = false;
    // An intro or outro sequence runs; play input, pause and menus are refused meanwhile.
    bool sequences_in_progress = false;
    // The waiting step has run; launchers are driven only after it.
    bool level_loaded = false;
    // The scene's launcher manager, or none.
    Ref<RocketManager> rocketManager;
    // The outro has begun.
    bool levelWasEnding = false;
    bool onLevelLoadedWatingGuard = false;
    bool startLevelGuard = false;
    // Real time of the last caught coin.
    float last_coint_catch_time = 0;
    // Current shutter widths, GUI units.
    float curLeftShtorka = 0;
    float curRightShtorka = 0;

    // Scene build indices whose left strip is kHideZoneGuiLeftWide units wide whatever the screen.
    static const std::vector<int>& WideLeftStripScenes();
    static constexpr float kHideZoneGuiLeftWide = 230;
    // Size of the header bar in GUI units.
    static constexpr float kHeaderWidth = 1441;
    static constexpr float kHeaderHeight = 90;
    // Rewards throw at most this many coins; the rest is credited at once.
    static constexpr int kMaxThrownRewardCoins = 20;
    // Catches further apart than this (real seconds) start a new catch series.
    static constexpr float kCoinCatchSeriesTime = 0.6f;

    // --- Overridable operations, in slot order -----------------------------------------------

    virtual LEVEL_TYPE GetLevelType() const { return LEVEL_TYPE::NOTINIT; }
    // Creation step (the engine's creation of the level object).
    virtual void OnCreate();
    // playZoneRect = GetDefault43().
    virtual void OnCalcPlayZone();
    // GUI play zone and strip widths from the play zone.
    virtual void OnCalcHideZones();
    // First-frame step.
    virtual void OnFirstFrame();
    // Calls OnLevelLoadedWating.
    virtual void OnPostLevelLoaded();
    // Waiting step: lays out the launchers and starts the intro.
    virtual void OnLevelLoadedWating();
    virtual void OnLevelLoaded() {}
    // The level kind's frame step, while the play-level state is current or a multiplayer game is on.
    virtual void OnUpdate() {}
    // The level kind's part of the destruction.
    virtual void OnRelease() {}
    virtual void OnPaused(bool pause_flag);
    // A common level becomes the profile's current level and the payer flag is cleared.
    virtual void ForceSetCurLevel();
    // The steps-to-stars bar shows 0 steps.
    virtual void UpdateProgress();
    // A ball with a bonus hands the catch to the bonus.
    virtual void OnBallCatch(Ball* ball, Collider* collider);
    virtual bool IsBallsBusy() const { return false; }
    // Start of play.
    virtual void OnLevelStartPlay();
    // Raises the level-end-play event.
    virtual void OnLevelEndPlay();
    // The intro dialogs, then the launchers are shown and the start sound plays.
    virtual Routine IntroSequences();
    // Disables all launchers and ends at once.
    virtual Routine Cor_OnLevelEnd();
    // Win window, comics, lose window; each ends at once when it has nothing to show.
    virtual Routine Cor_ShowWinDlg();
    virtual Routine Cor_ShowFinalComicsDialogs();
    virtual Routine Cor_ShowLooseDialog();
    virtual void ForceWin() {}
    // Closes the level as lost at once, without an outro.
    virtual void ForceLoose();
    virtual void ForceBothDied() {}

    // --- Steps driven from outside -----------------------------------------------------------

    // The play-level state after loading, once it has written level_state.level_num and raised the
    // level-loaded event. Not overridable.
    void OnLoaded();
    // The play-level state pausing (true) or resuming (false); refused while a sequence runs.
    void OnChangePause(bool pause);
    // Ends play with `result`. NONE, or a second result, changes nothing.
    void FinishLevel(LevelState::Result result);
    // A network game ended: its verdict replaces any earlier result; the outro starts only if the
    // level was not already ending.
    void MultiplayerLevelEnd();
    bool IsReadyToClose() const { return ready_to_close; }

    // --- Queries and small operations --------------------------------------------------------

    bool IsLevelWin() const { return level_state.result == LevelState::Result::WIN; }
    bool IsLevelLoose() const { return level_state.result == LevelState::Result::LOOSE; }
    bool IsLevelBothDied() const { return level_state.result == LevelState::Result::BOTH_DIED; }
    bool IsLevelEnded() const { return level_state.result != LevelState::Result::NONE; }
    bool IsGuiHidden() const { return hide_gui; }
    bool IsSequenceInProgress() const { return sequences_in_progress; }
    StarsProgress* GetStarsProgress() const;
    // Every launcher of the launcher manager loses its balls and is disabled.
    void DisableRockets();
    // The level progress, stored clamped to 0..1.
    float progress_k1() const { return cur_progress; }
    void set_progress_k1(float value);
    // The shown progress jumps to the level progress.
    void ForceProgress() { show_progress = cur_progress; }
    // The button set of the current level refreshes its bonus counts.
    static void UpdateGameButtons();
    // Opens the network in-game menu in a multiplayer game (and asks the peer to pause).
    static void TryMenu();
    // Opens the help window over the level.
    void TryOpenHelp(bool ignoreCurState);
    // F1 opens the help; level kinds call it from OnUpdate.
    void ProcessLevelInput();
    void SetCursorVisible(bool visible);
    void ShowCursor();
    // Hides the pointer when the level asks for it.
    void HideCursor();
    // "\"scene name\" [level number]", for logs.
    std::string GetLevelNameIndex() const;
    // The first touch has just begun outside the play zone.
    bool TouchToPanel() const;

    // --- Play zone, strips, GUI --------------------------------------------------------------

    // The 4:3 zone centred on the world origin, from the bottom of the screen up to the header bar.
    Rect GetDefault43() const;
    // Shutters to the strip widths (true) or to 0; tweened in real time unless skipAnimation.
    void SetShtorki(bool flag, bool skipAnimation);
    // Shows or hides the in-level GUI; raises the visibility event on a change only.
    void SetGuiVisible(bool flag);

    // --- Intro and outro helpers -------------------------------------------------------------

    // Waits while any active ball lies under the ball manager's object (else the level's).
    static Routine WaitAllBallsDestroy();
    // Fades the music out and plays the win or loss sound.
    void PlayLevelEndSound();
    void PlayLevelMusic();
    // The collapse sound of that colour's ball description.
    static void PlayCollapseSoundFX(BALL_TYPE color);

    // --- Coins, money, rewards ---------------------------------------------------------------

    // A coin thrown in a random direction, or with `force_dir`; none beyond maxCoinsOnLevel or when no
    // coin could be made.
    Ball* ThrowCoinFrom(Vec3 position, COINT_TYPE kind);
    Ball* ThrowCoinFrom(Vec3 position, COINT_TYPE kind, Vec2 force_dir);
    // One coin from each ball's position / each position.
    void ThrowCoins(const std::vector<Ball*>& balls, COINT_TYPE kind);
    void ThrowCoins(const std::vector<Vec3>& positions, COINT_TYPE kind);
    // A money value split into coins of the three kinds, thrown from one position.
    void ThrowCoinsFrom(Vec3 position, int coins);
    // Throws up to kMaxThrownRewardCoins coins worth `crystals` one by one and credits the rest at once;
    // a coin refused by the level's coin limit is credited at once too.
    Routine ThrowReward(Vec3 position, int crystals);
    Vec2 GetThrowRewardDir() const;
    // A caught coin: its money, then the sound `getCoin`.
    void OnCatchCoin(Bonus_Coin* coin);
    // Counts one coin of `kind` into the level's money.
    void AddMoney(COINT_TYPE kind);
    void PingMoneyPanel();
    // The current level's stars entry; null for level 0 or when the table has none.
    static const StarsDB::LevelStars* GetCurLevelStarsInfo();
    // The black balls' glow pulses toward min(f / MAX_BLACK_BALL_POWER, 1) without end.
    void ApplyBlackBallAnimation(float blackSpellFactor);

    // --- Engine hooks ------------------------------------------------------------------------

    void Awake() override;
    void Start() override;
    void Update() final;
    void LateUpdate() final;
    void OnGUI() override;
    // Debug layer: the play zone's edges.
    void OnDrawGizmos() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

protected:
    // Runs the intro, then starts play.
    Routine StartIntroSequences();
    // Runs the end of play through the windows to the close.
    Routine StartOutroSequences();

private:
    void OnCollapseBegin();
    void OnRequestFireFromClick(float screen_x, float screen_y, bool& may_fire) const;
    void DrawShtorki() const;
    void DrawHeader() const;

    EventSubscription collapseBeginSub_;
    EventSubscription ballCatchSub_;
    EventSubscription fireFromClickSub_;
    // Paused by OnPaused: the frame steps from the next frame on are 0.
    bool paused_ = false;
};

} // namespace bd
