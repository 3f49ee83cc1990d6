/*
 * Builds a fixed scene out of the procedural pictures and hands back its camera. Build makes the
 * camera and the field first, then the road mesh, and lays sprites, a title and a particle effect
 * over them. RoadPoint is the one definition of the curve: the mesh, the hole, the ball chain and
 * the sparkle take their places from it, so a change there moves them together. The pictures lie
 * at z 0, so sortingOrder settles what covers what, from the road at 1 up to the sparkle at 8. A
 * second call to Build makes a second set of objects.
 */
#include "content/art/ArtTestScene.h"

#include "content/art/Art.h"
#include "content/art/BallArt.h"
#include "content/art/FitCameraToField.h"
#include "content/art/RollingBall.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"

#include <cmath>

namespace bd {

namespace {

// The road: a band following a sine-like curve across the field.
Vec2 RoadPoint(float t) {
    // t runs from 0 to 1: x goes from -7 to 6 while the sine makes 1.1 waves about y 2.6. At t = 1
    // the sine is about 0.59, so the road ends near (6, 3.66).
    return {-7.0f + 13.0f * t, 2.6f + 1.8f * std::sin(t * kPi * 2.2f)};
}

// Sweeps a cross-section of two vertices along the curve: 61 sections make 122 vertices, joined by
// 60 quads.
GameObject* MakeRoad() {
    GameObject* go = GameObject::Create("Road");
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Road";
    const int segments = 60;
    const float half = 0.6f;
    float along = 0;
    for (int i = 0; i <= segments; ++i) {
        float t = static_cast<float>(i) / segments;
        Vec2 p = RoadPoint(t);
        // The direction comes from a point just behind and one just ahead. Clamping t keeps both
        // on the road, so the end sections use a one-sided difference (0 to 0.01 at the start).
        Vec2 d = (RoadPoint(std::min(1.0f, t + 0.01f)) - RoadPoint(std::max(0.0f, t - 0.01f))).Normalized();
        Vec2 side{-d.y, d.x};
        // The texture's v follows the length travelled, not t, so the band keeps its scale where
        // the curve is steep and one step covers more ground.
        if (i > 0) along += Vec2::Distance(p, RoadPoint(static_cast<float>(i - 1) / segments));
        mesh->vertices.push_back(Vec3(p + side * half, 0));
        mesh->vertices.push_back(Vec3(p - side * half, 0));
        mesh->uv.push_back({0, along});
        mesh->uv.push_back({1, along});
        mesh->colors.push_back(Color::White());
        mesh->colors.push_back(Color::White());
        if (i > 0) {
            // The first vertex of the previous section: i = 1 gives a = 0 and the triangles 0, 1,
            // 3 and 0, 3, 2.
            uint32_t a = static_cast<uint32_t>(i * 2 - 2);
            mesh->triangles.insert(mesh->triangles.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
        }
    }
    go->AddComponent<MeshFilter>()->sharedMesh = mesh;
    auto* r = go->AddComponent<MeshRenderer>();
    r->sharedMaterial = std::make_shared<Material>("Alpha/VertexLit Colored");
    r->sharedMaterial->SetMainTexture(Art::Texture("Road/Band"));
    r->sortingOrder = 1;
    return go;
}

GameObject* MakeSprite(const char* name, const SpriteAtlasPtr& atlas, const std::string& frame, Vec3 pos,
                       float scale, int order) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(pos);
    go->transform().SetLocalScale({scale, scale, 1});
    auto* s = go->AddComponent<Sprite>();
    s->SetSprite(atlas, frame);
    s->sortingOrder = order;
    return go;
}

} // namespace

Camera* ArtTestScene::Build() {
    // Comes before the first use of a picture below, since they are looked up by the names Init
    // registers.
    Art::Init();
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    camObj->transform().SetPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    cam->backgroundColor = Color{0.08f, 0.1f, 0.14f, 1};
    camObj->AddComponent<FitCameraToField>();

    // The field: a tiled background quad exactly the fitted rectangle.
    GameObject* field = GameObject::Create("Field");
    auto quad = std::make_shared<Mesh>();
    quad->name = "Field";
    quad->vertices = {{-8, -6, 0}, {8, -6, 0}, {8, 6, 0}, {-8, 6, 0}};
    // v is 3 at the bottom and 0 at the top. Four repeats over 16 units and three over 12 make
    // each tile 4 units square.
    quad->uv = {{0, 3}, {4, 3}, {4, 0}, {0, 0}};
    quad->triangles = {0, 1, 2, 0, 2, 3};
    field->AddComponent<MeshFilter>()->sharedMesh = quad;
    auto* fr = field->AddComponent<MeshRenderer>();
    fr->sharedMaterial = std::make_shared<Material>("Unlit/Texture");
    fr->sharedMaterial->SetMainTexture(Art::Texture("Field/Background"));

    MakeRoad();
    Vec2 end = RoadPoint(1);
    MakeSprite("Hole", Art::Road(), "Hole", Vec3(end, 0), 1.6f, 2);

    // A chain of balls along the road: three of each colour.
    auto balls = Art::Balls();
    for (int i = 0; i < BallArt::kColors * 3; ++i) {
        int type = (i / 3) % BallArt::kColors;
        // With 42 balls t runs from 0.02 to about 0.9, so the look-ahead of 0.01 below stays on
        // the road without a clamp.
        float t = 0.02f + 0.9f * static_cast<float>(i) / (BallArt::kColors * 3);
        Vec2 p = RoadPoint(t);
        Vec2 d = (RoadPoint(t + 0.01f) - p).Normalized();
        GameObject* b = MakeSprite("Ball", balls, Art::BallFrameName(type, 0), Vec3(p, 0), 0.7f, 3);
        // Turns the ball to face along the road; atan2 answers radians and AngleAxis is given
        // degrees.
        b->transform().SetRotation(Quat::AngleAxis(std::atan2(d.y, d.x) * kRad2Deg, Vec3::Forward()));
        b->AddComponent<RollingBall>()->type = type;
    }
    // A row of every colour below the road.
    for (int type = 0; type < BallArt::kColors; ++type) {
        Vec3 p{-6.5f + type * 1.0f, -2.2f, 0};
        // Each sample shows a different phase, 0 to 13, so the row also shows how the stripe
        // turns.
        MakeSprite("Sample", balls, Art::BallFrameName(type, type % BallArt::kFrames), p, 0.9f, 3);
    }

    MakeSprite("Launcher", Art::Launchers(), "Player", {0, -4.6f, 0}, 1.2f, 4);
    MakeSprite("NextBall", balls, Art::BallFrameName(2, 0), {0, -4.5f, 0}, 0.55f, 5);
    auto icons = Art::Icons();
    const char* row[] = {"Star", "Star", "StarEmpty", "Coin", "Crystal", "Heart", "HeartEmpty"};
    // The count is written out by hand and must match the array above; the same goes for the four
    // buttons.
    for (int i = 0; i < 7; ++i)
        MakeSprite("Icon", icons, row[i], {-7.2f + i * 0.8f, 5.3f, 0}, 0.7f, 6);
    const char* buttons[] = {"Pause", "SoundOn", "MusicOn", "Settings"};
    for (int i = 0; i < 4; ++i)
        MakeSprite("Button", icons, buttons[i], {4.8f + i * 0.85f, 5.3f, 0}, 0.75f, 6);

    GameObject* title = GameObject::Create("Title");
    title->transform().SetPosition({0, -0.8f, 0});
    auto* text = title->AddComponent<SpriteText>();
    text->text = "Beadline";
    text->size = 1.3f;
    text->topColor = Color{1.0f, 0.95f, 0.55f};
    text->bottomColor = Color{0.95f, 0.5f, 0.1f};
    text->outline = true;
    text->outlineColor = Color{0.25f, 0.1f, 0.02f, 1};
    text->outlineWidth = 0.06f;
    text->sortingOrder = 7;

    GameObject* sparkle = GameObject::Create("Sparkle");
    sparkle->transform().SetPosition(Vec3(end, 0));
    auto* ps = sparkle->AddComponent<ParticleSystem>();
    ps->texture = Art::Texture("FX/Spark");
    ps->startColor = Color{1.0f, 0.85f, 0.4f, 1};
    ps->startSpeed = 1.2f;
    ps->startLifetime = 1.2f;
    ps->startSize = 0.35f;
    ps->rateOverTime = 25;
    ps->burstCount = 12;
    ps->shapeRadius = 0.4f;
    ps->useColorOverLifetime = true;
    ps->endSizeFactor = 0.3f;
    ps->sortingOrder = 8;
    ps->sharedMaterial = std::make_shared<Material>("Particles/Additive");
    // The blend mode is set on the material itself, besides the additive shader name.
    ps->sharedMaterial->blend = BlendMode::Additive;
    return cam;
}

} // namespace bd
