#pragma once

#include "engine/core/Math.h"
#include "engine/render/RenderContext.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bd {

class Material;

// A renderer's world-space triangles handed to its material's draw routine.
struct ShaderMesh {
    const Vec3* positions = nullptr;
    const Vec2* uvs = nullptr;     // may be null: (0, 0)
    const Color* colors = nullptr; // may be null: white
    size_t vertexCount = 0;
    const uint32_t* indices = nullptr;
    size_t indexCount = 0;
    // The renderer's own tint (sprite colour x material colour) and its plain draw style.
    Color tint = Color::White();
    DrawStyle style;
};

// Shaders by name. A shader either draws plainly (the renderer's texture and tint) or runs a draw
// routine that reads the material's named parameters.
class Shader final {
public:
    using Routine = std::function<void(RenderContext&, const Material&, const ShaderMesh&)>;

    // Registers a shader; an empty routine draws plainly. A repeated name replaces the routine.
    static void Register(std::string name, Routine routine = {});
    static bool Exists(std::string_view name);
    // The routine of a shader, or null when it draws plainly or is unknown.
    static const Routine* Find(std::string_view name);

    // The mesh cut into a finer grid: every triangle into `steps` x `steps` smaller ones.
    struct Grid {
        std::vector<Vec3> positions;
        std::vector<Vec2> uvs;
        std::vector<Color> colors;
        std::vector<uint32_t> indices;
    };
    static Grid Subdivide(const ShaderMesh& mesh, int steps);
    // A texture coordinate (origin top-left) through a texture matrix, which works on coordinates
    // with the origin at the bottom-left.
    static Vec2 MapUV(const Mat4& m, Vec2 uv);
    // Draws the grid with `texture`, every coordinate through `m`, each vertex colour times `tint`.
    static void DrawMapped(RenderContext& ctx, const Grid& grid, const TexturePtr& texture, const Mat4& m,
                           BlendMode blend, const Color& tint);
};

} // namespace bd
