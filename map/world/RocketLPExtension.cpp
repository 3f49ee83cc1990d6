/*
 * Follows the state of a level point and passes it on to the picture and the wobble. Start finds
 * the missing references and subscribes, and OnDestroy drops the subscription.
 */
#include "map/world/RocketLPExtension.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "level/SinCosMBAnimator.h"
#include "map/world/LevelPoint.h"

namespace bd {

void RocketLPExtension::Start() {
    if (!lp) lp = gameObject()->GetComponent<LevelPoint>();
    if (!animator) animator = gameObject()->GetComponent<SinCosMBAnimator>();
    LevelPoint* point = lp.get();
    if (!point) return;
    Ref<RocketLPExtension> self(this);
    subscription_ = point->OnChangeState.Add([self](LevelPoint::State s) {
        if (RocketLPExtension* r = self.get()) r->OnChangeState(static_cast<int>(s));
    });
    // The event tells only of later changes, so the state the point already has is applied here.
    OnChangeState(static_cast<int>(point->state));
}

// The state comes as an int because the header only forward-declares LevelPoint and can't name its
// nested State.
void RocketLPExtension::OnChangeState(int state) {
    const auto s = static_cast<LevelPoint::State>(state);
    if (Sprite* picture = sprite.get()) picture->gameObject()->SetActive(s != LevelPoint::State::DISABLED);
    if (SinCosMBAnimator* wobble = animator.get()) wobble->SetEnabled(s == LevelPoint::State::CURRENT);
}

void RocketLPExtension::OnDestroy() {
    subscription_.Reset();
}

} // namespace bd
