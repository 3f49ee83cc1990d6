#include "content/levels/RouletteTemplates.h"

#include "content/art/Art.h"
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

constexpr int kOrderMarker = -2;
constexpr int kOrderAmulet = -1;
constexpr int kOrderFx = 25;

// An emitter on a child of `root`: looping, or one burst that frees its object when done.
struct Emitter {
    const char* name = "Emitter";
    const char* texture = "FX/Glow";
    Color color = Color::White();
    bool loop = true;
    float rate = 30;
    int burst = 0;
    float life = 0.6f;
    float speed = 0.4f;
    float size = 0.5f;
    float endSize = 0.2f;
    float radius = 0.15f;
};

void AddEmitter(GameObject* root, const Emitter& e) {
    GameObject* go = GameObject::Create(e.name, &root->transform());
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->texture = Art::IsReady() ? Art::Texture(e.texture) : nullptr;
    ps->loop = e.loop;
    ps->duration = e.loop ? 1 : e.life;
    ps->rateOverTime = e.loop ? e.rate : 0;
    ps->burstCount = e.burst;
    ps->maxParticles = static_cast<int>(e.rate * e.life) + e.burst + 8;
    ps->startLifetime = e.life;
    ps->startSpeed = e.speed;
    ps->startSize = e.size;
    ps->endSizeFactor = e.endSize / e.size;
    ps->startColor = e.color;
    ps->shapeRadius = e.radius;
    ps->useColorOverLifetime = true;
    ps->colorOverLifetimeStart = Color::White();
    ps->colorOverLifetimeEnd = Color{1, 1, 1, 0};
    ps->sortingOrder = kOrderFx;
    ps->destroyAfterDuration = !e.loop;
    ps->sharedMaterial = std::make_shared<Material>("Particles/Additive");
    ps->sharedMaterial->blend = BlendMode::Additive;
}

GameObject* Burst(const char* name, Color glow, Color sparks, float size) {
    GameObject* go = GameObject::Create(name);
    AddEmitter(go, Emitter{"Glow", "FX/Glow", glow, false, 0, 10, 0.6f, 0.8f, size, size * 1.4f, 0.2f});
    AddEmitter(go, Emitter{"Sparks", "FX/Spark", sparks, false, 0, 30, 0.8f, 3.5f, 0.3f, 0.05f, 0.25f});
    World::Destroy(go, 1.5f);
    return go;
}

void AddIcon(GameObject* go, const char* frame, float size, int order) {
    auto* sprite = go->AddComponent<Sprite>();
    if (Art::IsReady()) sprite->SetSprite(Art::Icons(), frame);
    sprite->scale = Vec3{size, size, 1};
    sprite->sortingOrder = order;
}

} // namespace

void RouletteTemplates::Register() {
    static bool done = false;
    if (done) return;
    done = true;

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
    Resources::RegisterTemplate(kAmulet, [] {
        GameObject* root = GameObject::Create("Amulet");
        GameObject* sensor = GameObject::Create("Sensor", &root->transform());
        AddIcon(sensor, "Amulet", 0.8f, kOrderAmulet);
        sensor->AddComponent<SphereCollider>()->SetRadius(kAmuletRadius);
        sensor->AddComponent<CircleSensor>()->dieFX = kAmuletDie;
        return root;
    });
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
