#include "level/KobkobLevel.h"

namespace bd {

Ref<KobkobLevel> KobkobLevel::instance;

void KobkobLevel::Awake() {
    BaseLevel::Awake();
    if (!instance) instance = this;
}

void KobkobLevel::OnDestroy() {
    if (instance == this) instance.reset();
    BaseLevel::OnDestroy();
}

void KobkobLevel::ReplaceFirstBallWith(Bonus* /*bonus*/) {}

} // namespace bd
