#pragma once

#include "duel/SpellFactors.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "level/LogicEvent.h"
#include "level/StarsDB.h"
#include "profile/achievements/Achieve.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace bd {

class Ball;
class DuelSystem;
class EnemyAI;
class Gui_DuelPanel;
class Personage;
class Spell;
class SpellInstance;
enum class BALL_TYPE : int32_t;
enum class SpellType;
enum class BONUS : int32_t;

// The rules of a duel level: two sides take turns firing a fixed number of shots into the shared
// chains; every shot waits for the scene to settle, then the level-end check runs and the turn goes
// on or passes to the other side. At most one exists; `instance` is it.
class DuelComponent final : public Component {
    BD_TYPE(DuelComponent, Component)

public:
    DuelComponent();
    ~DuelComponent() override;

    // The running duel, or empty on levels without one.
    static Ref<DuelComponent> instance;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // --- Editor-set fields (a level's parameter record may set the first seven) ---------------

    // Shots in each player turn.
    int playerStepsCount = 1;
    // The opponent's start life; both sides' in a multiplayer game.
    int enemyStartLife = 100;
    // The opponent's factors; both sides' in a multiplayer game.
    SpellFactors enemySpellFactors;
    int maxEnemyShield = 100;
    int maxEnemyReflect = 100;
    // Black-spell points per ball, both sides.
    float blackSpallFactor = 1;
    // Shots in each opponent turn; the top of the shot ramp in a multiplayer game.
    int enemyStepsCount = 1;
    // Seconds between balls removed after a win, and every how many of them a coin is thrown.
    float winDestroyBallPeriod = 0.1f;
    int coinsFromBallsStep = 1;
    std::string coinsFromBallPS;
    // Seconds before a dead side's launcher explodes.
    float explodeRocketPause = 0.5f;
    Ref<GameObject> catchMessage;
    std::string ballSelectorPrefab;
    // Seconds before regenerated life is added at a player turn.
    float regenPause = 2;
    // Seconds between the player's death and the resurrection offer.
    float playerDieDialogPuase = 1;
    // Templates of the turn indicator and of the duel start information's content.
    std::string turnShowerPrefab;
    std::string showBallsPrefab;
    std::string addRegenHPFX;
    std::string addPlusOneFX;

    // --- Run-time fields ----------------------------------------------------------------------

    std::unique_ptr<DuelSystem> system;
    Ref<Gui_DuelPanel> guiPanel;
    Ref<EnemyAI> ai;
    // The player has the turn.
    bool is_current_player = true;
    // A network duel waits for the opponent's chains before the start information.
    bool waitGetTrains = false;
    // Road length before the stretch to the screen.
    float splineLenBeforeScale = 0;
    // A shot was fired and the scene has not settled yet.
    bool wait_ball_shot_end = false;
    // The player is dead and the resurrection choice is pending.
    bool wait_player_die_choose = false;
    // From the level's extra-shot spawner when there is one; read by the AI.
    int minimum_collapse_count = 0;
    // Number of the player's current turn: the step count that stars and scores use.
    int player_steps_used = 1;
    // Life taken from the opponent in the current player turn.
    int damage_by_player_turn = 0;
    bool fired_red_balls = false;
    // Life added at the start of each player turn.
    int regenerationHP = 0;
    // The panel is refreshed in the next frame.
    bool need_update_gui = false;
    int plusOneToAll = 0;
    // Bit b set when ball type b (0 to 13) can be on that side's launcher.
    int playerBallsMask = 0;
    int enemyBallsMask = 0;
    // The previous frame waited for the scene; the next settled frame ends the shot.
    bool old_wait_scene = false;
    // The level is loaded from a level blob: the loader runs AftetBlobLoadInitSystem and DoStart.
    bool blobMode = false;

    // --- Class-wide queries -------------------------------------------------------------------

    // The sides of the running duel, or null before its numbers exist.
    static Personage* GetPlayerInfo();
    static Personage* GetEnemyInfo();
    // (current, next) ball types on that side's launcher; NONE for an empty holder or no launcher.
    static std::array<BALL_TYPE, 2> GetPlayerBalls();
    static std::array<BALL_TYPE, 2> GetEnemyBalls();
    // The player's factors: the current profile's bought upgrade levels (all 0 without a profile).
    static SpellFactors GetPlayerSpellFactors();

    // --- Turns and shots ----------------------------------------------------------------------

    // Shots left in the current turn; setting a different value marks the panel for refresh.
    int shootCounter() const { return _shootCounter; }
    void SetShootCounter(int value);
    int GetMinimumCollapseCount() const { return minimum_collapse_count; }
    // Start of the running level: music, the panel (throws without one), the extra-shot rule, the
    // turn indicator, the curtain widths, the black-ball glow.
    void DoStart();
    // Lays the duel out for the screen: the bonus bar hook, the panel, the field stretch.
    void InitGameResolition();
    // Length of the first road piece in the scene, 0 when there is none.
    float GetSplinePathLen() const;
    // Fits the field to a play zone: x scaled by width / 1440 and moved to the zone's centre. Only
    // with a background-to-texture object in the scene.
    void ApplyLevelResize(const Rect& playZone);
    // The same with the stretch `k` and the shift of x.
    void ApplyLevelResize(float k, float shiftX);
    // Ball types 0 to 13 whose bit is set in that side's mask.
    bool IsBallTypeCanBeOnRocket(int ballType, bool isPlayer) const;
    // Curtains close when the level GUI hides and open when it shows (not after a win).
    void SetGuiVisible(bool flag);
    // The numbers of a level loaded from a blob.
    void AftetBlobLoadInitSystem();
    void OnPlayerRocketChanged();
    void OnPlayerRocketChangedMulti();
    void ShowBallsInfoAndRocketSelect();
    void StartAi();
    int GetPlayerUsedSteps() const { return player_steps_used; }
    // A side fired: one shot less; the player's shot waits for the scene.
    void OnFiredBall(bool is_player);
    // The opponent's driver reports its shot fired.
    void OnFireDone();
    bool IsCurrentPlayer() const { return is_current_player; }
    // The scene settled after a shot: the turn goes on, or passes to the other side.
    void OnTurnFinish();
    // Extra shots for a side (spells and bonuses).
    void AddShots(bool is_player, int shots);
    void NeedUpdateGUI() { need_update_gui = true; }
    // The running change-of-side wait, for tests and the turn timers.
    const RoutineHandle& ShootCountRoutine() const { return waitShootCount_; }

