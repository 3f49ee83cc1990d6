#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace bd {

// Marks an object of one console only: it removes itself when created.
class OnlyPS4Object final : public Component {
    BD_TYPE(OnlyPS4Object, Component)

public:
    void Awake() override { World::Destroy(gameObject()); }
};

} // namespace bd
