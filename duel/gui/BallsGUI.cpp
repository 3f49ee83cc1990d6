#include "duel/gui/BallsGUI.h"

namespace bd {

void BallsGUI::Init(int mask, bool player) {
    ballsMask = mask;
    isPlayer = player;
}

void BallsGUI::SetCurrentCounter(int value, bool is_active) {
    counter = value;
    active = is_active;
}

} // namespace bd
