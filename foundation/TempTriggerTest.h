#pragma once

#include "engine/core/Component.h"

namespace bd {

// Logs every trigger and collision contact of its object as it begins and ends.
class TempTriggerTest final : public Component {
    BD_TYPE(TempTriggerTest, Component)

public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
};

} // namespace bd
