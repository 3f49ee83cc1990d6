/*
 * Each gizmo pass reads the shared mesh of the object's MeshFilter and hands DebugDraw one
 * world-space ray per vertex.
 */
#include "foundation/MeshNormalsDrawer.h"

#include "engine/core/GameObject.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/MeshFilter.h"

#include <algorithm>

namespace bd {

namespace {

constexpr Color kNormalColor{0, 1, 1, 1};

} // namespace

void MeshNormalsDrawer::OnDrawGizmos() {
    const MeshFilter* filter = gameObject()->GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh) return;
    const Mesh& mesh = *filter->sharedMesh;
    const Mat4& toWorld = transform().localToWorldMatrix();
    // Stopping at the shorter array keeps both indexes in range: 4 vertices with 3 normals give 3
    // rays.
    const size_t n = std::min(mesh.vertices.size(), mesh.normals.size());
    for (size_t i = 0; i < n; ++i)
        DebugDraw::Ray(toWorld.MultiplyPoint(mesh.vertices[i]), toWorld.MultiplyVector(mesh.normals[i]),
                       kNormalColor);
}

} // namespace bd
