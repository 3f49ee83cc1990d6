/*
 * Checks the mesh that is laid along a road as a grid of quads, segments along it and strips
 * across it, with its UVs, faded edges, tilted normals and material. MakeGenerator sets up a
 * straight road and a generator; a test changes genParams, calls Generate and reads the result
 * from the object's MeshFilter. Quads do not share vertices: quad q owns the four from index 4q,
 * strip by strip within a segment, and many expected indices rest on that order. The static
 * helpers are also tested alone with values worked out by hand.
 */
#include "road/PathMeshGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "road/SplinePath.h"
#include "road/SplinePathProxy.h"
#include "tests/support/RoadFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

constexpr const char* kTexture = "Test/RoadMesh/Band";

// Registered once, on the first call, and the same pointer is returned from then on, so tests can
// compare it with a material's texture.
TexturePtr RoadTexture() {
    static TexturePtr t = [] {
        auto tex = std::make_shared<Texture>();
        tex->name = "Band";
        Resources::Register<Texture>(kTexture, tex);
        return tex;
    }();
    return t;
}

// A straight road "Road1" from (0, 0) to (length, 0) in the scene and a generator object for it.
PathMeshGenerator* MakeGenerator(float length, Vec3 at = {}) {
    // Generate looks the texture up by its path, so it has to be registered by then.
    RoadTexture();
    BuildRoadScene(RoadLayouts::Straight(length));
    GameObject* go = GameObject::Create("RoadFone0");
    go->transform().SetPosition(at);
    PathMeshGenerator* gen = go->AddComponent<PathMeshGenerator>();
    gen->genParams.splineName = "Road1";
    gen->genParams.texturePath = kTexture;
    return gen;
}

// Valid only after a successful Generate, since the filter does not exist before. The reference
// belongs to the current mesh; fetch it again after generating anew.
const Mesh& MeshOf(const PathMeshGenerator& gen) {
    return *gen.gameObject()->GetComponent<MeshFilter>()->sharedMesh;
}

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(PathMeshGeneratorParams, DefaultsAndClone) {
    PathMeshGeneratorParams p;
    EXPECT_EQ(p.width, 1.0f);
    EXPECT_EQ(p.alphaOffset, 1.0f);
    EXPECT_EQ(p.segmentsCount, 40);
    EXPECT_EQ(p.edgeNormalSlope, 45.0f);
    EXPECT_EQ(p.roadStrips, 4);
    EXPECT_EQ(p.uvTileDistance, 1.0f);
    EXPECT_FALSE(p.showNormals);
    EXPECT_EQ(p.color, Color::White());
    // Changed after the defaults were checked, so the clone is shown to take the current values
    // rather than fresh defaults.
    p.splineName = "Road2";
    p.width = 3;
    PathMeshGeneratorParams copy = p.Clone();
    EXPECT_EQ(copy.splineName, "Road2");
    EXPECT_EQ(copy.width, 3.0f);
}

TEST(PathMeshGenerator, DefaultParametersGive160Quads) {
    PathMeshGenerator* gen = MakeGenerator(20);
    ASSERT_EQ(gen->Generate(), gen->gameObject());
    const Mesh& mesh = MeshOf(*gen);
    // 40 segments × 4 strips = 160 quads, with 4 vertices each (640) and 6 indices each (960).
    EXPECT_EQ(mesh.vertices.size(), 640u);
    EXPECT_EQ(mesh.normals.size(), 640u);
    EXPECT_EQ(mesh.uv.size(), 640u);
    EXPECT_EQ(mesh.colors.size(), 640u);
    EXPECT_EQ(mesh.triangles.size(), 960u);
    EXPECT_TRUE(mesh.IsValid());
}

