/*
 * Empties a mesh's arrays, measures its flat bounds and checks that its arrays fit together.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace bd {

void Mesh::Clear() {
    vertices.clear();
    uv.clear();
    colors.clear();
    normals.clear();
    triangles.clear();
}

Rect Mesh::bounds() const {
    // An early return is needed because the box starts from the first vertex.
    if (vertices.empty()) return {};
    float x0 = vertices[0].x, y0 = vertices[0].y, x1 = x0, y1 = y0;
    for (const Vec3& v : vertices) {
        x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

bool Mesh::IsValid() const {
    size_t n = vertices.size();
    if ((!uv.empty() && uv.size() != n) || (!colors.empty() && colors.size() != n) ||
        (!normals.empty() && normals.size() != n) || triangles.size() % 3 != 0)
        return false;
    // An index equal to the vertex count already fails; a mesh with no vertices and no indices
    // passes.
    return std::all_of(triangles.begin(), triangles.end(), [n](uint32_t i) { return i < n; });
}

} // namespace bd
