#include "foundation/JoyManager.h"

#include "engine/core/GameObject.h"
#include "foundation/JoyMap.h"

namespace bd {

bool JoyManager::IsJoyConnected() {
    JoyManager* jm = instance();
    return jm && jm->joyConnected;
}

void JoyManager::SetJoyTouched() {
    if (JoyManager* jm = instance()) jm->joyTouched = true;
}

bool JoyManager::IsPressed(const std::string& control) {
    JoyManager* jm = instance();
    if (!jm || !jm->joyConnected) return false;
    JoyMap* map = jm->curMap.get();
    return map && map->IsReady() && map->IsControlPressed(control);
}

void JoyManager::Register(JoyMap* map) {
    JoyManager* jm = instance();
    if (!jm || !map) return;
    jm->curMap = map;
    jm->invalidCursor = true;
}

void JoyManager::InvalidateCursor() {
    if (JoyManager* jm = instance()) jm->invalidCursor = true;
}

void JoyManager::PingConnectIcon() {
    // The icon shows a connected pad; none connects in this edition.
}

void JoyManager::ScaleCurControlls(float scale) {
    JoyManager* jm = instance();
    if (JoyMap* map = jm ? jm->curMap.get() : nullptr) map->ScaleAllControlls(scale);
}

void JoyManager::SetGuiPositionForCurrentMap(const std::string& controlName, Vec2 pos,
                                             const Mat4& guiMatrix) {
    JoyManager* jm = instance();
    if (JoyMap* map = jm ? jm->curMap.get() : nullptr) map->SetGuiPosition(controlName, pos, guiMatrix);
}

void JoyManager::SetCursorInst(Player player) {
    curPlayer = player;
}

void JoyManager::SetSkipFlag(const std::string& mapName, const std::string& controlName, bool skip) {
    JoyMap* map = curMap.get();
    if (map && map->gameObject()->name == mapName && map->SetSkipFlag(controlName, skip))
        invalidCursor = true;
}

} // namespace bd
