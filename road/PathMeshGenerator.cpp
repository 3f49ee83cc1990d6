/*
 * Sweeps a flat cross-section along a spline and turns it into quads with four vertices of their
 * own. Generate first makes sure that the spline proxy and texture exist, then samples the spline
 * at both ends of each segment and hands the finished arrays to CreateRoadObject, which puts them
 * on this same game object. The order in which the corners are emitted fixes both the direction of
 * the normals and the pattern that GenerateIndices repeats.
 */
#include "road/PathMeshGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "foundation/MeshNormalsDrawer.h"
#include "road/SplinePath.h"
#include "road/SplinePathProxy.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace bd {

PathMeshGenerator::PathMeshGenerator() = default;
PathMeshGenerator::~PathMeshGenerator() = default;

GameObject* PathMeshGenerator::Generate() {
    if (!ValidateResource()) return nullptr;

    const PathMeshGeneratorParams& p = genParams;
    // Negative counts become 0, which yields an empty mesh instead of wrapping to a huge size_t in
    // the reserve calls.
    const int segments = std::max(p.segmentsCount, 0);
    const int strips = std::max(p.roadStrips, 0);
    const float length = splineProxy->GetLength();
    const float step = segments > 0 ? length / static_cast<float>(segments) : 0.0f;
    const float stripWidth = strips > 0 ? p.width / static_cast<float>(strips) : 0.0f;
    const float half = p.width * 0.5f;
    const float slope = p.edgeNormalSlope * kDeg2Rad;
    const Vec3 origin = transform().position();
    const std::vector<float> alphas = CalculateAlphas(strips, p.width, stripWidth, p.alphaOffset);

    // The defaults of 40 segments and 4 strips give 4 * 40 * 4 = 640 vertices and 6 * 160 = 960
    // indices.
    const size_t vertexCount = size_t(4) * size_t(segments) * size_t(strips);
    std::vector<Vec3> vertices, normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    vertices.reserve(vertexCount);
    normals.reserve(vertexCount);
    uvs.reserve(vertexCount);
    colors.reserve(vertexCount);

    for (int i = 0; i < segments; ++i) {
        const float d0 = step * static_cast<float>(i);
        // The next segment computes its d0 with the same expression, so both sample the same
        // distance and their shared edge meets without a gap.
        const float d1 = step * static_cast<float>(i + 1);
        Vec3 c0, c1, s0, s1;
        float a0 = 0, a1 = 0;
        SamplePosAndDisplaceVectors(*splineProxy, d0, c0, s0, a0);
        SamplePosAndDisplaceVectors(*splineProxy, d1, c1, s1, a1);
        // Positions become relative to the origin, the same point at which CreateRoadObject places
        // the object.
        c0 -= origin;
        c1 -= origin;
        // A quad's corners: start and end on the strip's left line, then end and start on its right line.
        const Vec3 centre[4] = {c0, c1, c1, c0};
        const Vec3 side[4] = {s0, s1, s1, s0};
        const float heading[4] = {a0, a1, a1, a0};
        const float distance[4] = {d0, d1, d1, d0};

        for (int k = 0; k < strips; ++k) {
            const int line[4] = {k, k, k + 1, k + 1};
            Vec3 v[4];
            for (int m = 0; m < 4; ++m)
                v[m] = centre[m] + side[m] * (half - stripWidth * static_cast<float>(line[m]));
            // One face normal serves all four corners before tilting. On a flat road heading along
            // +x, forward cross right makes it point to -z.
            const Vec3 n = CalculateNormal(v[0], v[1], v[2]);
            for (int m = 0; m < 4; ++m) {
                vertices.push_back(v[m]);
                colors.push_back(Color{1, 1, 1, alphas[line[m]]});
                const float tilt = GetNormalSlopeAngle(side[m], centre[m], v[m], slope, half);
                normals.push_back(RotateNormal(heading[m], tilt, n));
                // The first coordinate runs from 0 at the left edge to 1 at the right; the second
                // grows with road distance, so distance 5 with a tile distance of 2 gives 2.5 and
                // the texture runs on across segments.
                uvs.push_back(Vec2{static_cast<float>(line[m]) / static_cast<float>(strips),
                                   distance[m] / p.uvTileDistance});
            }
        }
    }

    std::vector<uint32_t> indices = GenerateIndices(6 * segments * strips);
    return CreateRoadObject(origin, std::move(vertices), std::move(normals), std::move(uvs),
                            std::move(colors), std::move(indices), texture, p.showNormals);
}

// A live road piece and a loaded texture are kept between calls, so splineName and texturePath are
// consulted only while the matching object is missing.
bool PathMeshGenerator::ValidateResource() {
    // A proxy over a road piece that has since been destroyed is dropped and made again.
    if (splineProxy && !splinePath.alive()) splineProxy.reset();
    if (!splineProxy) {
        if (!splinePath.alive()) {
            GameObject* found = World::Find(genParams.splineName);
            splinePath = found ? found->GetComponent<SplinePath>() : nullptr;
        }
        if (!splinePath.alive()) {
            Log::Error("Not found SplinePath " + genParams.splineName, gameObject());
            return false;
        }
        splineProxy = std::make_unique<SplinePathProxy>(*splinePath.get());
    }
    if (texture) return true;
    // A failure here leaves the proxy in place, so the next call retries just the texture as long
    // as the road piece lives.
    texture = Resources::Load<Texture>(genParams.texturePath);
    if (!texture) {
        Log::Error("Cannot load texture " + genParams.texturePath, gameObject());
        return false;
    }
    return true;
}

