#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "road/BallRef.h"
#include "tutorial/TutorialBase.h"

#include <string>
#include <vector>

namespace bd {

class Rocket;
class TutorialTooltip;

// The first lesson: move the launcher left and right, aim at two red balls, fire, and watch the
// opponent's life drop.
class Tutorial1 final : public TutorialBase {
    BD_TYPE(Tutorial1, TutorialBase)

public:
    // --- Set on the template
    Ref<GameObject> dragShowObjects;
    int dragCount = 3;
    // World units the launcher travels one way for a drag to count.
    int dragLength = 2;
    Ref<GameObject> handSprite;
    Ref<GameObject> mouseSprite;
    float handShakeLength = 1;
    float handShakePeriod = 1;
    Ease handShakeEase = Ease::InOutSine;
    float afterDragPause = 1;
    Ref<GameObject> dragZoneHighlight;
    Ref<TutorialTooltip> dragTooltip;
    std::string ballHighlightPrefab;
    // The red pair chosen stays in the launcher's reach and in sight this long as the chains roll.
    float pairSightSeconds = 10;
    // A pair out of reach this long in a row counts as gone, as one whose ball went.
    float pairLostSeconds = 2;
    Ref<TutorialTooltip> targetTooltip;
    Ref<GameObject> fireZoneHighlight;
    Ref<GameObject> fireHandSprite;
    Ref<GameObject> fireMouseSprite;
    Ref<TutorialTooltip> fireTooltip;
    Ref<TutorialTooltip> enemyLifeTooltip;
    // The scene object of the player's character, which the fire bubble leaves uncovered.
    std::string playerFigureName;
    Ref<GameObject> joyObject1;
    Ref<GameObject> joyObject2;
    Ref<GameObject> remoteObject1;
    Ref<GameObject> remoteObject2;
    Ref<GameObject> remoteRuriObject1;
    Ref<GameObject> remoteRuriObject2;

    // --- Run time
    Ref<Rocket> rocket;
    std::vector<BallRef> twoRedBalls;
    // Drags counted in the drag lesson so far.
    int dragsCounted() const { return drags_; }

    void Awake() override;
    void Start() override;

private:
    Routine Main();
    Routine DragLesson();
    Routine TargetLesson();
    // The aim pointer hits one of the two reds and nothing is held.
    bool AimedAndReleased() const;
    // Both reds exist and the launcher reaches at least one of them.
    bool PairInReach() const;
    // Of the red pairs in reach, the one that stays in reach longest (up to pairSightSeconds),
    // the nearest to the play zone's centre among equals; empty when none is in reach.
    static std::vector<BallRef> ChoosePair(float sightSeconds);
    // A ball of the pair is gone.
    bool PairGone() const;
    // The launcher's ball to fire is red: a ball of another colour gives way to a red one.
    void HoldRed();
    // The duel's shot counter (0 without a duel).
    static int ShotCount();
    // The bubble keeps clear of these objects and of the launcher.
    void KeepClear(const Ref<TutorialTooltip>& tip, std::vector<Ref<GameObject>> objects) const;
    // Puts the launcher and the fire zone under the two reds while both are there.
    void FollowPair();

    int drags_ = 0;
};

} // namespace bd
