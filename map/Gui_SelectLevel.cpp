#include "map/Gui_SelectLevel.h"

#include "engine/core/GameObject.h"
#include "map/SpecialLevels.h"

namespace bd {

// The screen reports itself busy, has no letters and ignores the points it is asked to focus on or
// select.
void Gui_SelectLevel::Awake() {
    Gui_WindowBase2::Awake();
    instance = this;
}

bool Gui_SelectLevel::IsNotBusy() const {
    return false;
}

void Gui_SelectLevel::FocusToPos(Transform* /*target*/) {}

void Gui_SelectLevel::OnSelectLevelPoint(LevelPoint* /*point*/) {}

void Gui_SelectLevel::ActivateLevlPoint(LevelPoint* /*point*/) {}

void Gui_SelectLevel::SetUpgradeButtonPos() {}

bool Gui_SelectLevel::IsHaveLetters() const {
    return false;
}

bool Gui_SelectLevel::isSpecialLevels() const {
    return gameObject()->GetComponent<SpecialLevels>() != nullptr;
}

} // namespace bd
