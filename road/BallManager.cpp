#include "road/BallManager.h"

namespace bd {

Ref<BallManager> BallManager::instance;

void BallManager::Awake() {
    if (!instance) instance = this;
}

void BallManager::OnDestroy() {
    if (instance == this) instance.reset();
}

} // namespace bd
