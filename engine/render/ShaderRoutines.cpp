/*
 * Supplies the built-in draw routines and registers them by name. The two water routines lay one
 * or two textures over the mesh, each moved by its own matrix, with the second pass added on top
 * of the first. Scaner draws the mesh plainly and then adds a glowing band by fading vertex alpha
 * on a fine grid. Everything reaches the draw list through RenderContext::AddTriangles.
 */
#include "engine/render/ShaderRoutines.h"

#include "engine/render/Material.h"

#include <algorithm>
#include <cmath>

namespace bd {

namespace {

// One pass of a water layer: the mesh's texture coordinates through `m`. A single quad is mapped at its
// corners (the matrices only move and scale, so the mapping is exact) and the context tiles it into
// straight rectangles; any other mesh is mapped on a grid.
class Pass {
public:
    // Keeps a reference, so the mesh must outlive the pass.
    explicit Pass(const ShaderMesh& mesh) : mesh_(mesh) {}

    void Draw(RenderContext& ctx, const TexturePtr& texture, const Mat4& m, BlendMode blend,
              const Color& tint) {
        // With both cross terms zero, u depends only on u and v only on v, so a straight rectangle
        // still qualifies for the context's tiled path after mapping.
        if (mesh_.vertexCount == 4 && mesh_.indexCount == 6 && m.at(0, 1) == 0 && m.at(1, 0) == 0) {
            Vec2 uvs[4];
            for (int i = 0; i < 4; ++i)
                uvs[i] = Shader::MapUV(m, mesh_.uvs ? mesh_.uvs[i] : Vec2{});
            DrawStyle style;
            style.texture = texture;
            style.blend = blend;
            ctx.AddTriangles(style, mesh_.positions, uvs, mesh_.colors, 4, mesh_.indices, 6, tint);
            return;
        }
        // Built on first need and kept, so a second layer reuses the same grid with another
        // matrix.
        if (grid_.positions.empty()) grid_ = Shader::Subdivide(mesh_, ShaderRoutines::kWaterGrid);
        Shader::DrawMapped(ctx, grid_, texture, m, blend, tint);
    }

private:
    const ShaderMesh& mesh_;
    Shader::Grid grid_;
};

void WaterBottom(RenderContext& ctx, const Material& m, const ShaderMesh& mesh) {
    Pass pass(mesh);
    pass.Draw(ctx, m.mainTexture(), m.GetMatrix("_offset_matrix1"), BlendMode::Alpha, mesh.tint);
    if (TexturePtr caustic = m.GetTexture("_CausticMap"))
        pass.Draw(ctx, caustic, m.GetMatrix("_caustic_offset0"), BlendMode::Additive,
                  m.GetColor("_CausticColor", Color{1, 1, 1, 0.45f}));
}

void WaterTop(RenderContext& ctx, const Material& m, const ShaderMesh& mesh) {
    Pass pass(mesh);
    // The renderer's tint carries "_Color".
    pass.Draw(ctx, m.GetTexture("_ReflectionMap"), m.GetMatrix("_offset_matrix1"), BlendMode::Alpha,
              mesh.tint);
    if (TexturePtr waves = m.mainTexture())
        pass.Draw(ctx, waves, m.GetMatrix("_wave_scroll"), BlendMode::Additive,
                  m.GetColor("_WaveColor", Color{1, 1, 1, 0.35f}));
}

void Scaner(RenderContext& ctx, const Material& m, const ShaderMesh& mesh) {
    ctx.AddTriangles(mesh.style, mesh.positions, mesh.uvs, mesh.colors, mesh.vertexCount, mesh.indices,
                     mesh.indexCount, mesh.tint);
    // The fade is stored per vertex, so the band needs points inside the mesh; the corners alone
    // could all lie outside it and show nothing.
    Shader::Grid grid = Shader::Subdivide(mesh, ShaderRoutines::kScanerGrid);
    const Mat4 rotation = m.GetMatrix("_Rotation");
    // The lower limit keeps the division below from dividing by zero.
    const float band = std::max(1e-3f, m.GetFloat("_BandWidth", 0.15f));
    for (size_t i = 0; i < grid.uvs.size(); ++i) {
        const Vec2 uv = grid.uvs[i];
        const Vec3 p = rotation.MultiplyPoint(Vec3{uv.x, 1 - uv.y, 0});
        // Alpha is full at p.y 0.5 and falls to 0 one band width away: with 0.15, p.y 0.575 keeps
        // half and 0.7 gives 0.
        grid.colors[i].a *= std::max(0.0f, 1 - std::fabs(p.y - 0.5f) / band);
    }
    DrawStyle style = mesh.style;
    style.blend = BlendMode::Additive;
    ctx.AddTriangles(style, grid.positions.data(), grid.uvs.data(), grid.colors.data(), grid.positions.size(),
                     grid.indices.data(), grid.indices.size(),
                     m.GetColor("_ScanColor", Color{1, 1, 1, 0.8f}));
}

} // namespace

void ShaderRoutines::RegisterInto(const std::function<void(std::string, Shader::Routine)>& add) {
    // Registered with an empty routine, these names exist but Find returns null for them, which
    // means plain drawing.
    for (const char* plain :
         {"Unlit", "Unlit/Texture", "Unlit/Transparent", "Sprite", "Sprites/Default", "Particles/Additive",
          "Transparent/Cutout", "AlphaCutoff", "Alpha/VertexLit Colored"})
        add(plain, {});
    add(kWaterBottom, WaterBottom);
    add(kWaterTop, WaterTop);
    add(kScaner, Scaner);
}

} // namespace bd
