#include "foundation/JoyManager.h"

namespace bd {

bool JoyManager::IsJoyConnected() {
    JoyManager* jm = instance();
    return jm && jm->joyConnected;
}

void JoyManager::SetJoyTouched() {
    if (JoyManager* jm = instance()) jm->joyTouched = true;
}

} // namespace bd
