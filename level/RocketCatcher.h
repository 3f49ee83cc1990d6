#pragma once

#include "engine/core/Component.h"

namespace bd {

class Collider;

// The launcher's catch volume: a ball entering it is reported as caught.
class RocketCatcher final : public Component {
    BD_TYPE(RocketCatcher, Component)

public:
    RocketCatcher() = default;

    void OnTriggerEnter(Collider& other) override;
};

} // namespace bd
