#pragma once

#include "engine/core/Component.h"

namespace bd {

// Draws the normal of every vertex of its object's mesh as a ray on the debug layer.
class MeshNormalsDrawer final : public Component {
    BD_TYPE(MeshNormalsDrawer, Component)

public:
    void OnDrawGizmos() override;
};

} // namespace bd
