#include "level/BaseLevel.h"

namespace bd {

Ref<BaseLevel> BaseLevel::instance;

void BaseLevel::Awake() {
    if (!instance) instance = this;
}

void BaseLevel::OnDestroy() {
    if (instance == this) instance.reset();
}

void BaseLevel::OnCatchCoin(Bonus_Coin* /*coin*/) {}

} // namespace bd
