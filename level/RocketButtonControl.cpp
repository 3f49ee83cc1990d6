/*
 * Reads the axis and buttons for one frame and passes them to the sliding launcher, with the speed
 * kept in `curSpeed` between calls.
 */
#include "level/RocketButtonControl.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "foundation/GameManager.h"
#include "foundation/InputManager.h"
#include "level/SlideRocket.h"

#include <algorithm>

namespace bd {

void RocketButtonControl::Awake() {
    rocket = GetComponent<SlideRocket>();
    if (!rocket) Log::Error("Not found SlideRocket", this);
}

void RocketButtonControl::Start() {
    instance = this;
}

void RocketButtonControl::OnDestroy() {
    // A control registered later keeps its place when an older one is destroyed.
    if (instance.get() == this) instance.reset();
}

bool RocketButtonControl::ProceedControl() {
    if (isOff) return false;
    SlideRocket* r = rocket.get();
    if (!r) return false;
    bool used = false;
    const float dt = GameManager::dt;
    const float h = InputManager::GetHorizontal();
    if (h == 0) {
        curSpeed = 0;
    } else {
        // With the default acceleration of 1 and frames of 0.02 seconds, the speed is 0.02 on the
        // first frame and reaches the limit of 1 after about 50.
        curSpeed = std::min(curSpeed + moveAcceleration * dt, moveMaxSpeed);
        r->TryMove(h < 0 ? -curSpeed * dt : curSpeed * dt);
        used = true;
    }
    if (InputManager::IsL1Down() || InputManager::IsR1Down() || InputManager::IsFire2Down()) {
        r->TryChangeBall();
        used = true;
    }
    if (InputManager::IsFire1Down()) {
        r->TryFire();
        used = true;
    }
    return used;
}

} // namespace bd
