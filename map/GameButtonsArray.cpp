#include "map/GameButtonsArray.h"

#include "engine/core/GameObject.h"

namespace bd {

// The chooser's own counts and set-up come with the bonus bar.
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
