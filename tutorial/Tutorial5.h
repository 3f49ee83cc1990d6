#pragma once

#include "engine/core/Ref.h"
#include "tutorial/TutorialBase.h"

namespace bd {

class CircleStopper;
class TutorialTooltip;

// The roulette level's stopper sphere: a hint at the sphere until clicked away, then, for the rest
// of play, a distance hint between the sphere and its nearest ring while they are close.
class Tutorial5 final : public TutorialBase {
    BD_TYPE(Tutorial5, TutorialBase)

public:
    Ref<TutorialTooltip> sphereTooltip;
    float waitAfterShoot = 1;
    Ref<TutorialTooltip> distanceTooltip;
    // World units: the distance hint shows while the nearest ring is closer than this.
    float maxDistanceTooltip = 3;
    Ref<CircleStopper> sphere;
    float distanceCheckPeriod = 1;

    // One check of the distance hint: placed between the sphere and its ring, shown while close.
    void UpdateDistanceTooltip();

    void Awake() override;
    void Start() override;
    // The hint's reach around the sphere, for the scene editor.
    void OnDrawGizmos() override;

private:
    Routine Main();
};

} // namespace bd