// Example: width 4, 4 strips and alphaOffset 0.5 give half 2, opaqueHalf 1 and fade 1. The lines
// lie 2, 1, 0, 1 and 2 from the centre, so the alphas are 0, 1, 1, 1, 0.
std::vector<float> PathMeshGenerator::CalculateAlphas(int strips, float width, float stripWidth,
                                                      float alphaOffset) {
    const int lines = std::max(strips, 0) + 1;
    std::vector<float> alphas(static_cast<size_t>(lines), 1.0f);
    if (1.0f - alphaOffset < 0.000001f) return alphas;
    const float half = width * 0.5f;
    const float opaqueHalf = width * alphaOffset * 0.5f;
    const float fade = half - opaqueHalf;
    // The negated test also catches a NaN fade, so the division below runs only with a positive
    // one.
    if (!(fade > 0)) return alphas;
    // Each line is measured at its own distance from the centre line, the same place its vertices
    // are put, so the fade is symmetric and reaches exactly 0 at the edges for any strip count.
    for (int j = 0; j < lines; ++j) {
        const float distance = std::fabs(half - stripWidth * static_cast<float>(j));
        const float x = distance - opaqueHalf;
        alphas[static_cast<size_t>(j)] = x < 0 ? 1.0f : math::Clamp01(1.0f - x / fade);
    }
    return alphas;
}

void PathMeshGenerator::SamplePosAndDisplaceVectors(const SplineProxy& proxy, float distance, Vec3& position,
                                                    Vec3& displace, float& heading) {
    // This call fills in heading, which the next line needs.
    position = proxy.GetDistancePos(distance, heading);
    // A quarter turn added to the heading gives the left side in the XY plane: heading 0 yields
    // (0, 1, 0).
    displace = Vec3{std::cos(heading + half_PI), std::sin(heading + half_PI), 0};
}

Vec3 PathMeshGenerator::CalculateNormal(Vec3 p0, Vec3 p1, Vec3 p2) {
    const Vec3 a = (p1 - p0).Normalized();
    const Vec3 b = (p2 - p0).Normalized();
    return Vec3::Cross(a, b).Normalized();
}

float PathMeshGenerator::GetNormalSlopeAngle(Vec3 displace, Vec3 centre, Vec3 vertex, float slope,
                                             float halfWidth) {
    const Vec3 v = vertex - centre;
    const float r = v.Length();
    const float t = halfWidth > 0 ? math::Clamp01(r / halfWidth) : 0.0f;
    const Vec3 dir = r > 0.00001f ? v / r : Vec3::Zero();
    // A vertex is on the left when its offset from the centre points the same way as displace. On
    // the centre line dir is zero and the test fails, but t is 0 there, so the tilt is still 0.
    // With slope 0.8 and halfWidth 2, a vertex 1 unit to the left gets -0.4.
    const bool left = 1.0f - Vec3::Dot(displace, dir) < 0.000001f;
    return left ? -slope * t : slope * t;
}

Vec3 PathMeshGenerator::RotateNormal(float heading, float tilt, Vec3 normal) {
    const Vec3 axis{std::cos(heading), std::sin(heading), 0};
    // Tilt arrives in radians while AngleAxis is given degrees.
    return Quat::AngleAxis(tilt * kRad2Deg, axis) * normal;
}

std::vector<uint32_t> PathMeshGenerator::GenerateIndices(int count) {
    std::vector<uint32_t> out;
    if (count <= 0) return out;
    out.reserve(static_cast<size_t>(count));
    // Only whole quads are written, so a count of 13 yields 12 indices. The first two quads give
    // 0, 1, 2, 3, 0, 2 and 4, 5, 6, 7, 4, 6, both triangles of a quad winding the same way.
    for (uint32_t a = 0; out.size() + 6 <= static_cast<size_t>(count); a += 4) {
        for (uint32_t i : {a, a + 1, a + 2, a + 3, a, a + 2})
            out.push_back(i);
    }
    return out;
}

GameObject* PathMeshGenerator::CreateRoadObject(Vec3 position, std::vector<Vec3> vertices,
                                                std::vector<Vec3> normals, std::vector<Vec2> uvs,
                                                std::vector<Color> colors, std::vector<uint32_t> indices,
                                                TexturePtr tex, bool showNormals) {
    GameObject* go = gameObject();
    transform().SetPosition(position);
    MeshFilter* filter = go->GetComponent<MeshFilter>();
    if (!filter) filter = go->AddComponent<MeshFilter>();
    MeshRenderer* renderer = go->GetComponent<MeshRenderer>();
    if (!renderer) renderer = go->AddComponent<MeshRenderer>();

    // Each call builds a new mesh and swaps it in, while the filter and renderer found on the
    // object are reused.
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = std::move(vertices);
    mesh->normals = std::move(normals);
    mesh->uv = std::move(uvs);
    mesh->colors = std::move(colors);
    mesh->triangles = std::move(indices);
    filter->sharedMesh = std::move(mesh);

    // An existing material is kept and changed in place, so whatever else shares it takes on this
    // texture and colour too.
    if (!renderer->sharedMaterial) renderer->sharedMaterial = std::make_shared<Material>(kShader);
    renderer->sharedMaterial->SetMainTexture(std::move(tex));
    renderer->sharedMaterial->SetColor(genParams.color);
    // The check keeps repeated calls from stacking several drawers on the object.
    if (showNormals && !go->GetComponent<MeshNormalsDrawer>()) go->AddComponent<MeshNormalsDrawer>();
    return go;
}

} // namespace bd
