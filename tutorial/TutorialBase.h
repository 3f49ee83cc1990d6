#pragma once

#include "duel/ai/BestBallFinder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "level/LogicEvent.h"
#include "road/BallRef.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bd {

class Ball;
class DuelComponent;
class Rocket;
class TutorialTooltip;
enum class BALL_TYPE : int32_t;
enum class BONUS_TYPE : int32_t;

// The base of the in-level lessons: the link to the level's life cycle (loaded, play started,
// play ended), the once-only rule through the profile's tutorial mask, the one-lesson-at-a-time
// bracket, the search for runs of balls and the wait steps scripts are built from.
class TutorialBase : public Component {
    BD_TYPE(TutorialBase, Component)

public:
    // One run of equal-coloured balls.
    struct BallsSeq {
        // The run's balls in chain order.
        std::vector<BallRef> balls;
        // From the mean x, y of the balls to the centre of the play zone.
        float distToCenter = 0;
        // Free for the caller.
        int data = 0;
    };

    // Every run of equal-coloured balls, one ball long or more, of which the side's launcher
    // reaches at least one ball; chains in the train manager's order, each walked in the order of
    // the side's view of it. The run still open at a chain's end is reported too.
    static std::vector<BallsSeq> GetBallSequences(bool isPlayer);
    // The player-reachable run of exactly `count` balls of colour `bt` (NONE: carrying a bonus of
    // kind `bonus`) nearest to the play zone's centre; the first found wins a tie. Empty when none.
    static std::vector<BallRef> FindBallsByColor(BALL_TYPE bt, BONUS_TYPE bonus, int count);
    // The same choice over given views of the chains (one array per chain, in chain order).
    static std::vector<BallRef> FindBallsIn(const std::vector<BestBallFinder::BallPtrs>& chains, BALL_TYPE bt,
                                            BONUS_TYPE bonus, int count);
    // Cuts one chain into runs of exactly `needCount` matching balls, appended to `list`.
    static void CollectBalls(const BestBallFinder::BallPtrs& balls, BALL_TYPE bt, BONUS_TYPE bonus,
                             int needCount, std::vector<BallsSeq>& list);
    // The run of `count` entries from `first`; none when empty or no ball of it is reachable.
    static std::optional<BallsSeq> AddResultTo(const BestBallFinder::BallPtrs& balls, int first, int count);

    // The creation step: clears the shared active flag, connects the level hooks and removes a
    // lesson the profile has already seen.
    void Awake() override;
    // The destroy step: disconnects the level hooks.
    void OnDestroy() override;

    // Level hooks.
    void OnLevelLoaded(int levelNum);
    void OnStartPlay();
    void OnEndPlay();

    // The lesson bracket: Begin marks the lesson running and shown, End clears the mark and
    // removes the lesson (with needDestroyAtEnd).
    void Begin();
    void End();
    static bool IsAnyTutorialActive() { return isActive; }

    // Wait steps, awaited by a script's routine: each notes what it needs when it is made, tests
    // its condition at once and then once a frame, and the script goes on in the frame the
    // condition holds. Seconds are game time.
    WaitUntil WaitPlayStart();
    WaitUntil WaitPlayStart2();
    // No train is busy (a chain that only rolls on counts as settled) and no fired ball is in flight.
    static WaitUntil WaitTrainsStays();
    // No train is busy; balls in flight are not considered.
    static WaitUntil WaitTrainsStays2();
    // The duel's shots left changed; then `afterShotPause` seconds more when above 0.
    static WaitUntil WaitPlayerShoot(float afterShotPause);
    // The opponent's life dropped below its value at the start.
    static WaitUntil WaitHitEnemy();
    // The player was granted extra shots.
    static WaitUntil WaitPlayerGotBall();
    // No spell of the duel panel is in progress.
    static WaitUntil WaitSpells();
    // The turn is no longer that side's.
    static WaitUntil WaitTurnEndBy(bool isPlayer);
    // It is that side's turn and it has shots left.
    static WaitUntil WaitAvaliableShoots(bool isPlayer);
    // After `pause` seconds, the first frame with the primary button or a touch held, gamepad fire
    // held or the gamepad's X button pressed. A headless run does not wait for the press.
    static WaitUntil WaitPauseAndClick(float pause);

    bool playStarted() const { return playStarted_; }
    void setPlayStarted(bool on) { playStarted_ = on; }
    bool playEnded() const { return playEnded_; }
    void setPlayEnded(bool on) { playEnded_ = on; }

    // The lesson's number in the profile's tutorial mask; 0 or less: never recorded.
    int tutorialID = 0;
    // The level the lesson belongs to; 0 or less: any level.
    int levelFor = 0;
    bool needDestroyAtEnd = true;
    bool needDestroyPlayEnd = true;
    // Some lesson is between Begin and End.
    static inline bool isActive = false;

    // The child named "highlight" that a lesson puts on a target ball.
    static constexpr const char* kHighlightName = "highlight";
    // A copy of `prefab` at the ball, without rotation, attached to it and named "highlight".
    static GameObject* PutHighlight(const std::string& prefab, Ball* ball);
    // Destroys the highlight of a ball that still exists.
    static void HideHighlightSprite(Ball* ball);

protected:
    // The player's launcher, or null.
    static Rocket* PlayerRocket();
    // The running duel, or null.
    static DuelComponent* Duel();
    // Switches an object that is set.
    static void SetShown(const Ref<GameObject>& go, bool on);
    static void SetShown(const Ref<TutorialTooltip>& tip, bool on);
    // Moves a tooltip's anchor, shows it and places it.
    static void ShowTooltipAt(const Ref<TutorialTooltip>& tip, Vec3 worldPos);
    // The gamepad form of a tooltip's text: its key with "_GS" appended (before its first show).
    static void UseGamepadText(const Ref<TutorialTooltip>& tip);
    // Sways an object's local position by `offset` and back for ever.
    static void Sway(const Ref<GameObject>& go, Vec3 offset, float period, Ease ease);
    // The mean world position of balls that still exist.
    static Vec3 MeanPosition(const std::vector<BallRef>& balls);
    // The target-ball lessons' hint: the tooltip at the balls' mean, a highlight on each ball.
    static void ShowBallsAndTooltip(const Ref<TutorialTooltip>& tip, const std::vector<BallRef>& balls,
                                    const std::string& highlightPrefab);
    // Hides the tooltip and removes the highlights of the balls that still exist.
    static void HideBallsAndTooltip(const Ref<TutorialTooltip>& tip, const std::vector<BallRef>& balls);
    // The player's turn, and the launcher holds a ball of colour `bt` (as its current or next).
    static bool PlayerTurnHolding(const DuelComponent* duel, const Rocket* rocket, BALL_TYPE bt);
    // Each frame the chains stay (no ball in flight) and `canShow` allows, looks for a pair of colour
    // `bt` into `pair`; holds until one is found.
    static WaitUntil WaitPairToShow(BALL_TYPE bt, std::function<bool()> canShow, std::vector<BallRef>& pair);

private:
    static bool TrainsStay();

    bool playStarted_ = false;
    bool playEnded_ = false;
    EventSubscription onLoaded_;
    EventSubscription onStart_;
    EventSubscription onEnd_;
};

} // namespace bd
