#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "tutorial/TutorialBase.h"

namespace bd {

class Rocket;
class TutorialTooltip;

// The swap lesson: swap the launcher's two balls a few times; then, unless only the swap is
// taught, the shots counter of the duel panel until the turn's shots are spent. With
// showOnlySwapTutor the lesson comes back while the profile has not used the swap on its own.
class Tutorial2 final : public TutorialBase {
    BD_TYPE(Tutorial2, TutorialBase)

public:
    // --- Set on the template
    bool showOnlySwapTutor = false;
    Ref<TutorialTooltip> ballChangeTooltip;
    Ref<GameObject> ballChangeZone;
    Ref<GameObject> handSprite;
    Ref<GameObject> mouseSprite;
    // World units per second of the launcher's move to x = 0.
    float speedToX0 = 1;
    Ease easeToX0 = Ease::InOutSine;
    float handDragLength = 1;
    float handDragPeriod = 1;
    Ease handDragEase = Ease::InOutSine;
    int countSwapNeed = 3;
    float afterSwapPause = 1;
    float afterCountStepPause = 5;
    Ref<TutorialTooltip> stepCountTooltip;
    Ref<GameObject> joyObject1;
    Ref<GameObject> joyObjectPS4;
    Ref<GameObject> joyObjectXBOX;
    Ref<GameObject> remoteObject1;
    Ref<GameObject> remoteObjectRuri;
    // The lesson waits while this object exists.
    Ref<GameObject> waitDieGO;

    // --- Run time
    Ref<Rocket> rocket;

    void Awake() override;
    void Start() override;

private:
    Routine Main();
    Routine SwapLesson();
    Routine StepCountLesson();
};

} // namespace bd