TEST(PathMeshGenerator, QuadsLieAcrossTheRoadFromLeftToRight) {
    PathMeshGenerator* gen = MakeGenerator(10);
    gen->genParams.segmentsCount = 5;
    gen->genParams.roadStrips = 2;
    gen->genParams.width = 2;
    ASSERT_TRUE(gen->Generate());
    const Mesh& mesh = MeshOf(*gen);
    ASSERT_EQ(mesh.vertices.size(), 40u);
    // The step comes from the measured length, as the spline's length may differ slightly from the
    // nominal 10.
    const float step = SplinePathProxy(*gen->splinePath.get()).GetLength() / 5;
    // Quad 0 (segment 0, strip 0): from the left edge (+1) to the centre line.
    ExpectNear(mesh.vertices[0], {0, 1, 0});
    ExpectNear(mesh.vertices[1], {step, 1, 0});
    ExpectNear(mesh.vertices[2], {step, 0, 0});
    ExpectNear(mesh.vertices[3], {0, 0, 0});
    // Quad 1 (segment 0, strip 1) ends at the right edge; quad 2 starts segment 1.
    ExpectNear(mesh.vertices[6], {step, -1, 0});
    ExpectNear(mesh.vertices[8], {step, 1, 0});
    ExpectNear(mesh.vertices[9], {2 * step, 1, 0});
}

TEST(PathMeshGenerator, VerticesAreRelativeToTheObject) {
    PathMeshGenerator* gen = MakeGenerator(10, {3, 4, 0});
    gen->genParams.segmentsCount = 2;
    gen->genParams.roadStrips = 1;
    ASSERT_TRUE(gen->Generate());
    // The left edge at the start is (0, 0.5) in the world, as the default width is 1. Less the
    // object's position (3, 4) that gives (-3, -3.5), so the object's own position puts the mesh
    // back on the road.
    ExpectNear(MeshOf(*gen).vertices[0], {-3, 0.5f - 4, 0});
    ExpectNear(gen->transform().position(), {3, 4, 0});
}

TEST(PathMeshGenerator, IndicesMakeTwoTrianglesPerQuad) {
    // The argument counts indices, not vertices: 12 makes two quads, and the second repeats the
    // pattern shifted by 4 vertices.
    EXPECT_EQ(PathMeshGenerator::GenerateIndices(12),
              (std::vector<uint32_t>{0, 1, 2, 3, 0, 2, 4, 5, 6, 7, 4, 6}));
    EXPECT_TRUE(PathMeshGenerator::GenerateIndices(0).empty());
}

TEST(PathMeshGenerator, UvsSpanTheWidthOnceAndTileAlongTheRoad) {
    PathMeshGenerator* gen = MakeGenerator(10);
    gen->genParams.uvTileDistance = 2;
    ASSERT_TRUE(gen->Generate());
    const Mesh& mesh = MeshOf(*gen);
    const float length = SplinePathProxy(*gen->splinePath.get()).GetLength();
    ASSERT_NEAR(length, 10.0f, 1e-3f);
    float maxV = 0, minU = 1, maxU = 0;
    for (Vec2 uv : mesh.uv) {
        maxV = std::max(maxV, uv.y);
        minU = std::min(minU, uv.x);
        maxU = std::max(maxU, uv.x);
    }
    // One tile is 2 units long, so 10 units of road end at v = 5, while u runs from 0 to 1 across
    // the width whatever the strip count.
    EXPECT_NEAR(maxV, 5.0f, 1e-3f);
    EXPECT_EQ(minU, 0.0f);
    EXPECT_EQ(maxU, 1.0f);
    // The last quad's third corner is the right edge at the road's end.
    EXPECT_EQ(mesh.uv[mesh.uv.size() - 2].x, 1.0f);
    EXPECT_NEAR(mesh.uv[mesh.uv.size() - 2].y, length / 2, 1e-5f);
}

TEST(PathMeshGenerator, AlphasFadeTowardTheEdges) {
    struct Case {
        int strips;
        float width, offset;
        std::vector<float> alphas;
    };
    // `offset` is the share of the half width that stays opaque; beyond it alpha falls to 0 at the
    // edge. For {4, 4, 0} the lines lie 2, 1, 0, 1, 2 from the centre, giving 0, 0.5, 1, 0.5, 0.
    // In {3, 3, 0} the inner lines lie 0.5 out of 1.5, hence 2/3. An offset of 1, or a hair below
    // it, leaves no width to fade over, and each line is opaque.
    const Case cases[] = {
        {4, 2, 1, {1, 1, 1, 1, 1}},
        {4, 2, 0.9999995f, {1, 1, 1, 1, 1}},
        {4, 2, 0.5f, {0, 1, 1, 1, 0}},
        {4, 4, 0, {0, 0.5f, 1, 0.5f, 0}},
        // Odd strip counts: each line at its own distance from the centre, never below 0.
        {3, 3, 0, {0, 2.0f / 3, 2.0f / 3, 0}},
        {1, 2, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        std::vector<float> got =
            PathMeshGenerator::CalculateAlphas(c.strips, c.width, c.width / c.strips, c.offset);
        // There is one alpha per line between strips, both edges included, so n strips give n + 1.
        ASSERT_EQ(got.size(), c.alphas.size()) << c.strips;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.alphas[i], 1e-5f)
                << "strips " << c.strips << " offset " << c.offset << " line " << i;
    }
}

