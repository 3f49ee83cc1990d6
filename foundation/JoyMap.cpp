#include "foundation/JoyMap.h"

#include "engine/core/GameObject.h"
#include "foundation/JoyManager.h"
#include "foundation/LoadingProgress.h"
#include "screens/gui/Gui_WindowBase2.h"
#include "screens/states/BaseState.h"
#include "screens/states/States.h"

namespace bd {

void JoyMap::OnEnable() {
    if (!offOnEnableRegister) JoyManager::Register(this);
}

bool JoyMap::IsReady() const {
    if (!stateName.empty()) {
        const BaseState* current = States::root.cur_state();
        if (!current || current->name != stateName) return false;
    }
    return gameObject()->activeInHierarchy() && Gui_WindowBase2::globalSlideInProgress == 0 &&
           !LoadingProgress::is_exist;
}

bool JoyMap::IsControlPressed(const std::string& control) {
    if (control.empty() || curPressedTrigger != control) return false;
    // One press answers once.
    curPressedTrigger.clear();
    return true;
}

bool JoyMap::SetSkipFlag(const std::string& /*control*/, bool /*skip*/) {
    return false;
}

void JoyMap::SetWorldPosition(const std::string& /*control*/, Vec3 /*position*/) {}

void JoyMap::SetGuiPosition(const std::string& /*control*/, Vec2 /*point*/, const Mat4& /*guiMatrix*/) {}

void JoyMap::ScaleAllControlls(float /*scale*/) {}

} // namespace bd
