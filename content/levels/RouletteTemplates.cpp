/*
 * Registers factories for the roulette level's objects under the names in RouletteTemplates;
 * nothing is created until a template is used. The factories build small object trees and leave
 * behaviour to the components they attach. Templates refer to each other by name, so the order of
 * registration among them doesn't matter.
 */
#include "content/levels/RouletteTemplates.h"

#include "content/art/Art.h"
#include "content/fx/Emitter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "level/special/CandleCircleController.h"
#include "level/special/CircleController.h"
#include "level/special/CircleSensor.h"
#include "level/special/CircleStopper.h"

#include <memory>

namespace bd {

namespace {

// One below the amulet, so a marker that overlaps it is drawn behind.
constexpr int kOrderMarker = -2;
constexpr int kOrderAmulet = -1;

using fx::AddEmitter;
using fx::Emitter;
using fx::kOrderFx;

// `size` affects the glow alone: 1.4 is passed on with 1.96, and 2.2 with 3.08. The sparks differ
// between bursts just by colour. Removal is scheduled at creation, so whoever spawns a burst
// needn't clean it up.
GameObject* Burst(const char* name, Color glow, Color sparks, float size) {
    GameObject* go = GameObject::Create(name);
    AddEmitter(go, Emitter{"Glow", "FX/Glow", glow, false, 0, 10, 0.6f, 0.8f, size, size * 1.4f, 0.2f});
    AddEmitter(go, Emitter{"Sparks", "FX/Spark", sparks, false, 0, 30, 0.8f, 3.5f, 0.3f, 0.05f, 0.25f});
    World::Destroy(go, 1.5f);
    return go;
}

// Without art the sprite is still added, with its scale and order but no picture.
void AddIcon(GameObject* go, const char* frame, float size, int order) {
    auto* sprite = go->AddComponent<Sprite>();
    if (Art::IsReady()) sprite->SetSprite(Art::Icons(), frame);
    sprite->scale = Vec3{size, size, 1};
    sprite->sortingOrder = order;
}

} // namespace

// kRing is registered first and stands for the whole set in the check.
void RouletteTemplates::Register() {
    // Once while its templates are registered.
    if (Resources::HasTemplate(kRing)) return;

    // The ring starts as a bare object with its controller; no balls are added here.
    Resources::RegisterTemplate(kRing, [] {
        GameObject* go = GameObject::Create("Ring");
        go->AddComponent<CircleController>();
        return go;
    });
    Resources::RegisterTemplate(kCandleRing, [] {
        GameObject* go = GameObject::Create("CandleRing");
        go->AddComponent<CandleCircleController>();
        return go;
    });
    // The picture, the trigger and its handler share the child "Sensor", while the root stays a
    // plain holder. The icon's size is set on the sprite, not the transform, so it doesn't scale
    // the sphere's radius.
    Resources::RegisterTemplate(kAmulet, [] {
        GameObject* root = GameObject::Create("Amulet");
        GameObject* sensor = GameObject::Create("Sensor", &root->transform());
        AddIcon(sensor, "Amulet", 0.8f, kOrderAmulet);
        sensor->AddComponent<SphereCollider>()->SetRadius(kAmuletRadius);
        sensor->AddComponent<CircleSensor>()->dieFX = kAmuletDie;
        return root;
    });
    // The picture has a transform of its own, so it can be scaled or turned without touching the
    // root that holds CircleStopper.
    Resources::RegisterTemplate(kMarker, [] {
        GameObject* go = GameObject::Create("Marker");
        GameObject* picture = GameObject::Create("Picture", &go->transform());
        AddIcon(picture, "Marker", 1.3f, kOrderMarker);
        go->AddComponent<CircleStopper>();
        return go;
    });
    Resources::RegisterTemplate(kAmuletDie, [] {
        return Burst("AmuletDie", Color{0.7f, 0.4f, 1, 0.9f}, Color{1, 0.85f, 0.4f}, 1.4f);
    });
    Resources::RegisterTemplate(kRocketExplosion, [] {
        return Burst("RocketExplosion", Color{1, 0.5f, 0.15f, 0.95f}, Color{1, 0.9f, 0.5f}, 2.2f);
    });
    // Both emitters run continuously and, unlike the bursts, the object has no timed removal, so
    // whoever spawns the ray must also end it.
    Resources::RegisterTemplate(kKillRay, [] {
        GameObject* go = GameObject::Create("KillRay");
        AddEmitter(go, Emitter{"Core", "FX/Glow", Color{1, 0.2f, 0.3f, 0.95f}, true, 60, 0, 0.35f, 0.1f, 1.0f,
                               0.3f, 0.05f});
        AddEmitter(go, Emitter{"Trail", "FX/Spark", Color{1, 0.6f, 0.7f}, true, 50, 0, 0.5f, 0.6f, 0.2f,
                               0.05f, 0.15f});
        return go;
    });
}

} // namespace bd
