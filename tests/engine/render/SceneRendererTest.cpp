/*
 * Renders small scenes into DrawLists and checks the vertices, indices, labels and commands, with
 * no render device needed. SceneFixture supplies a camera, a sprite atlas and a fixed screen size,
 * and tests add sprites or meshes before rendering. Most call RenderCamera for the one camera; the
 * overlay test uses RenderCameras, which sorts the cameras' output into two lists. The last test
 * leaves rendering aside and checks how materials are copied and shared.
 */
#include "engine/render/SceneRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace bd {
namespace {

// Its camera looks from z = -10, so a larger z is farther away. It clears nothing by default,
// which keeps a clear quad out of the vertex and label counts.
class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The pixel positions and areas expected below depend on this size: at 10 px per unit the
        // view is 20 x 10 units.
        Screen::SetSize(200, 100);
        GameObject* c = GameObject::Create("cam");
        c->transform().SetPosition({0, 0, -10});
        cam = c->AddComponent<Camera>();
        cam->clearFlags = CameraClear::Nothing;
        atlas = SpriteAtlas::Pack("A", {{"a", Image(10, 10, 0xffffffffu)}, {"b", Image(10, 10, 0xff00ff00u)}},
                                  10);
    }
    void TearDown() override { Screen::Reset(); }

    // Starts on atlas frame 0, labelled "A/a". The sprite is returned so that a test can change
    // its colour, frame or layer before rendering.
    Sprite* Add(const char* name, Vec3 pos, int layer = 0, int order = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(pos);
        auto* s = go->AddComponent<Sprite>(atlas, 0);
        s->sortingLayer = layer;
        s->sortingOrder = order;
        return s;
    }
    // Fills a new list on each call, so a test can change the scene and ask again without old
    // labels adding up.
    std::vector<std::string> DrawnOrder() {
        DrawList list;
        SceneRenderer::RenderCamera(*cam, list, Screen::width, Screen::height);
        return list.labels;
    }

    Camera* cam = nullptr;
    SpriteAtlasPtr atlas;
};

// The cases set the keys against each other: "top-layer" has the lowest order, -5, yet is drawn
// last because its layer is higher, and "front-order" is farther than "far" yet comes after "near"
// because of its order.
TEST_F(SceneFixture, OrderIsLayerThenOrderThenFarthestFirst) {
    struct Case {
        const char* name;
        Vec3 pos;
        int layer, order;
    } cases[] = {{"near", {0, 0, -1}, 0, 0},      {"far", {0, 0, 3}, 0, 0}, {"front-order", {0, 0, 5}, 0, 2},
                 {"top-layer", {0, 0, 9}, 1, -5}, {"mid", {0, 0, 1}, 0, 0}, {"mid-twin", {0, 0, 1}, 0, 0}};
    // Each sprite gets its own red level, so the drawn vertices tell which is which.
    for (size_t i = 0; i < std::size(cases); ++i)
        Add(cases[i].name, cases[i].pos, cases[i].layer, cases[i].order)->color = Color{i / 10.0f, 0, 0, 1};
    DrawList list;
    SceneRenderer::RenderCamera(*cam, list, 200, 100);
    ASSERT_EQ(list.vertices.size(), 24u);
    std::vector<std::string> drawn;
    // Each quad has four vertices, so q * 4 is its first. Red times 10 gives back the case index,
    // and the 0.5 rounds it: 0.3 becomes 3.5, cut to 3.
    for (size_t q = 0; q < 6; ++q)
        drawn.push_back(cases[static_cast<int>(list.vertices[q * 4].color.r * 10 + 0.5f)].name);
    // Ties keep creation order.
    EXPECT_EQ(drawn,
              (std::vector<std::string>{"far", "mid", "mid-twin", "near", "front-order", "top-layer"}));
}

TEST_F(SceneFixture, DrawOrderPutsLaterSortKeysOnTop) {
    // Tell the sprites apart by frame: "a" frames are white, "b" green.
    Sprite* back = Add("back", {0, 0, 2});
    Sprite* front = Add("front", {0, 0, 0});
    front->SetSprite("b");
    // Farther away than both others, but its order of 1 beats distance and puts it on top.
    Sprite* overlay = Add("overlay", {0, 0, 5}, 0, 1);
    overlay->SetSprite("b");
    overlay->color = Color{1, 0, 0, 1};
    DrawList list;
    SceneRenderer::RenderCamera(*cam, list, 200, 100);
    ASSERT_EQ(list.labels, (std::vector<std::string>{"A/a", "A/b", "A/b"}));
    // The last two labels are equal, so the tint tells them apart: vertex 8 is the first of the
    // third quad.
    EXPECT_EQ(list.vertices[8].color, Color(1, 0, 0, 1));
    (void)back;
}

