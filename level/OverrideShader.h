#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

namespace bd {

// Gives its renderer's material (the shared one with `useSharedMaterial`, else the renderer's own
// copy) the shader named `shaderName` when it starts, and with `overriderMainColor` the main colour.
class OverrideShader final : public Component {
    BD_TYPE(OverrideShader, Component)
public:
    std::string shaderName;
    bool useSharedMaterial = false;
    bool overriderMainColor = false;
    Color overriderColor = Color::White();

    void Start() override;
};

} // namespace bd
