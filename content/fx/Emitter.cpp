/*
 * Turns an emitter description into a particle system on a new child of the given object, with one
 * path for looping emitters and one for single bursts.
 */
#include "content/fx/Emitter.h"

#include "content/art/Art.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"

#include <memory>

namespace bd::fx {

void AddEmitter(GameObject* root, const Emitter& e) {
    GameObject* go = GameObject::Create(e.name, &root->transform());
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->texture = Art::IsReady() ? Art::Texture(e.texture) : nullptr;
    ps->loop = e.loop;
    ps->duration = e.loop ? 1 : e.life;
    ps->rateOverTime = e.loop ? e.rate : 0;
    ps->burstCount = e.burst;
    // Room for the particles alive in steady flow, plus the burst and 8 spare: the defaults give
    // 30 * 0.6 + 0 + 8 = 26.
    ps->maxParticles = static_cast<int>(e.rate * e.life) + e.burst + 8;
    ps->startLifetime = e.life;
    ps->startSpeed = e.speed;
    ps->startSize = e.size;
    // The system takes a ratio, so size must not be zero; 0.2 / 0.5 gives 0.4.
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

} // namespace bd::fx
