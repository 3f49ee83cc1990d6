#include "duel/StepProgress.h"

namespace bd {

Ref<StepProgress> StepProgress::instance;

void StepProgress::Awake() {
    instance = this;
}

void StepProgress::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

} // namespace bd
