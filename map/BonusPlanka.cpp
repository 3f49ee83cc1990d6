#include "map/BonusPlanka.h"

namespace bd {

// The bar never slides: its buttons stay home and are never ready.
bool BonusPlanka::IsSlideModeActive() const {
    return false;
}

bool BonusPlanka::IsButtonsReady() const {
    return false;
}

void BonusPlanka::PullOutButtons() {}

void BonusPlanka::ReturnButtonsToHome() {}

} // namespace bd
