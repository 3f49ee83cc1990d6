#pragma once

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace bd {

// Holds the mesh a MeshRenderer on the same object draws.
class MeshFilter final : public Component {
    BD_TYPE(MeshFilter, Component)
public:
    MeshPtr sharedMesh;
};

} // namespace bd
