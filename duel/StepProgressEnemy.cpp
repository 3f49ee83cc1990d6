/*
 * Registers the opponent's timer in `instance`; clearing does nothing when another timer has taken
 * it over.
 */
#include "duel/StepProgressEnemy.h"

namespace bd {

Ref<StepProgressEnemy> StepProgressEnemy::instance;

void StepProgressEnemy::SetInstance(bool set) {
    if (set)
        instance = this;
    else if (instance.get() == this)
        instance.reset();
}

void StepProgressEnemy::OnDestroy() {
    SetInstance(false);
}

} // namespace bd
