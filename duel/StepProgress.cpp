#include "duel/StepProgress.h"

namespace bd {

Ref<StepProgress> StepProgress::instance;

void StepProgress::Awake() {
    instance = this;
}

void StepProgress::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

// Timed turns need the network levels' time pressure, which no duel here turns on.
void StepProgress::Show() {}

void StepProgress::Hide() {}

void StepProgress::StartProgress(float /*addtime*/) {}

void StepProgress::StopProgress() {}

} // namespace bd
