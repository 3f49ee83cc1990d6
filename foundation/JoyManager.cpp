#include "foundation/JoyManager.h"

namespace bd {

bool JoyManager::IsJoyConnected() {
    JoyManager* jm = instance();
    return jm && jm->joyConnected;
}

void JoyManager::SetJoyTouched() {
    if (JoyManager* jm = instance()) jm->joyTouched = true;
}

// This edition never connects a pad: no control is pressed and no map is kept.
bool JoyManager::IsPressed(std::string_view /*controlName*/) {
    return false;
}

void JoyManager::Register(JoyMap* /*map*/) {}

void JoyManager::SetGuiPositionForCurrentMap(std::string_view /*controlName*/, Vec3 /*position*/,
                                             const Mat4& /*guiMatrix*/) {}

} // namespace bd
