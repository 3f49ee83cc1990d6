#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bd {

class SlideRocket;

// The launcher's key and pad control: the horizontal axis moves the sliding launcher with
// acceleration, the shoulder buttons or the second fire button ('#' on the keyboard) swap, the first
// fire button fires. The launcher's own readiness rules apply.
class RocketButtonControl : public Component {
    BD_TYPE(RocketButtonControl, Component)

public:
    RocketButtonControl() = default;

    // The control that registered itself, or null.
    static RocketButtonControl* Instance() { return instance.get(); }

    // Finds the sliding launcher on its object.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The pad pass; true when it moved the launcher, swapped or fired this frame.
    bool ProceedControl();
    void SetEnableControl(bool flag) { isOff = !flag; }

    // World units per second squared, and per second.
    float moveAcceleration = 1;
    float moveMaxSpeed = 1;
    Ref<SlideRocket> rocket;
    bool isOff = false;
    float curSpeed = 0;

protected:
    static inline Ref<RocketButtonControl> instance;
};

} // namespace bd
