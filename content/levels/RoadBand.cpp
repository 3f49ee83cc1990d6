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

#include <cmath>
#include <memory>

namespace bd {

namespace {

constexpr int kOrderBand = 1;
constexpr int kOrderHole = 2;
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
    for (int i = 0; i <= sections; ++i) {
        const float d = std::min(length, static_cast<float>(i) * step);
        float heading = 0;
        const Vec3 p = spline->GetDistancePos(d, heading);
        const Vec3 side{-std::sin(heading) * halfWidth, std::cos(heading) * halfWidth, 0};
        mesh->vertices.push_back(Vec3{p.x + side.x, p.y + side.y, kBandDepth});
        mesh->vertices.push_back(Vec3{p.x - side.x, p.y - side.y, kBandDepth});
        mesh->uv.push_back({0, d});
        mesh->uv.push_back({1, d});
        mesh->colors.push_back(Color::White());
        mesh->colors.push_back(Color::White());
        if (i > 0) {
            const auto a = static_cast<uint32_t>(i * 2 - 2);
            mesh->triangles.insert(mesh->triangles.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
        }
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
