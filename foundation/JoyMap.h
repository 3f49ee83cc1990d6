#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

namespace bd {

// A screen's gamepad navigation map; the object's name names the map. It registers itself with the
// navigation manager when enabled. No pad connects in this edition, so no control is ever pressed
// and the cursor places are not kept.
class JoyMap : public Component {
    BD_TYPE(JoyMap, Component)

public:
    void OnEnable() override;

    // Live only while the root host's current state has this name; empty for any state.
    std::string stateName;
    // The map does not register itself when enabled: its window registers it.
    bool offOnEnableRegister = false;
    // The control pressed this frame; empty when none.
    std::string curPressedTrigger;

    // Not in another state than stateName, active, no window sliding in and no loading screen.
    virtual bool IsReady() const;
    // True once when `control` was pressed this frame.
    bool IsControlPressed(const std::string& control);
    // Some control was pressed this frame.
    bool IsCurrentControllPressed() const { return !curPressedTrigger.empty(); }
    // Answers whether the control's flag changed; the map holds no controls, so no flag changes.
    bool SetSkipFlag(const std::string& control, bool skip);
    // Cursor places of the controls.
    void SetWorldPosition(const std::string& control, Vec3 position);
    void SetGuiPosition(const std::string& control, Vec2 point, const Mat4& guiMatrix = Mat4::Identity());
    void ScaleAllControlls(float scale);
};

} // namespace bd
