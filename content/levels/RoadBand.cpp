#include "content/levels/RoadBand.h"

#include "content/art/Art.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "road/SplinePath.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace bd {

namespace {

constexpr int kOrderBand = -4;
constexpr int kOrderHole = -3;
// The band lies a little behind the balls.
constexpr float kBandDepth = 0.2f;

} // namespace

void RoadBand::Start() {
    SplinePath* piece = GetComponent<SplinePath>();
    if (piece && !piece->GetValidSpline()) piece->ValidateSpline();
    const Spline* spline = piece ? piece->GetValidSpline() : nullptr;
    if (!spline || spline->GetLength() <= 0 || step <= 0) {
        Log::Warning("RoadBand: no road piece with a spline on this object", this);
        return;
    }

    auto mesh = std::make_shared<Mesh>();
    mesh->name = "RoadBand";
    const float length = spline->GetLength();
    const int sections = static_cast<int>(std::ceil(length / step));
    auto at = [spline, length](float d) {
        float heading = 0;
        return spline->GetDistancePos(std::clamp(d, 0.0f, length), heading);
    };
    // The band's sides at a distance, from the road's course around it.
    auto edges = [&](float d, Vec3& left, Vec3& right) {
        const Vec3 p = at(d);
        Vec3 dir = at(d + step) - at(d - step);
        dir.z = 0;
        dir = dir.Normalized();
        const Vec3 side{-dir.y * halfWidth, dir.x * halfWidth, 0};
        left = Vec3{p.x + side.x, p.y + side.y, kBandDepth};
        right = Vec3{p.x - side.x, p.y - side.y, kBandDepth};
    };
    // One quad per section, its texture rows inside one tile: the picture repeats once per
    // world unit whatever the texture's wrap mode.
    Vec3 l0, r0, l1, r1;
    edges(0, l0, r0);
    for (int i = 0; i < sections; ++i) {
        const float d0 = static_cast<float>(i) * step;
        const float d1 = std::min(length, d0 + step);
        edges(d1, l1, r1);
        const float v0 = d0 - std::floor(d0);
        const float v1 = std::min(1.0f, v0 + (d1 - d0));
        // Four triangles about the quad's centre: the software renderer draws a two-triangle
        // rectangle as a plain blit, which lays the picture across the road on straight rows.
        const auto a = static_cast<uint32_t>(mesh->vertices.size());
        const Vec3 centre = (l0 + r0 + l1 + r1) * 0.25f;
        mesh->vertices.insert(mesh->vertices.end(), {l0, r0, l1, r1, centre});
        mesh->uv.insert(mesh->uv.end(),
                        {Vec2{0, v0}, Vec2{1, v0}, Vec2{0, v1}, Vec2{1, v1}, Vec2{0.5f, (v0 + v1) / 2}});
        mesh->colors.insert(mesh->colors.end(), 5, Color::White());
        mesh->triangles.insert(mesh->triangles.end(),
                               {a, a + 1, a + 4, a + 1, a + 3, a + 4, a + 3, a + 2, a + 4, a + 2, a, a + 4});
        l0 = l1;
        r0 = r1;
    }
    GameObject* band = GameObject::Create("Band", &transform());
    band->AddComponent<MeshFilter>()->sharedMesh = mesh;
    auto* renderer = band->AddComponent<MeshRenderer>();
    renderer->sharedMaterial = std::make_shared<Material>("Alpha/VertexLit Colored");
    renderer->sharedMaterial->SetMainTexture(Art::Texture("Road/Band"));
    renderer->sortingOrder = kOrderBand;

    float heading = 0;
    const Vec3 end = spline->GetDistancePos(length, heading);
    GameObject* hole = GameObject::Create("Hole", &transform());
    hole->transform().SetPosition(Vec3{end.x, end.y, kBandDepth});
    auto* sprite = hole->AddComponent<Sprite>();
    sprite->SetSprite(Art::Road(), "Hole");
    sprite->scale = Vec3{holeSize, holeSize, 1};
    sprite->sortingOrder = kOrderHole;
}

} // namespace bd
