#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bd {

// Triangles with per-vertex positions, UVs (origin top-left), colours and normals; 32-bit indices.
// Empty UV or colour arrays mean (0, 0) and white.
class Mesh final {
public:
    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;
    std::vector<Color> colors;
    std::vector<Vec3> normals;
    std::vector<uint32_t> triangles;

    void Clear();
    // Local bounds of the vertices in the XY plane (x, y minimum corner); empty without vertices.
    Rect bounds() const;
    // True when every index names a vertex and the optional arrays match the vertex count.
    bool IsValid() const;
};

using MeshPtr = std::shared_ptr<Mesh>;

} // namespace bd
