/*
 * Builds the particle effects for ball hits, destroyed balls and bonuses, and time bombs, and
 * registers each as a factory under a path. A factory creates its objects only when it runs, and
 * asks then whether the art is ready, so registering does not itself need the textures. The
 * one-shot effects are all described by a Burst and go through AddBurst, while the time bomb's
 * glow sets up its own looping system.
 */
#include "content/fx/FxTemplates.h"

#include "content/art/Art.h"
#include "content/art/BallArt.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteText.h"
#include "engine/resources/Resources.h"
#include "road/Ball.h"
#include "road/Bonus.h"

namespace bd {

namespace {

// A one-cycle burst that removes its object when its particles are gone.
struct Burst {
    // The bursts below are filled in by position, so the order of these fields matters; trailing
    // ones left out keep their defaults, such as no gravity.
    const char* texture = "FX/Spark";
    Color color = Color::White();
    int count = 12;
    float life = 0.35f;
    float speed = 3;
    float size = 0.18f;
    float endSize = 0.3f;
    float radius = 0;
    float gravity = 0;
};

ParticleSystem* AddBurst(GameObject* go, const Burst& b) {
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->texture = Art::IsReady() ? Art::Texture(b.texture) : nullptr;
    ps->loop = false;
    ps->duration = b.life;
    ps->rateOverTime = 0;
    ps->burstCount = b.count;
    // Nothing is emitted after the burst, so its own count is enough room.
    ps->maxParticles = b.count;
    ps->startLifetime = b.life;
    ps->startSpeed = b.speed;
    ps->startSize = b.size;
    ps->startColor = b.color;
    ps->shapeRadius = b.radius;
    ps->gravity = b.gravity;
    // Burst gives both sizes in absolute terms and the system wants their ratio, so size must not
    // be zero. The collision spark shrinks to 0.05 / 0.12, about 0.42 of its start.
    ps->endSizeFactor = b.endSize / b.size;
    ps->useColorOverLifetime = true;
    ps->colorOverLifetimeStart = Color::White();
    ps->colorOverLifetimeEnd = Color{1, 1, 1, 0};
    ps->destroyAfterDuration = true;
    return ps;
}

GameObject* MakeBurst(const char* name, const Burst& b) {
    GameObject* go = GameObject::Create(name);
    AddBurst(go, b);
    return go;
}

// The time bomb's glow: a looping soft light (tinted by the effects manager) and the turn count
// shown above the ball.
GameObject* MakeTimeBombGlow(Color glow) {
    GameObject* go = GameObject::Create("FX_Bonus_TIME_BOMB");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->texture = Art::IsReady() ? Art::Texture("FX/Glow") : nullptr;
    ps->loop = true;
    ps->duration = 1;
    ps->rateOverTime = 6;
    // About 6 * 0.8 = 4.8 particles are alive at once, so this cap does not thin the glow.
    ps->maxParticles = 12;
    ps->startLifetime = 0.8f;
    ps->startSpeed = 0.05f;
    ps->startSize = 0.7f;
    ps->endSizeFactor = 1.3f;
    ps->startColor = glow;
    ps->useColorOverLifetime = true;
    ps->colorOverLifetimeStart = Color{1, 1, 1, 0.8f};
    ps->colorOverLifetimeEnd = Color{1, 1, 1, 0};

    GameObject* number = GameObject::Create("Number", &go->transform());
    number->transform().SetLocalPosition(Vec3{0, 0.42f, -0.05f});
    // No text is set here; the turn count has to come from whoever uses the glow.
    auto* text = number->AddComponent<SpriteText>();
    text->size = 0.3f;
    text->topColor = Color{1, 0.95f, 0.6f};
    text->bottomColor = Color{1, 0.55f, 0.1f};
    text->outline = true;
    text->outlineColor = Color::Black();
    return go;
}

// A kind without a case gets white, so one added to the loop in Register needs its colour here
// too.
Color BonusColor(BONUS_TYPE kind) {
    switch (kind) {
    case BONUS_TYPE::COIN:
        return {1.0f, 0.85f, 0.25f};
    case BONUS_TYPE::COIN_SAPPHIRE:
        return {0.3f, 0.55f, 1.0f};
    case BONUS_TYPE::COIN_DIAMOND:
        return {0.85f, 0.95f, 1.0f};
    case BONUS_TYPE::RADIUS_EXPLODE:
        return {1.0f, 0.45f, 0.1f};
    case BONUS_TYPE::TIME_BOMB:
        return {1.0f, 0.3f, 0.2f};
    default:
        return Color::White();
    }
}

} // namespace

// Register builds its keys with this as well, which keeps the registered and the requested paths
// the same.
std::string FxTemplates::DestroyPath(int color) {
    return "FX/Destroy_" + std::string(BallTypeName(BallColor(color)));
}

void FxTemplates::Register() {
    // Once while its templates are registered.
    if (Resources::HasTemplate("FX/FX_Collide")) return;

    // This key is also the one the check above looks for, so the two must be changed together.
    Resources::RegisterTemplate("FX/FX_Collide", [] {
        return MakeBurst("FX_Collide", Burst{"FX/Spark", Color{1, 1, 0.85f}, 6, 0.2f, 2.5f, 0.12f, 0.05f});
    });

    for (int c = 0; c < BallArt::kColors; ++c) {
        const Color body = BallArt::BodyColor(c);
        // The captures are copies because the factory can run after the loop's variables are gone.
        Resources::RegisterTemplate(DestroyPath(c), [body, c] {
            GameObject* go =
                MakeBurst("Destroy", Burst{"FX/Spark", body, 14, 0.45f, 3.2f, 0.2f, 0.06f, 0.15f, 2});
            // A quick flash of the ball's own stripe colour at the centre.
            GameObject* flash = GameObject::Create("Flash", &go->transform());
            // One still particle that grows from 0.6 to 1.1 and ends after 0.25, before the
            // sparks' 0.45.
            AddBurst(flash, Burst{"FX/Glow", BallArt::StripeColor(c), 1, 0.25f, 0, 0.6f, 1.1f});
            return go;
        });
    }

    for (BONUS_TYPE kind : {BONUS_TYPE::COIN, BONUS_TYPE::COIN_SAPPHIRE, BONUS_TYPE::COIN_DIAMOND,
                            BONUS_TYPE::RADIUS_EXPLODE, BONUS_TYPE::TIME_BOMB}) {
        const Color color = BonusColor(kind);
        // Only this kind gets the large blast, whose particles cover about 5.5 * 0.6 = 3.3 units
        // at constant speed against 1.8 * 0.5 = 0.9 for the rest, the time bomb included.
        const bool bomb = kind == BONUS_TYPE::RADIUS_EXPLODE;
        Resources::RegisterTemplate("FX/Destroy_" + std::string(BonusTypeName(kind)), [color, bomb] {
            return bomb ? MakeBurst("Destroy", Burst{"FX/Glow", color, 24, 0.6f, 5.5f, 0.35f, 0.1f, 0.2f})
                        : MakeBurst("Destroy", Burst{"FX/Spark", color, 10, 0.5f, 1.8f, 0.16f, 0.04f, 0.1f});
        });
    }

    // Tinted with the ball's colour by the effects manager; black gets its own pale glow.
    Resources::RegisterTemplate("FX/FX_Bonus_TIME_BOMB", [] { return MakeTimeBombGlow(Color::White()); });
    Resources::RegisterTemplate("FX/FX_Bonus_TIME_BOMB_COLOR7_BLACK", [] {
        return MakeTimeBombGlow(Color{0.9f, 0.8f, 1.0f});
    });

    Resources::RegisterTemplate("FX/FX_TimeBomb_Show", [] {
        // Grows to 0.7 / 0.25 = 2.8 times its size, where the hiding puff below shrinks to a
        // quarter.
        return MakeBurst("FX_TimeBomb_Show",
                         Burst{"FX/Glow", Color{1, 0.4f, 0.2f}, 8, 0.4f, 1.2f, 0.25f, 0.7f, 0.1f});
    });
    Resources::RegisterTemplate("FX/FX_TimeBomb_Hide", [] {
        return MakeBurst("FX_TimeBomb_Hide",
                         Burst{"FX/Dot", Color{0.6f, 0.6f, 0.6f}, 6, 0.3f, 0.8f, 0.2f, 0.05f, 0.1f});
    });
}

} // namespace bd
