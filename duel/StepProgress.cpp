/*
 * Registers the player's timer in `instance`; clearing leaves a newer registered timer in place.
 */
#include "duel/StepProgress.h"

namespace bd {

Ref<StepProgress> StepProgress::instance;

void StepProgress::SetInstance(bool set) {
    if (set)
        instance = this;
    else if (instance.get() == this)
        instance.reset();
}

void StepProgress::OnDestroy() {
    SetInstance(false);
}

} // namespace bd
