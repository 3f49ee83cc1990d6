#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace bd {

class GameObject;

// Keeps the visible number plates of one side packed towards the first slot: a plate that appears
// slides out from behind the first one, the others close up when one hides.
class RPGIconsManager final : public Component {
    BD_TYPE(RPGIconsManager, Component)

public:
    RPGIconsManager() = default;

    // Reads the slots' local positions; every plate counts as shown.
    void Start() override;
    // Packs the plates at the end of a frame in which `needUpdate` was set.
    void LateUpdate() override;

    void UpdateIcons();

    // --- Editor-set ---------------------------------------------------------------------------
    // The plates' objects in slot order.
    std::vector<Ref<GameObject>> icons;
    float tweenTime = 1;
    float zOffset = 0.3f;
    bool needUpdate = false;

    // --- Run time -----------------------------------------------------------------------------
    std::vector<Vec3> start_pos;
    std::vector<bool> enabled_flags;

private:
    bool started_ = false;
};

} // namespace bd