TEST(PathMeshGenerator, VertexColoursCarryTheLineAlphas) {
    // With the default 4 strips these parameters are the {4, 2, 0.5} case of the alpha table: 0,
    // 1, 1, 1, 0.
    PathMeshGenerator* gen = MakeGenerator(10);
    gen->genParams.width = 2;
    gen->genParams.alphaOffset = 0.5f;
    ASSERT_TRUE(gen->Generate());
    const Mesh& mesh = MeshOf(*gen);
    // Quad 0 runs from line 0 (the edge) to line 1; quad 3 from line 3 to line 4 (the other edge).
    EXPECT_EQ(mesh.colors[0], (Color{1, 1, 1, 0}));
    EXPECT_EQ(mesh.colors[2], (Color{1, 1, 1, 1}));
    EXPECT_EQ(mesh.colors[12], (Color{1, 1, 1, 1}));
    EXPECT_EQ(mesh.colors[14], (Color{1, 1, 1, 0}));
}

TEST(PathMeshGenerator, NormalsTiltTowardTheEdges) {
    PathMeshGenerator* gen = MakeGenerator(10);
    gen->genParams.roadStrips = 2;
    gen->genParams.width = 2;
    gen->genParams.edgeNormalSlope = 30;
    ASSERT_TRUE(gen->Generate());
    const Mesh& mesh = MeshOf(*gen);
    // Flat quads face -z; the centre line keeps that, the left edge turns by -30° about +x,
    // the right edge by +30°.
    const float s = std::sin(30 * kDeg2Rad), c = std::cos(30 * kDeg2Rad);
    // Vertex 3 lies on the centre line, 0 on the left edge and 6 on the right. At 30° the edge
    // normals are (0, ∓0.5, -0.866), so both lean away from the edge they belong to.
    ExpectNear(mesh.normals[3], {0, 0, -1});
    ExpectNear(mesh.normals[0], {0, -s, -c});
    ExpectNear(mesh.normals[6], {0, s, -c});
    for (const Vec3& n : mesh.normals)
        EXPECT_NEAR(n.Length(), 1.0f, 1e-5f);
}

TEST(PathMeshGenerator, NormalOfTriangle) {
    // The cross product (0, 0, 6) is scaled to length 1. Corners in a line or on one spot have no
    // normal and must give zero, not the result of dividing by a zero length.
    ExpectNear(PathMeshGenerator::CalculateNormal({0, 0, 0}, {2, 0, 0}, {0, 3, 0}), {0, 0, 1});
    ExpectNear(PathMeshGenerator::CalculateNormal({0, 0, 0}, {1, 0, 0}, {2, 0, 0}), {0, 0, 0});
    ExpectNear(PathMeshGenerator::CalculateNormal({0, 0, 0}, {0, 0, 0}, {0, 1, 0}), {0, 0, 0});
}

TEST(PathMeshGenerator, SlopeAngleBySide) {
    const Vec3 left{0, 1, 0};
    // The arguments end with the slope at the edge and the half width. The angle grows with the
    // distance from the centre, negative on the left: 0.5 to the right gives 0.5 × 0.5 = 0.25. A
    // point beyond the edge, here at 3, keeps the edge's angle.
    EXPECT_FLOAT_EQ(PathMeshGenerator::GetNormalSlopeAngle(left, {}, {0, 1, 0}, 0.5f, 1), -0.5f);
    EXPECT_FLOAT_EQ(PathMeshGenerator::GetNormalSlopeAngle(left, {}, {0, -0.5f, 0}, 0.5f, 1), 0.25f);
    EXPECT_FLOAT_EQ(PathMeshGenerator::GetNormalSlopeAngle(left, {}, {0, 0, 0}, 0.5f, 1), 0.0f);
    EXPECT_FLOAT_EQ(PathMeshGenerator::GetNormalSlopeAngle(left, {}, {0, 3, 0}, 0.5f, 1), -0.5f);
}

