#pragma once

#include "engine/core/Ref.h"
#include "profile/BONUS.h"
#include "tutorial/TutorialBase.h"

namespace bd {

class TutorialTooltip;

// A hint at a bonus of the bonus bar, clicked away after a pause. It never begins on the desktop
// build, and in the premium edition it is marked shown and ends at once.
class Tutorial9 final : public TutorialBase {
    BD_TYPE(Tutorial9, TutorialBase)

public:
    BONUS bonus = BONUS::ADD_STEP;
    Ref<TutorialTooltip> tooltip;
    float waitAfterShow = 1;
    Ref<GameObject> joyObject1;

    // The bonus's button on the level's bonus bar; the world origin without one.
    Vec3 BonusPosition() const;

    void Awake() override;
    void Start() override;

private:
    Routine Main();
};

} // namespace bd
