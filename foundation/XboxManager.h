#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace bd {

class GameObject;

// Adapts a scene to the console when started: switches on some objects, removes others, then itself.
class XboxManager final : public Component {
    BD_TYPE(XboxManager, Component)

public:
    // Set in the scene.
    std::vector<Ref<GameObject>> EnableObjects;
    std::vector<Ref<GameObject>> DestroyObjects;

    void Start() override;
};

} // namespace bd
