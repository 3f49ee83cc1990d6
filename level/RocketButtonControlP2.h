#pragma once

#include "level/RocketButtonControl.h"

namespace bd {

// The second local player's pad control on the duel opponent's launcher. It takes no input: when
// made it switches the shared control back on and removes itself.
class RocketButtonControlP2 final : public RocketButtonControl {
    BD_TYPE(RocketButtonControlP2, RocketButtonControl)

public:
    RocketButtonControlP2() = default;

    void Awake() override;
    void Start() override {}
    void OnDestroy() override {}
};

} // namespace bd
