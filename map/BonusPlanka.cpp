#include "map/BonusPlanka.h"

namespace bd {

// Sliding needs the bar's layout and its selector state; until they exist the buttons stay home.
bool BonusPlanka::IsSlideModeActive() const {
    return false;
}

bool BonusPlanka::IsButtonsReady() const {
    return false;
}

void BonusPlanka::PullOutButtons() {}

void BonusPlanka::ReturnButtonsToHome() {}

} // namespace bd
