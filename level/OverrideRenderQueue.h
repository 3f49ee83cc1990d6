#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace bd {

// Sets the render queue of its renderer's material when it starts: the shared material itself with
// `useSharedMaterial`, else the renderer's own copy.
class OverrideRenderQueue final : public Component {
    BD_TYPE(OverrideRenderQueue, Component)
public:
    int renderQueue = Material::kDefaultRenderQueue;
    bool useSharedMaterial = false;

    void Start() override;
};

} // namespace bd
