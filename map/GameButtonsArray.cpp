#include "map/GameButtonsArray.h"

#include "engine/core/GameObject.h"

namespace bd {

// The chooser keeps no counts of its own: Init sets nothing up.
void GameButtonsArray::Init() {}

void GameButtonsArray::SetActive(bool on) {
    gameObject()->SetActive(on);
}

void GameButtonsArray::Show(bool on) {
    visible = on;
    isDisableButtons = !on;
}

void GameButtonsArray::UpdateBonusCounts() {}

} // namespace bd
