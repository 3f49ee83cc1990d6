#pragma once

#include "engine/core/Ref.h"
#include "road/BallRef.h"
#include "tutorial/TutorialBase.h"

#include <string>

namespace bd {

class DuelComponent;
class TutorialTooltip;

// The one-ball lesson: in the player's turn the nearest reachable ball of `ballType` (NONE: one
// carrying a bonus of `bonusType`) is pointed at; the next shot ends the lesson.
class Tutorial21 final : public TutorialBase {
    BD_TYPE(Tutorial21, TutorialBase)

public:
    // --- Set on the template
    std::string ballHighlightPrefab;
    Ref<TutorialTooltip> ballTooltip;
    float waitAfterShoot = 1;
    BALL_TYPE ballType = BALL_TYPE::NONE;
    BONUS_TYPE bonusType = BONUS_TYPE::TIME_BOMB;

    // --- Run time
    BallRef targetBall;
    Ref<DuelComponent> dc;

    void Awake() override;
    void Start() override;

private:
    Routine Main();
    Routine WaitTargetCondition();
};

} // namespace bd
