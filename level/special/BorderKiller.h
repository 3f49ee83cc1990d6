#pragma once

#include "engine/core/Component.h"

namespace bd {

class Collider;

// A trigger volume enclosing the plane level's field: whatever leaves it gets the message "OnBorder",
// sent to its object and up through its parents.
class BorderKiller final : public Component {
    BD_TYPE(BorderKiller, Component)

public:
    void Start() override;
    void OnTriggerExit(Collider& other) override;
};

} // namespace bd
