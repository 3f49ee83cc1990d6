/*
 * Keeps a table of draw routines by name and provides the mesh helpers those routines use.
 * Subdivide turns a mesh into a finer grid with interpolated attributes, and DrawMapped sends such
 * a grid to the render context with its texture coordinates passed through a matrix. The grid is
 * left unchanged, so one grid can serve several passes.
 */
#include "engine/render/Shader.h"

#include "engine/render/ShaderRoutines.h"

#include <map>

namespace bd {

namespace {

std::map<std::string, Shader::Routine, std::less<>>& Table() {
    static auto* table = [] {
        auto* t = new std::map<std::string, Shader::Routine, std::less<>>();
        // Writes through t rather than Register, which would call Table() again while its static
        // is still being initialised.
        ShaderRoutines::RegisterInto([t](std::string name, Shader::Routine r) { (*t)[name] = std::move(r); });
        return t;
    }();
    return *table;
}

} // namespace

void Shader::Register(std::string name, Routine routine) {
    Table()[std::move(name)] = std::move(routine);
}

bool Shader::Exists(std::string_view name) {
    return Table().find(name) != Table().end();
}

const Shader::Routine* Shader::Find(std::string_view name) {
    auto it = Table().find(name);
    // An unknown name and an empty routine both give null; Exists tells them apart. Map nodes do
    // not move, so the pointer stays valid as other names are added.
    return it == Table().end() || !it->second ? nullptr : &it->second;
}

Shader::Grid Shader::Subdivide(const ShaderMesh& mesh, int steps) {
    Grid g;
    if (steps < 1) steps = 1;
    // Points in a triangular grid: 4 steps give 5 * 6 / 2 = 15 for each source triangle. Triangles
    // do not share points, even along a common edge.
    const size_t perTri = static_cast<size_t>((steps + 1) * (steps + 2) / 2);
    g.positions.reserve(mesh.indexCount / 3 * perTri);
    for (size_t t = 0; t + 2 < mesh.indexCount; t += 3) {
        const uint32_t ia = mesh.indices[t], ib = mesh.indices[t + 1], ic = mesh.indices[t + 2];
        if (ia >= mesh.vertexCount || ib >= mesh.vertexCount || ic >= mesh.vertexCount) continue;
        const uint32_t base = static_cast<uint32_t>(g.positions.size());
        auto uvOf = [&](uint32_t i) { return mesh.uvs ? mesh.uvs[i] : Vec2{}; };
        auto colOf = [&](uint32_t i) { return mesh.colors ? mesh.colors[i] : Color::White(); };
        // Row i from the corner a towards b, column j towards c.
        for (int i = 0; i <= steps; ++i)
            for (int j = 0; j <= steps - i; ++j) {
                // The three weights sum to 1, so the corners come out at (0,0) for a, (steps,0)
                // for b and (0,steps) for c.
                const float wb = static_cast<float>(i) / steps, wc = static_cast<float>(j) / steps,
                            wa = 1 - wb - wc;
                const Vec3 &pa = mesh.positions[ia], &pb = mesh.positions[ib], &pc = mesh.positions[ic];
                g.positions.push_back(Vec3{pa.x * wa + pb.x * wb + pc.x * wc,
                                           pa.y * wa + pb.y * wb + pc.y * wc,
                                           pa.z * wa + pb.z * wb + pc.z * wc});
                const Vec2 ua = uvOf(ia), ub = uvOf(ib), uc = uvOf(ic);
                g.uvs.push_back(Vec2{ua.x * wa + ub.x * wb + uc.x * wc, ua.y * wa + ub.y * wb + uc.y * wc});
                const Color ca = colOf(ia), cb = colOf(ib), cc = colOf(ic);
                g.colors.push_back(Color{ca.r * wa + cb.r * wb + cc.r * wc, ca.g * wa + cb.g * wb + cc.g * wc,
                                         ca.b * wa + cb.b * wb + cc.b * wc,
                                         ca.a * wa + cb.a * wb + cc.a * wc});
            }
        auto at = [&](int i, int j) {
            // Rows shrink by one vertex each: row i starts after sum_{k<i} (steps + 1 - k).
            const int start = i * (steps + 1) - i * (i - 1) / 2;
            return base + static_cast<uint32_t>(start + j);
        };
        for (int i = 0; i < steps; ++i)
            for (int j = 0; j < steps - i; ++j) {
                g.indices.insert(g.indices.end(), {at(i, j), at(i + 1, j), at(i, j + 1)});
                // The last cell of a row has no second, inverted triangle. With 2 steps, row 0
                // gives 3 triangles and row 1 gives 1, four in all.
                if (j + 1 <= steps - i - 1)
                    g.indices.insert(g.indices.end(), {at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
            }
    }
    return g;
}

Vec2 Shader::MapUV(const Mat4& m, Vec2 uv) {
    // Flips v before and after the matrix, so a matrix that adds 0.25 to y takes v 0.5 to 0.25.
    const Vec3 p = m.MultiplyPoint(Vec3{uv.x, 1 - uv.y, 0});
    return {p.x, 1 - p.y};
}

void Shader::DrawMapped(RenderContext& ctx, const Grid& grid, const TexturePtr& texture, const Mat4& m,
                        BlendMode blend, const Color& tint) {
    if (grid.positions.empty()) return;
    std::vector<Vec2> uvs(grid.uvs.size());
    for (size_t i = 0; i < uvs.size(); ++i)
        uvs[i] = MapUV(m, grid.uvs[i]);
    DrawStyle style;
    style.texture = texture;
    style.blend = blend;
    ctx.AddTriangles(style, grid.positions.data(), uvs.data(), grid.colors.data(), grid.positions.size(),
                     grid.indices.data(), grid.indices.size(), tint);
}

} // namespace bd