TEST_F(SceneFixture, CullingMaskLayersAndViewSkipRenderers) {
    Sprite* s = Add("s", {0, 0, 0});
    s->gameObject()->layer = 5;
    // All layers but 5, the one the sprite is on.
    cam->cullingMask = ~(1u << 5);
    EXPECT_TRUE(DrawnOrder().empty());
    cam->cullingMask = 1u << 5;
    EXPECT_EQ(DrawnOrder().size(), 1u);
    s->transform().SetPosition({50, 0, 0}); // far outside the view
    EXPECT_TRUE(DrawnOrder().empty());
    s->transform().SetPosition({0, 0, 0});
    s->SetEnabled(false);
    EXPECT_TRUE(DrawnOrder().empty());
}

TEST_F(SceneFixture, SolidClearFillsTheViewportFirst) {
    cam->clearFlags = CameraClear::SolidColor;
    cam->backgroundColor = Color{0, 0, 1, 1};
    // The right half of the screen: x from 0.5 * 200 = 100 to 200, over the full height. With no
    // sprites in the scene, the four vertices are the clear quad.
    cam->rect = {0.5f, 0, 0.5f, 1};
    DrawList list;
    SceneRenderer::RenderCamera(*cam, list, 200, 100);
    ASSERT_EQ(list.vertices.size(), 4u);
    EXPECT_EQ(list.vertices[0].pos, Vec2(100, 0));
    EXPECT_EQ(list.vertices[2].pos, Vec2(200, 100));
    EXPECT_EQ(list.vertices[0].color, Color(0, 0, 1, 1));
}

TEST_F(SceneFixture, CamerasDrawnAfterTheGuiGoToTheOverlay) {
    Add("s", {0, 0, 0});
    GameObject* o = GameObject::Create("over");
    auto* over = o->AddComponent<Camera>();
    over->drawAfterGUI = true;
    over->clearFlags = CameraClear::Nothing;
    over->transform().SetPosition({0, 0, -10});
    DrawList scene, overlay;
    SceneRenderer::RenderCameras(scene, overlay);
    EXPECT_EQ(scene.labels.size(), 1u);
    EXPECT_EQ(overlay.labels.size(), 1u);
    // A camera asked to Render draws once more over the GUI, in that frame only.
    cam->Render();
    // RenderCameras adds to the lists it is given, so both are emptied before each pass to count
    // that pass alone.
    scene.Clear(), overlay.Clear();
    SceneRenderer::RenderCameras(scene, overlay);
    // One label from the overlay camera and one from the extra drawing asked of cam.
    EXPECT_EQ(overlay.labels.size(), 2u);
    scene.Clear(), overlay.Clear();
    SceneRenderer::RenderCameras(scene, overlay);
    EXPECT_EQ(overlay.labels.size(), 1u);
}

// Leaves the object at the origin, in view of the fixture's camera; the mesh and material remain
// shared with the caller.
MeshRenderer* AddMesh(std::shared_ptr<Mesh> mesh, MaterialPtr mat) {
    GameObject* go = GameObject::Create("mesh");
    go->AddComponent<MeshFilter>()->sharedMesh = std::move(mesh);
    auto* r = go->AddComponent<MeshRenderer>();
    r->sharedMaterial = std::move(mat);
    return r;
}

TEST_F(SceneFixture, MeshUsesVertexColoursTimesMaterialColourAnd32BitIndices) {
    auto mesh = std::make_shared<Mesh>();
    // More vertices than 16-bit indices can name; the last triangle uses the top ones.
    const uint32_t n = 70000;
    // All vertices start at the origin and only the last three are moved apart. An index cut to 16
    // bits would turn 69999 into 4463, one of the white vertices left at the origin, and the
    // colour checks would fail.
    mesh->vertices.assign(n, Vec3{0, 0, 0});
    mesh->colors.assign(n, Color{1, 1, 1, 1});
    mesh->vertices[n - 3] = {-1, -1, 0}, mesh->vertices[n - 2] = {1, -1, 0},
                       mesh->vertices[n - 1] = {0, 1, 0};
    mesh->colors[n - 1] = Color{0, 1, 0, 0.5f};
    mesh->triangles = {n - 3, n - 2, n - 1};
    ASSERT_TRUE(mesh->IsValid());
    auto mat = std::make_shared<Material>("Alpha/VertexLit Colored");
    mat->SetColor(Color{1, 0.5f, 1, 1});
    AddMesh(mesh, mat);
    DrawList list;
    SceneRenderer::RenderCamera(*cam, list, 200, 100);
    ASSERT_EQ(list.indices.size(), 3u);
    // Vertex colour times material colour, channel by channel: (0, 1, 0, 0.5) times (1, 0.5, 1,
    // 1). It is looked up through the index, so the test does not depend on where the vertex lands
    // in the list.
    EXPECT_EQ(list.vertices[list.indices[2]].color, Color(0, 0.5f, 0, 0.5f));
    EXPECT_EQ(list.vertices[list.indices[0]].color, Color(1, 0.5f, 1, 1));
}

