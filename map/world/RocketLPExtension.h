#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "level/LogicEvent.h"

namespace bd {

class LevelPoint;
class SinCosMBAnimator;
class Sprite;

// The launcher picture of an additional level's point: shown unless the point is disabled, wobbling
// while it is current.
class RocketLPExtension final : public Component {
    BD_TYPE(RocketLPExtension, Component)

public:
    Ref<Sprite> sprite;
    Ref<LevelPoint> lp;
    Ref<SinCosMBAnimator> animator;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnChangeState(int state);
    EventSubscription subscription_;
};

} // namespace bd
