#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace bd {

// Marks an object that exists only on consoles: it removes itself when created.
class NotConsoleDestroy final : public Component {
    BD_TYPE(NotConsoleDestroy, Component)

public:
    void Awake() override { World::Destroy(gameObject()); }
};

} // namespace bd