    // --- Level end, spells and rewards --------------------------------------------------------

    // Crystals won for finishing in `playerSteps` shots, less those already earned.
    int CalcWinReward(int levelCrystals, int playerSteps);
    // Ends the level when a side has no life left; true when it ended or the player's death is handled.
    bool CheckLevelEnd();
    // The opponent has no life left while the player has: the duel is won whatever the chains do
    // after.
    bool OpponentDefeated() const;
    // The loser's life (the opponent's when `win_player`) drops to 0; then the end check.
    void ForceLevelEnd(bool win_player);
    void ForceLevelEndBothDied();
    // The player's chance to come back after dying.
    Routine GivePlayerChance();
    // A collapse of the current side's balls.
    void OnCollapseBalls(const std::vector<Ball*>& balls, bool is_final);
    // A bonus picked on the level's bonus bar.
    void OnSelectBonus(BONUS bonus);

private:
    void InitSystem();
    void InitDuelSystem();
    void OnPlayStart();
    void OnBallFired(Ball* ball, bool is_player);
    void OnChangeCurrentPlayer(bool is_player);
    Routine WaitShootCount(bool is_player);
    void UpdateRocketLastBallFlag();
    void InitAvaliableBalssGui();
    void UpdateGui();
    // The scene must be waited for this frame (a shot in flight, a collapse, a spell, a choice).
    bool IsNeedWaitScene();

    int _shootCounter = 0;
    RoutineHandle waitShootCount_;
    // The launcher-position sender of a network game (Connector::RocketMover).
    RoutineHandle rocketMover_;
    std::vector<EventSubscription> subscriptions_;
    EventSubscription bonusSelectSub_;

    // --- Spells, bonuses, level end and rewards (DuelComponentSpells.cpp) ---------------------
public:
    // The spell of each plain ball colour, indexed by ball type 0 to 6.
    static const std::array<SpellType, 7> spell_table;
    // The table entry of the first ball's type; NONE for any type outside it or no ball.
    static SpellType GetSpellFromBalls(const std::vector<Ball*>& balls);
    // The two spells of a two-colour ball type 7 to 13; NONE, NONE for any other.
    static std::array<SpellType, 2> GetTwoColorSpells(BALL_TYPE type);
    // The spells a collapse of `balls` makes for the side whose turn it is.
    void ConvertBallsToSpell(const std::vector<Ball*>& balls);
    // An accumulated spell arrives for a side; the panel refreshes.
    void ApplyInstantSpell(bool is_player, const Spell& spell);
    // An attack lands on `target`; answers the reflected part. Life taken from the opponent during the
    // player's turn counts toward the turn's damage.
    int ApplyAttack(Personage& target, int attack, bool allow_reflection, bool allow_shield, int& life_taken);
    // An attack arrived.
    void CheckForNewSpell(const Spell& spell);
    // A bonus for either side; the AI passes its own value, the player's comes from the shop.
    void ActivateBonus(BONUS bonus, bool is_player, int aiBonusValue);
    // The ball selector's answer: the player's launcher takes a ball of that type as its current ball.
    void OnBonusColorSelected(BALL_TYPE ballType);
    // Scores of 1, 2 and 3 stars; 0 for any other count.
    static int GetAwardScoresForStars(int stars);
    int CalcScores(int playerSteps, int stars);
    // The scores for the level's star thresholds `s3` <= `s2` <= `s1`, the player's share of life
    // left and the time bonus.
    static int CalcScoresFor(int playerSteps, int stars, int s3, int s2, int s1, float life_k1,
                             int timeBonus);
    // Crystals of `stars` less those of the stars already earned; never negative, 0 without thresholds.
    static int CalcWinRewardFor(const StarsDB::LevelStars* info, int stars, int earnedStars);
    // The achievement event of collapsing a plain colour (0 to 6); NONE for any other type.
    static Achieve::EVENT GetCollapseColorEvent(BALL_TYPE type);
    // Launchers of dead sides explode.
    void ExplodeDieRockets();
    void SendWinAchieveEvent();
    // The duel's spell caster, or null.
    SpellInstance* GetSpellInstance() const;

private:
    Routine RegenerationRoutine();
    Routine ExplodeRocket(bool is_player);
    Routine PlayLevelEndSoundLater(float seconds);
    void ApplyPlusOneToAll();
    void StartRegeneration(bool is_player);
    Vec3 PlayZoneCenter() const;
};

} // namespace bd