TEST_F(SceneFixture, RepeatingTextureIsSplitIntoTiles) {
    auto tex = std::make_shared<Texture>("tile", Image(4, 4, 0xffffffffu));
    tex->wrapMode = TextureWrapMode::Repeat;
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-2, -1, 0}, {2, -1, 0}, {2, 1, 0}, {-2, 1, 0}};
    // v runs from 0 to 3 over the height, so the quad has to be cut where v is 1 and 2.
    mesh->uv = {{0, 3}, {1, 3}, {1, 0}, {0, 0}}; // three repeats along v
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    auto mat = std::make_shared<Material>();
    mat->SetMainTexture(tex);
    AddMesh(mesh, mat);
    DrawList list;
    SceneRenderer::RenderCamera(*cam, list, 200, 100);
    // Two uncut triangles would give exactly 6 indices.
    ASSERT_GT(list.indices.size(), 6u);
    float area = 0;
    for (size_t i = 0; i + 2 < list.indices.size(); i += 3) {
        const DrawVertex &a = list.vertices[list.indices[i]], &b = list.vertices[list.indices[i + 1]],
                         &c = list.vertices[list.indices[i + 2]];
        // Each piece must stay within a single tile, so its coordinates lie in 0 to 1, with a
        // little room for rounding.
        for (const DrawVertex* v : {&a, &b, &c}) {
            EXPECT_GE(v->uv.x, -1e-4f);
            EXPECT_LE(v->uv.x, 1 + 1e-4f);
            EXPECT_GE(v->uv.y, -1e-4f);
            EXPECT_LE(v->uv.y, 1 + 1e-4f);
        }
        // Half the cross product of two edges is the triangle's area; the absolute value makes
        // winding order irrelevant.
        area +=
            std::fabs((b.pos.x - a.pos.x) * (c.pos.y - a.pos.y) - (c.pos.x - a.pos.x) * (b.pos.y - a.pos.y)) /
            2;
    }
    // The pieces cover the quad exactly: 4 x 2 units at 10 px per unit.
    EXPECT_NEAR(area, 40 * 20, 0.5f);
}

TEST_F(SceneFixture, CutoffMaterialDrawsACutoutCopy) {
    Image img(2, 1, 0);
    img.at(0, 0) = 0x40ffffffu; // alpha 64
    img.at(1, 0) = 0xc0ffffffu; // alpha 192
    auto tex = std::make_shared<Texture>("progress", img);
    auto mat = std::make_shared<Material>("Transparent/Cutout");
    mat->SetMainTexture(tex);
    // Alpha 64 is about 0.25 and falls below the cutoff, so it becomes 0; alpha 192 is about 0.75
    // and becomes 255.
    mat->SetFloat("_Cutoff", 0.5f);
    Sprite* s = Add("s", {0, 0, 0});
    s->sharedMaterial = mat;
    DrawList list;
    SceneRenderer::RenderCamera(*cam, list, 200, 100);
    ASSERT_EQ(list.commands.size(), 1u);
    const TexturePtr& drawn = list.commands[0].texture;
    // The command must carry another texture than the material's own, since the cutout is a copy.
    ASSERT_NE(drawn, tex);
    EXPECT_EQ(drawn->image().at(0, 0) >> 24, 0u);
    EXPECT_EQ(drawn->image().at(1, 0) >> 24, 255u);
    // The same cutoff reuses the copy; a new one makes another.
    EXPECT_EQ(CutoutTexture(tex, 0.5f), drawn);
    // At 0.2 the same pixel of alpha 64 passes, so it comes out opaque.
    EXPECT_EQ(CutoutTexture(tex, 0.2f)->image().at(0, 0) >> 24, 255u);
}

TEST(Material, CopyIsIndependentAndRendererMaterialCopiesTheSharedOne) {
    auto shared = std::make_shared<Material>("Unlit");
    shared->SetFloat("_Cutoff", 0.3f);
    auto copy = shared->Clone();
    copy->SetFloat("_Cutoff", 0.9f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Cutoff"), 0.3f);
    // A name that was not set gives back the fallback passed in.
    EXPECT_FLOAT_EQ(shared->GetFloat("missing", 7), 7);
    EXPECT_FALSE(shared->HasTexture("_MainTex"));
    EXPECT_EQ(shared->color(), Color::White());

    auto* a = GameObject::Create("a")->AddComponent<Sprite>();
    auto* b = GameObject::Create("b")->AddComponent<Sprite>();
    a->sharedMaterial = b->sharedMaterial = shared;
    // Asking for material() gives this sprite a copy of its own, so the tint set below does not
    // reach b, which still uses the shared one.
    MaterialPtr own = a->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->material(), own); // made once
    own->SetColor(Color{1, 0, 0, 1});
    EXPECT_EQ(b->sharedMaterial->color(), Color::White());
    a->sharedMaterial = shared; // a new shared material is copied again on the next ask
    EXPECT_NE(a->material(), own);
}

} // namespace
} // namespace bd
