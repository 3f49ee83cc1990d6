#include "level/special/BeetleSpawner.h"

#include "level/special/CircleLevel.h"

namespace bd {

void BeetleSpawner::Awake() {
    if (CircleLevel* level = CircleLevel::instance.get())
        levelEndSub_ = level->onCircleLevelEnd.Add([this] { OnCircleLevelEnd(); });
}

void BeetleSpawner::OnDestroy() {
    levelEndSub_.Reset();
}

void BeetleSpawner::OnCircleLevelEnd() {
    SetEnabled(false);
}

} // namespace bd
