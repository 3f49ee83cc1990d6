/*
 * Checks shader lookup, texture-matrix mapping and mesh subdivision by calling them directly, then
 * the water and scaner routines by rendering a small scene. The rendering tests put a camera and
 * one textured object in the world, let SceneRenderer::RenderCamera fill a DrawList, and read the
 * result back from its commands, indices and vertices. No pixels are compared: texture, blend
 * mode, index counts and vertex alpha stand for the picture.
 */
#include "engine/render/Shader.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ShaderRoutines.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <memory>

namespace bd {
namespace {

// Half the view's height is 2 units, so a 100 px target gets 25 px per unit and the 2-unit shapes
// drawn here fit whole with a margin around them. The camera stands at z -10 and the objects stay
// at the origin.
Camera* MakeCamera() {
    GameObject* c = GameObject::Create("cam");
    c->transform().SetPosition({0, 0, -10});
    auto* cam = c->AddComponent<Camera>();
    cam->orthographicSize = 2;
    cam->clearFlags = CameraClear::Nothing;
    return cam;
}

// The quad spans -1..1 in x and y, with v running down from the top edge: corners at y -1 have v
// 1, corners at y 1 have v 0. The formulas of the grid test rest on this layout.
std::shared_ptr<Mesh> UnitQuad() {
    auto quad = std::make_shared<Mesh>();
    quad->name = "quad";
    quad->vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    quad->uv = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    quad->triangles = {0, 1, 2, 0, 2, 3};
    return quad;
}

TEST(Shader, KnowsThePlainShadersAndTheRoutines) {
    EXPECT_TRUE(Shader::Exists("Unlit/Texture"));
    // A null from Find does not mean the name is unknown: a plain shader exists without a routine,
    // and only Exists tells the two cases apart.
    EXPECT_EQ(Shader::Find("Unlit/Texture"), nullptr);
    for (const char* name :
         {ShaderRoutines::kWaterBottom, ShaderRoutines::kWaterTop, ShaderRoutines::kScaner}) {
        EXPECT_TRUE(Shader::Exists(name)) << name;
        EXPECT_NE(Shader::Find(name), nullptr) << name;
    }
    EXPECT_FALSE(Shader::Exists("Nope"));
    EXPECT_EQ(Shader::Find("Nope"), nullptr);
}

TEST(Shader, MapsCoordinatesThroughTextureMatrices) {
    // The matrices take the origin at the bottom-left; draw lists at the top-left.
    const Mat4 m = Mat4::TRS(Vec3{0.25f, 0.5f, 0}, Quat::Identity(), Vec3{2, 0.5f, 1});
    // With v flipped, (0, 0) becomes (0, 1); the matrix takes it to (0.25, 1), and flipping back
    // gives (0.25, 0). Likewise (1, 1) becomes (1, 0), then (2.25, 0.5), and the last flip leaves
    // 0.5.
    const Vec2 topLeft = Shader::MapUV(m, {0, 0});
    EXPECT_NEAR(topLeft.x, 0.25f, 1e-6f);
    EXPECT_NEAR(topLeft.y, 1 - (0.5f + 0.5f), 1e-6f);
    const Vec2 bottomRight = Shader::MapUV(m, {1, 1});
    EXPECT_NEAR(bottomRight.x, 2.25f, 1e-6f);
    EXPECT_NEAR(bottomRight.y, 0.5f, 1e-6f);
}

TEST(Shader, SubdividesEveryTriangleIntoAGrid) {
    auto quad = UnitQuad();
    // The mesh holds raw pointers into the quad's arrays, so the quad has to stay alive and
    // unresized as long as the mesh is used.
    ShaderMesh mesh{
        quad->vertices.data(), quad->uv.data(), nullptr, 4, quad->triangles.data(), 6, Color::White(), {}};
    for (int steps : {1, 2, 8}) {
        const Shader::Grid g = Shader::Subdivide(mesh, steps);
        // Cutting a triangle's sides into n parts gives n * n small triangles over (n + 1)(n + 2)
        // / 2 points. For 2 steps the quad has 2 * 4 * 3 = 24 indices and 2 * 6 = 12 points;
        // points on the shared diagonal are not merged.
        EXPECT_EQ(g.indices.size(), static_cast<size_t>(2 * steps * steps * 3)) << steps;
        EXPECT_EQ(g.positions.size(), static_cast<size_t>(2 * (steps + 1) * (steps + 2) / 2)) << steps;
        for (uint32_t i : g.indices)
            ASSERT_LT(i, g.positions.size());
    }
    // Interpolated coordinates follow the positions.
    const Shader::Grid g = Shader::Subdivide(mesh, 4);
    for (size_t i = 0; i < g.positions.size(); ++i) {
        EXPECT_NEAR(g.uvs[i].x, (g.positions[i].x + 1) / 2, 1e-5f);
        EXPECT_NEAR(g.uvs[i].y, 1 - (g.positions[i].y + 1) / 2, 1e-5f);
    }
}

TEST(Shader, WaterLayersDrawTheirPassesWithTheMaterialsTextures) {
    const Camera* cam = MakeCamera();
    auto ground = std::make_shared<Texture>("ground", Image(4, 4, 0xff00ff00u));
    auto caustic = std::make_shared<Texture>("caustic", Image(4, 4, 0xffffffffu));
    caustic->wrapMode = TextureWrapMode::Repeat;
    GameObject* go = GameObject::Create("bottom");
    go->AddComponent<MeshFilter>()->sharedMesh = UnitQuad();
    auto* r = go->AddComponent<MeshRenderer>();
    r->sharedMaterial = std::make_shared<Material>(ShaderRoutines::kWaterBottom);
    r->sharedMaterial->SetMainTexture(ground);
    r->sharedMaterial->SetTexture("_CausticMap", caustic);
    // Stretches the caustic's coordinates from 0..1 to 0..3 both ways, which is why its texture is
    // set to repeat.
    r->sharedMaterial->SetMatrix("_caustic_offset0", Mat4::Scale(Vec3{3, 3, 1}));
    DrawList list;
    SceneRenderer::RenderCamera(*cam, list, 100, 100);
    int groundRuns = 0, causticRuns = 0;
    for (const DrawCommand& c : list.commands) {
        if (c.texture == ground) {
            ++groundRuns;
            EXPECT_EQ(c.blend, BlendMode::Alpha);
        }
        if (c.texture == caustic) {
            ++causticRuns;
            EXPECT_EQ(c.blend, BlendMode::Additive);
        }
    }
    EXPECT_EQ(groundRuns, 1);
    // Three by three tiles of the repeating caustic.
    EXPECT_GE(causticRuns, 1);
    int causticIndices = 0;
    for (const DrawCommand& c : list.commands)
        if (c.texture == caustic) causticIndices += static_cast<int>(c.indexCount);
    // The indices are summed over the commands, so the check holds however the tiles are batched:
    // nine tiles of two triangles make 54.
    EXPECT_EQ(causticIndices, 9 * 6);
}

TEST(Shader, TheScanerBandLightsOnlyNearItsLine) {
    const Camera* cam = MakeCamera();
    auto atlas = SpriteAtlas::Pack("S", {{"a", Image(20, 20, 0xffffffffu)}}, 10);
    auto* sprite = GameObject::Create("s")->AddComponent<Sprite>(atlas, 0);
    sprite->sharedMaterial = std::make_shared<Material>(ShaderRoutines::kScaner);
    // The band (y near 0.5 through "_Rotation") at the middle of the sprite.
    sprite->sharedMaterial->SetMatrix("_Rotation", Mat4::Identity());
    DrawList list;
    SceneRenderer::RenderCamera(*cam, list, 100, 100);
    // One command at least for the sprite itself and one for the band, which has to come last to
    // add its light on top.
    ASSERT_GE(list.commands.size(), 2u);
    EXPECT_EQ(list.commands.back().blend, BlendMode::Additive);
    // Through the identity the band sits where the texture's v (from the bottom) is 0.5; it fades out
    // within "_BandWidth" (0.15) of it.
    float lit = 0, far = 0;
    const DrawCommand& band = list.commands.back();
    // The command's range lies in the list's shared index array, and those indices point straight
    // into list.vertices.
    for (uint32_t k = band.firstIndex; k < band.firstIndex + band.indexCount; ++k) {
        const DrawVertex& v = list.vertices[list.indices[k]];
        const float d = std::abs((1 - v.uv.y) - 0.5f);
        // A single lit vertex outside the band makes this maximum non-zero. Once it is known to be
        // 0, a positive maximum over all vertices proves the light lies inside the band.
        if (d > 0.15f) far = std::max(far, v.color.a);
        lit = std::max(lit, v.color.a);
    }
    EXPECT_GT(lit, 0);
    EXPECT_FLOAT_EQ(far, 0);
}

} // namespace
} // namespace bd
