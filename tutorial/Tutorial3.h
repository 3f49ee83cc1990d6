#pragma once

#include "engine/core/Ref.h"
#include "road/BallRef.h"
#include "tutorial/TutorialBase.h"

#include <string>
#include <vector>

namespace bd {

class DuelComponent;
class Rocket;
class TutorialTooltip;

// The health lesson: once the player is hurt and holds a green ball, green pairs are pointed at
// until the player's life grows; then the stars bar after a full round, and the extra shot when
// the player is granted one.
class Tutorial3 final : public TutorialBase {
    BD_TYPE(Tutorial3, TutorialBase)

public:
    // --- Set on the template
    std::string ballHighlightPrefab;
    Ref<TutorialTooltip> healthTooltip;
    float waitAfterShoot = 1;
    // Tooltips of the stars bar and of the extra shot; hidden in the template until shown.
    Ref<TutorialTooltip> stepProgress;
    Ref<TutorialTooltip> stepAddBall;
    float addBallShowTime = 1;

    // --- Run time
    std::vector<BallRef> twoGreenBalls;
    Ref<Rocket> rocket;
    Ref<DuelComponent> dc;

    // The player's turn, the player hurt and a green ball in the launcher.
    bool IsCanShowHealthTooltip() const;

    void Awake() override;
    void Start() override;

private:
    Routine Main();
    Routine WaitHealthCondition();
    Routine StarsLesson();
    Routine AddBallLesson();
};

} // namespace bd
