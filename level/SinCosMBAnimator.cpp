/*
 * Start records the base position and Update places the object at base plus offset, so the offsets
 * never add up; with both radii zero it stays put.
 */
#include "level/SinCosMBAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "foundation/GameManager.h"

namespace bd {

void SinCosMBAnimator::Start() {
    start_ = transform().localPosition();
}

void SinCosMBAnimator::Update() {
    if (sinCos.xRadius == 0 && sinCos.yRadius == 0) return;
    const Vec2 d = sinCos.Update(useRealTimeDT ? Time::unscaledDeltaTime : GameManager::dt);
    transform().SetLocalPosition(Vec3{start_.x + d.x, start_.y + d.y, start_.z});
}

} // namespace bd