// The road runs straight up, so the heading is 90° and left is -x. A side vector fixed to +y would
// pass the horizontal roads above but fail here.
TEST(PathMeshGenerator, SideVectorPointsLeftOfTheHeading) {
    PlainRoadPiece piece("Up", RoadLayouts::Line("Up", {0, 0, 0}, {0, 10, 0}).points);
    SplinePathProxy proxy(piece);
    Vec3 pos, side;
    float heading = 0;
    PathMeshGenerator::SamplePosAndDisplaceVectors(proxy, 5, pos, side, heading);
    ExpectNear(pos, {0, 5, 0});
    EXPECT_NEAR(heading, kPi / 2, 1e-5f);
    ExpectNear(side, {-1, 0, 0});
}

TEST(PathMeshGenerator, MaterialTakesTextureAndColour) {
    PathMeshGenerator* gen = MakeGenerator(10);
    gen->genParams.color = {0.5f, 0.25f, 1, 0.75f};
    ASSERT_TRUE(gen->Generate());
    // MakeGenerator adds no renderer, so both it and its material come from Generate.
    auto* renderer = gen->gameObject()->GetComponent<MeshRenderer>();
    ASSERT_TRUE(renderer && renderer->sharedMaterial);
    EXPECT_EQ(renderer->sharedMaterial->shader, "Alpha/VertexLit Colored");
    EXPECT_EQ(renderer->sharedMaterial->mainTexture(), RoadTexture());
    EXPECT_EQ(renderer->sharedMaterial->color(), (Color{0.5f, 0.25f, 1, 0.75f}));
}

TEST(PathMeshGenerator, GeneratingAgainReplacesTheMeshAndKeepsTheMaterial) {
    PathMeshGenerator* gen = MakeGenerator(10);
    auto shared = std::make_shared<Material>("Custom");
    gen->gameObject()->AddComponent<MeshRenderer>()->sharedMaterial = shared;
    ASSERT_TRUE(gen->Generate());
    // Holding the first mesh keeps it alive, so the new one cannot land at the same address and
    // make the comparison meaningless.
    MeshPtr first = gen->gameObject()->GetComponent<MeshFilter>()->sharedMesh;
    gen->genParams.segmentsCount = 3;
    ASSERT_TRUE(gen->Generate());
    EXPECT_NE(gen->gameObject()->GetComponent<MeshFilter>()->sharedMesh, first);
    EXPECT_EQ(MeshOf(*gen).vertices.size(), 4u * 3 * 4);
    EXPECT_EQ(gen->gameObject()->GetComponents<MeshRenderer>().size(), 1u);
    // A material that is already set is kept and given the road's texture, so whoever shares it
    // sees the change.
    EXPECT_EQ(gen->gameObject()->GetComponent<MeshRenderer>()->sharedMaterial, shared);
    EXPECT_EQ(shared->mainTexture(), RoadTexture());
}

TEST(PathMeshGenerator, MissingRoadPieceMakesNoMesh) {
    PathMeshGenerator* gen = MakeGenerator(10);
    gen->genParams.splineName = "Road9";
    LogCapture log;
    EXPECT_EQ(gen->Generate(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Not found SplinePath Road9"));
    // The road piece is looked up before the object is touched: a failed call leaves no empty
    // filter behind.
    EXPECT_EQ(gen->gameObject()->GetComponent<MeshFilter>(), nullptr);
}

TEST(PathMeshGenerator, MissingTextureMakesNoMesh) {
    PathMeshGenerator* gen = MakeGenerator(10);
    gen->genParams.texturePath = "Test/RoadMesh/Nothing";
    LogCapture log;
    EXPECT_EQ(gen->Generate(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot load texture Test/RoadMesh/Nothing"));
    // The texture, too, is needed before a mesh is attached, although the road was found.
    EXPECT_EQ(gen->gameObject()->GetComponent<MeshFilter>(), nullptr);
}

} // namespace
} // namespace bd
