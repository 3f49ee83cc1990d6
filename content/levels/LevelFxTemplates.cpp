/*
 * Registers three looping particle effects. Each builder makes a bare parent object and calls
 * AddTrail for every emitter, which turns a Trail's numbers into a ParticleSystem on a child.
 */
#include "content/levels/LevelFxTemplates.h"

#include "content/art/Art.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"

#include <memory>

namespace bd {

namespace {

// A looping emitter on a child of `root`.
struct Trail {
    // The builders fill these fields by position, so a new field belongs at the end. Fields left
    // out keep their defaults: no trail below names `additive`, so all of them are additive.
    const char* name = "Emitter";
    const char* texture = "FX/Glow";
    Color color = Color::White();
    float rate = 30;
    float life = 0.6f;
    float speed = 0.4f;
    float size = 0.5f;
    float endSize = 0.2f;
    float radius = 0.15f;
    float gravity = 0;
    bool additive = true;
};

ParticleSystem* AddTrail(GameObject* root, const Trail& t) {
    GameObject* go = GameObject::Create(t.name, &root->transform());
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->texture = Art::IsReady() ? Art::Texture(t.texture) : nullptr;
    ps->loop = true;
    ps->duration = 1;
    ps->rateOverTime = t.rate;
    // Rate times life is the number of particles alive at once, and 8 are spare. The flame's 50 *
    // 0.45 = 22.5 is cut to 22, giving 30.
    ps->maxParticles = static_cast<int>(t.rate * t.life) + 8;
    ps->startLifetime = t.life;
    ps->startSpeed = t.speed;
    ps->startSize = t.size;
    // `endSize` is a size like `size`, but the system wants a factor: 0.3 / 0.8 = 0.375. `size`
    // must not be zero.
    ps->endSizeFactor = t.endSize / t.size;
    ps->startColor = t.color;
    ps->shapeRadius = t.radius;
    ps->gravity = t.gravity;
    ps->useColorOverLifetime = true;
    // White fading to transparent leaves the hue to the start colour.
    ps->colorOverLifetimeStart = Color::White();
    ps->colorOverLifetimeEnd = Color{1, 1, 1, 0};
    ps->sortingOrder = 20;
    if (t.additive) {
        ps->sharedMaterial = std::make_shared<Material>("Particles/Additive");
        ps->sharedMaterial->blend = BlendMode::Additive;
    }
    return ps;
}

} // namespace

// The first name checked stands for all three templates.
void LevelFxTemplates::Register() {
    // Once while its templates are registered.
    if (Resources::HasTemplate("FX/FX_TrowCoinsFromRoad")) return;

    Resources::RegisterTemplate("FX/FX_TrowCoinsFromRoad", [] {
        GameObject* go = GameObject::Create("FX_TrowCoinsFromRoad");
        AddTrail(go, Trail{"Glow", "FX/Glow", Color{1, 0.85f, 0.3f, 0.8f}, 18, 0.5f, 0.2f, 0.8f, 0.3f, 0.1f});
        AddTrail(go,
                 Trail{"Sparks", "FX/Spark", Color{1, 0.95f, 0.6f}, 30, 0.7f, 1.4f, 0.2f, 0.05f, 0.2f, 1.5f});
        return go;
    });

    Resources::RegisterTemplate("FX/FX_Bonus_FIRE_FROM_HOLE", [] {
        GameObject* go = GameObject::Create("FX_Bonus_FIRE_FROM_HOLE");
        AddTrail(go,
                 Trail{"Flame", "FX/Glow", Color{1, 0.45f, 0.1f, 0.9f}, 50, 0.45f, 1.2f, 0.9f, 0.2f, 0.25f});
        AddTrail(go, Trail{"Core", "FX/Glow", Color{1, 0.9f, 0.5f}, 25, 0.25f, 0.3f, 0.5f, 0.2f, 0.1f});
        AddTrail(go,
                 Trail{"Embers", "FX/Spark", Color{1, 0.6f, 0.2f}, 20, 0.8f, 2.0f, 0.15f, 0.05f, 0.3f, -1});
        return go;
    });

    Resources::RegisterTemplate("FX/FX_ShowRoad", [] {
        // The glow hardly leaves its birthplace, 0.1 * 0.9 = 0.09 units in its life, so a moving
        // effect leaves a streak behind it.
        GameObject* go = GameObject::Create("FX_ShowRoad");
        AddTrail(go,
                 Trail{"Glow", "FX/Glow", Color{0.55f, 0.85f, 1, 0.85f}, 40, 0.9f, 0.1f, 0.9f, 0.3f, 0.05f});
        AddTrail(go, Trail{"Sparks", "FX/Spark", Color{0.85f, 0.95f, 1}, 25, 0.6f, 1.0f, 0.18f, 0.05f, 0.2f});
        return go;
    });
}

} // namespace bd
