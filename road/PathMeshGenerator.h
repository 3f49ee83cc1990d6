#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "road/PathMeshGeneratorParams.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace bd {

class GameObject;
class SplinePath;
class SplineProxy;

// Lays a textured band along one road piece as a static mesh: `segmentsCount` quads along the
// road, `roadStrips` across it, the texture tiled along the road, vertex alpha fading toward the
// edges and normals tilted at the edges. The level loader calls `Generate` once.
class PathMeshGenerator final : public Component {
    BD_TYPE(PathMeshGenerator, Component)

public:
    static constexpr float half_PI = 1.5707964f;
    // Shader of the material the generator makes when its renderer has none.
    static constexpr const char* kShader = "Alpha/VertexLit Colored";

    PathMeshGenerator();
    ~PathMeshGenerator() override;

    // Builds the mesh from the road piece's current spline and answers this object; null (and an
    // error logged) when the road piece or the texture cannot be found.
    GameObject* Generate();
    // Finds the road piece (by `splineName` unless `splinePath` is set) and loads the texture once.
    bool ValidateResource();

    // Alpha of each of the strips + 1 lengthwise vertex lines, left edge first: 1 within the opaque
    // middle share `alphaOffset` of the width, falling linearly to 0 at the edges by each line's
    // distance from the centre line.
    static std::vector<float> CalculateAlphas(int strips, float width, float stripWidth, float alphaOffset);
    // Position and heading at `distance` on the proxy, and the unit vector to the left of the road.
    static void SamplePosAndDisplaceVectors(const SplineProxy& proxy, float distance, Vec3& position,
                                            Vec3& displace, float& heading);
    // Unit normal of the triangle (first edge x second edge); zero for a degenerate one.
    static Vec3 CalculateNormal(Vec3 p0, Vec3 p1, Vec3 p2);
    // Tilt (radians) of a vertex's normal: 0 on the centre line, -slope at the left edge, +slope at
    // the right edge, linear in between.
    static float GetNormalSlopeAngle(Vec3 displace, Vec3 centre, Vec3 vertex, float slope, float halfWidth);
    // `normal` turned by `tilt` radians about the road's direction (cos heading, sin heading, 0).
    static Vec3 RotateNormal(float heading, float tilt, Vec3 normal);
    // Two triangles per quad of four own vertices: a, a+1, a+2 and a+3, a, a+2.
    static std::vector<uint32_t> GenerateIndices(int count);
    // Puts the mesh on this object (mesh holder and renderer made when missing) and sets the shared
    // material's texture and colour.
    GameObject* CreateRoadObject(Vec3 position, std::vector<Vec3> vertices, std::vector<Vec3> normals,
                                 std::vector<Vec2> uvs, std::vector<Color> colors,
                                 std::vector<uint32_t> indices, TexturePtr tex, bool showNormals);

    // The road texture once loaded.
    TexturePtr texture;
    // The road piece followed; found by name on the first Generate unless set.
    Ref<SplinePath> splinePath;
    PathMeshGeneratorParams genParams;
    // Spline view of the road piece, made with it.
    std::unique_ptr<SplineProxy> splineProxy;
};

} // namespace bd
