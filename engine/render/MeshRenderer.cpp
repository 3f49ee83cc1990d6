/*
 * Turns the mesh of the neighbouring MeshFilter into world-space triangles and hands them to the
 * render context. Draw gathers style and tint from the shared material, then lets a shader routine
 * found by name do the drawing, or adds the triangles itself. The mesh and material are only read,
 * so several renderers can share them.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <vector>

namespace bd {

MeshFilter* MeshRenderer::filter() const {
    return GetComponent<MeshFilter>();
}

Rect MeshRenderer::bounds() const {
    MeshFilter* f = filter();
    if (!f || !f->sharedMesh || f->sharedMesh->vertices.empty()) return {};
    const Mat4& m = transform().localToWorldMatrix();
    // The inverted start box makes the first vertex set all four edges. Each vertex is
    // transformed, so the box also fits a rotated object.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vec3& v : f->sharedMesh->vertices) {
        Vec3 w = m.MultiplyPoint(v);
        x0 = std::min(x0, w.x), y0 = std::min(y0, w.y), x1 = std::max(x1, w.x), y1 = std::max(y1, w.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

void MeshRenderer::Draw(RenderContext& ctx) {
    MeshFilter* f = filter();
    if (!f || !f->sharedMesh) return;
    const Mesh& mesh = *f->sharedMesh;
    size_t n = mesh.vertices.size();
    if (n == 0 || mesh.triangles.size() < 3) return;
    const Mat4& m = transform().localToWorldMatrix();
    std::vector<Vec3> world(n);
    for (size_t i = 0; i < n; ++i)
        world[i] = m.MultiplyPoint(mesh.vertices[i]);
    DrawStyle style;
    Color tint = Color::White();
    if (sharedMaterial) {
        style.texture = sharedMaterial->mainTexture();
        style.blend = sharedMaterial->blend;
        // Set only when the material has the value, so DrawStyle's own default stays otherwise.
        if (sharedMaterial->HasFloat("_Cutoff")) style.cutoff = sharedMaterial->GetFloat("_Cutoff");
        tint = sharedMaterial->color();
    }
    // An array whose size differs from the vertex count is treated as absent and passed as null,
    // since it would be read once per vertex.
    const Vec2* uvs = mesh.uv.size() == n ? mesh.uv.data() : nullptr;
    // The main texture's scale and offset (bottom-left origin, as texture matrices take them).
    std::vector<Vec2> placed;
    if (uvs && sharedMaterial) {
        const Vec2 s = sharedMaterial->GetTextureScale("_MainTex"),
                   o = sharedMaterial->GetTextureOffset("_MainTex");
        // The default placement skips the copy, and the mesh's own coordinates are used directly.
        if (s.x != 1 || s.y != 1 || o.x != 0 || o.y != 0) {
            placed.resize(n);
            // Mesh v runs down from the top, so it is flipped, placed and flipped back. With v =
            // 0.25, scale 2 and offset 0 this is 1 - 0.75 * 2 = -0.5.
            for (size_t i = 0; i < n; ++i)
                placed[i] = Vec2{uvs[i].x * s.x + o.x, 1 - ((1 - uvs[i].y) * s.y + o.y)};
            // Points into the local vector, which must outlive the draw call below.
            uvs = placed.data();
        }
    }
    const Color* colors = mesh.colors.size() == n ? mesh.colors.data() : nullptr;
    // With no material or no routine of that name, the plain textured path below is taken.
    if (const Shader::Routine* routine = sharedMaterial ? Shader::Find(sharedMaterial->shader) : nullptr) {
        ShaderMesh input{world.data(),          uvs,  colors, n, mesh.triangles.data(),
                         mesh.triangles.size(), tint, style};
        (*routine)(ctx, *sharedMaterial, input);
    } else {
        ctx.AddTriangles(style, world.data(), uvs, colors, n, mesh.triangles.data(), mesh.triangles.size(),
                         tint);
    }
    ctx.Label(mesh.name.empty() ? std::string("mesh") : mesh.name);
}

} // namespace bd
