#include "duel/StepProgressEnemy.h"

namespace bd {

Ref<StepProgressEnemy> StepProgressEnemy::instance;

void StepProgressEnemy::Awake() {
    instance = this;
}

void StepProgressEnemy::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

// Timed turns need the network levels' time pressure, which no duel here turns on.
void StepProgressEnemy::Show() {}

void StepProgressEnemy::Hide() {}

void StepProgressEnemy::StartProgress(float /*addtime*/) {}

} // namespace bd
