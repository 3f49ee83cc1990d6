/*
 * Drives small sprite effects: bolt flashes that light up the sky, an endless alpha pulse, a
 * random flicker and a steady turn. In LightingManager, Flash lowers a bolt's alpha each frame and
 * Update reads the alphas back to tint the sky, so the sprites are their only link. The other
 * components each work alone on their own object.
 */
#include "tutorial/IntroEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace bd::intro {

void LightingManager::StartLighting(int index) {
    if (index < 0 || static_cast<size_t>(index) >= lightings.size() || !lightings[static_cast<size_t>(index)])
        return;
    StartRoutine(Flash(lightings[static_cast<size_t>(index)]));
}

Routine LightingManager::Flash(Ref<Sprite> bolt) {
    float time = 0;
    while (time < flashTimer) {
        // The bolt may be destroyed between two frames of the flash.
        if (!bolt) co_return;
        bolt->SetAlpha(1 - time / flashTimer);
        co_await NextFrame{};
        time += Time::deltaTime;
    }
}

void LightingManager::Update() {
    float m = 0;
    for (const Ref<Sprite>& bolt : lightings)
        if (bolt && bolt->gameObject()->activeInHierarchy()) m = std::max(m, bolt->alpha());
    // The brightest active bolt decides: none gives grey 0.5, alpha 0.6 gives 0.8, alpha 1 gives
    // white.
    if (Sprite* s = sky.get()) s->color = Color{0.5f + m / 2, 0.5f + m / 2, 0.5f + m / 2, 1};
}

void GreenLight::OnEnable() {
    Sprite* sprite = GetComponent<Sprite>();
    if (!sprite) return;
    sprite->SetAlpha(alphaRange.x);
    Ref<Sprite> ref(sprite);
    Tweens::AlphaTo(
        TweenTarget(sprite, gameObject()), [ref] { return ref ? ref->color : Color::White(); },
        [ref](const Color& c) {
            if (ref) ref->color = c;
        },
        alphaRange.y, duration)
        ->SetLoops(-1, LoopType::Yoyo);
}

void GreenLight::OnDisable() {
    // The pulse loops forever, so it has to be killed here or each enabling would add another.
    if (Sprite* sprite = GetComponent<Sprite>()) Tweens::Kill(sprite);
}

void LampScript::Update() {
    // One random value drives both alpha and scale, so they flicker in step.
    const float v = Random::value();
    if (Sprite* sprite = GetComponent<Sprite>())
        sprite->SetAlpha(alphaRange.x + v * (alphaRange.y - alphaRange.x));
    const float s = scaleRange.x + v * (scaleRange.y - scaleRange.x);
    const Vec3 scale = transform().localScale();
    transform().SetLocalScale(Vec3{s, s, scale.z});
}

void Spirall::Update() {
    // The factor turns radians into degrees, so speed is in radians per second.
    transform().Rotate(Vec3{0, 0, speed * Time::deltaTime * 57.29578f});
}

} // namespace bd::intro
