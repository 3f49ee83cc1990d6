#pragma once

#include "engine/core/Ref.h"
#include "level/LogicEvent.h"
#include "road/BallRef.h"
#include "tutorial/TutorialBase.h"

#include <string>
#include <vector>

namespace bd {

class DuelComponent;
class Rocket;
class TutorialTooltip;

// The colour lesson: while the player holds a ball of `ballType`, a pair of that colour is pointed
// at, until a run of that colour has begun to collapse (by either side) after the hint was shown.
class Tutorial19 final : public TutorialBase {
    BD_TYPE(Tutorial19, TutorialBase)

public:
    // --- Set on the template
    std::string ballHighlightPrefab;
    Ref<TutorialTooltip> ballTooltip;
    float waitAfterShoot = 1;
    BALL_TYPE ballType = BALL_TYPE::COLOR8_REDGREEN;

    // --- Run time
    bool needBallCollapsed = false;
    std::vector<BallRef> twoBalls;
    Ref<Rocket> rocket;
    Ref<DuelComponent> dc;

    bool IsCanShowBallsTooltip() const;
    // A collapse begins: a run whose first ball has `ballType` ends the lesson.
    void OnCollapseBalls(const std::vector<Ball*>& list, bool is_final_collapse);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine Main();
    Routine WaitTargetCondition();

    EventSubscription collapseSub_;
};

} // namespace bd
