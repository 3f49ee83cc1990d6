/*
 * Builds the candle ring, its candles and effects, the wisp and the beetle in code, and registers
 * them as templates. Register pairs names with building functions, which put an object together
 * from sprites, emitters and behaviour components and return it. Behaviour components are given
 * the names of their effects rather than objects, and those effects are registered here too, so a
 * renamed constant must stay registered. Art is looked up while an object is being built, not
 * while its function is being registered.
 */
#include "content/levels/CandlesTemplates.h"

#include "content/art/Art.h"
#include "content/fx/Emitter.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "level/special/BeetleBrain.h"
#include "level/special/Candle.h"
#include "level/special/CandleLight.h"
#include "level/special/CircleController2.h"
#include "level/special/RotatorAlpha.h"
#include "level/special/WispAI.h"

#include <memory>

namespace bd {

namespace {

// Balls are drawn at 0, so decorations and candles lie behind them, while candle lights, wisps and
// beetles show in front.
constexpr int kOrderDecoration = -3;
constexpr int kOrderCandle = -1;
constexpr int kOrderLight = 1;
constexpr int kOrderCreature = 5;

using fx::AddEmitter;
using fx::Emitter;
using fx::kOrderFx;

// Makes a one-shot effect that cleans up after itself: the delayed Destroy takes the whole object,
// so nothing should rely on it after 1.2. The glow grows by the factor 1.4, so a size of 0.6 ends
// at 0.84; `count` changes the sparks only.
GameObject* Burst(const char* name, Color glow, Color sparks, float size, int count = 24) {
    GameObject* go = GameObject::Create(name);
    AddEmitter(go, Emitter{"Glow", "FX/Glow", glow, false, 0, 6, 0.5f, 0.6f, size, size * 1.4f, 0.15f});
    AddEmitter(go, Emitter{"Sparks", "FX/Spark", sparks, false, 0, count, 0.6f, 2.5f, 0.25f, 0.05f, 0.2f});
    World::Destroy(go, 1.2f);
    return go;
}

// A null atlas still yields a sprite with its size, order and colour set but no frame, so callers
// may use the returned pointer either way.
Sprite* AddSprite(GameObject* go, SpriteAtlasPtr atlas, const char* frame, float size, int order,
                  Color color = Color::White()) {
    auto* sprite = go->AddComponent<Sprite>();
    if (atlas) sprite->SetSprite(atlas, frame);
    sprite->scale = Vec3{size, size, 1};
    sprite->sortingOrder = order;
    sprite->color = color;
    return sprite;
}

// Null until the art is ready, which AddSprite accepts; Fx does the same for the effects atlas.
SpriteAtlasPtr Icons() {
    return Art::IsReady() ? Art::Icons() : nullptr;
}

SpriteAtlasPtr Fx() {
    return Art::IsReady() ? Art::Fx() : nullptr;
}

GameObject* MakeCandle() {
    GameObject* root = GameObject::Create("Candle");
    GameObject* body = GameObject::Create("Body", &root->transform());
    AddSprite(body, Icons(), "Candle", 0.9f, kOrderCandle);
    GameObject* light = GameObject::Create("Light", &root->transform());
    light->transform().SetLocalPosition(Vec3{0, 0.42f, -0.1f});
    Sprite* glow = AddSprite(light, Fx(), "Glow", 0.7f, kOrderLight, Color{1, 0.75f, 0.3f, 0.9f});
    // The flicker works on the sprite it is handed, so the glow has to be made first.
    auto* flicker = light->AddComponent<CandleLight>();
    flicker->sprite = glow;
    flicker->range = Vec2{0.6f, 1};
    flicker->timePeriodRange = Vec2{0.03f, 0.12f};
    auto* candle = root->AddComponent<Candle>();
    candle->candleOffFX = CandlesTemplates::kCandleOff;
    candle->candleOnFX = CandlesTemplates::kCandleOn;
    return root;
}

GameObject* MakeRing() {
    GameObject* go = GameObject::Create("CandlesRing");
    auto* ring = go->AddComponent<CircleController2>();
    ring->sparkFX = CandlesTemplates::kSpark;
    ring->purgeFX = CandlesTemplates::kPurge;
    ring->autoDestroySound = CandlesTemplates::kPurgeSound;
    // Takes in whatever the header's array holds, so a clip added there reaches the ring without a
    // change here.
    for (const char* clip : CandlesTemplates::kSparkSounds)
        ring->sparksSound.emplace_back(clip);
    return go;
}

GameObject* MakeWisp() {
    GameObject* go = GameObject::Create("Wisp");
    AddSprite(go, Fx(), "Glow", 0.9f, kOrderCreature, Color{0.5f, 0.8f, 1, 0.95f});
    AddEmitter(go, Emitter{"Trail", "FX/Dot", Color{0.6f, 0.85f, 1, 0.8f}, true, 25, 0, 0.5f, 0.2f, 0.25f,
                           0.05f, 0.15f});
    // On the default layer: fired balls meet it, ring balls pass through.
    go->AddComponent<SphereCollider>()->SetRadius(CandlesTemplates::kWispRadius);
    auto* wisp = go->AddComponent<WispAI>();
    wisp->killFX = CandlesTemplates::kWispDie;
    return go;
}

GameObject* MakeBeetle() {
    GameObject* root = GameObject::Create("Beetle");
    // The picture has a child of its own so that its turn and the squashing clips leave the root
    // and the ball holder alone.
    GameObject* body = GameObject::Create("Sprite", &root->transform());
    // The beetle's head points along -x: it flies left unless turned.
    body->transform().SetLocalRotation(Quat::AngleAxis(90, Vec3::Forward()));
    AddSprite(body, Icons(), "Beetle", 0.9f, kOrderCreature);
    // The throwing clip finds this child by its name; renaming one without the other would leave
    // the held ball's place unanimated.
    GameObject* holder = GameObject::Create("ballPosition", &root->transform());
    holder->transform().SetLocalPosition(Vec3{-0.25f, -0.3f, -0.1f});

    auto fly = std::make_shared<AnimationClip>("Beetle Fly", 0.2f, WrapMode::Loop);
    // The empty path means the animated object itself. Clips change the transform's scale, while
    // the size 0.9 sits in the sprite's own scale and is not overwritten. The first and last keys
    // are equal, so the loop has no jump.
    fly->LocalScale("", {{0, {1, 1, 1}}, {0.1f, {1.06f, 0.94f, 1}}, {0.2f, {1, 1, 1}}});
    auto attack = std::make_shared<AnimationClip>("Beetle Attack", 0.5f, WrapMode::Once);
    // The body is turned a quarter, so its local x lies across the flight line: 1.2 by 0.85 makes
    // the beetle broader and shorter from head to tail.
    attack->LocalScale("", {{0, {1, 1, 1}}, {0.2f, {1.2f, 0.85f, 1}}, {0.5f, {1, 1, 1}}});
    auto* sprites = body->AddComponent<Animation>();
    sprites->AddClip(fly);
    sprites->AddClip(attack);
    sprites->defaultClip = "Beetle Fly";

    auto throwing = std::make_shared<AnimationClip>("Attack", 0.6f, WrapMode::Once);
    // The first key equals the holder's resting place set above; change both together, or the ball
    // jumps when the attack starts.
    throwing->LocalPosition("ballPosition", {{0, {-0.25f, -0.3f, -0.1f}}, {0.25f, {-0.45f, -0.2f, -0.1f}}});
    // The throw comes just as the holder reaches its last key at 0.25, and the end event at 0.6
    // matches the clip's length. Move these times together with the keys and the length.
    throwing->AddEvent(0.25f, "ThrowBall");
    throwing->AddEvent(0.6f, "OnEndAttack");
    auto* attackAnim = root->AddComponent<Animation>();
    attackAnim->AddClip(throwing);
    // Without this the throw, events included, could start as soon as the beetle appears.
    attackAnim->playAutomatically = false;

    auto* brain = root->AddComponent<BeetleBrain>();
    brain->ballPosition = holder;
    brain->spriteAnimation = sprites;
    brain->attackAnimation = attackAnim;
    brain->fireDistance = 4;
    brain->radius = 0.6f;
    brain->speedFactorAfterFire = 0.5f;
    brain->afterFireTime = 1;
    brain->dieFX = CandlesTemplates::kBeetleDie;
    return root;
}

} // namespace

// The ring's name alone stands for the whole set, so it must not be registered anywhere else, or
// the rest would be skipped.
void CandlesTemplates::Register() {
    // Once while its templates are registered.
    if (Resources::HasTemplate(kRing)) return;

    Resources::RegisterTemplate(kRing, MakeRing);
    Resources::RegisterTemplate(kCandle, MakeCandle);
    Resources::RegisterTemplate(kCandleOff, [] {
        return Burst("CandleOff", Color{0.6f, 0.6f, 0.65f, 0.7f}, Color{0.8f, 0.8f, 0.8f}, 0.6f, 10);
    });
    Resources::RegisterTemplate(kCandleOn, [] {
        return Burst("CandleOn", Color{1, 0.7f, 0.3f, 0.9f}, Color{1, 0.9f, 0.5f}, 0.9f, 16);
    });
    // Unlike the bursts, the ray gets no timed Destroy: it stays until other code removes it.
    Resources::RegisterTemplate(kOffRay, [] {
        GameObject* go = GameObject::Create("OffRay");
        AddEmitter(go, Emitter{"Core", "FX/Glow", Color{0.55f, 0.8f, 1, 0.95f}, true, 60, 0, 0.3f, 0.1f, 0.8f,
                               0.2f, 0.05f});
        AddEmitter(go, Emitter{"Trail", "FX/Spark", Color{0.8f, 0.9f, 1}, true, 40, 0, 0.5f, 0.5f, 0.2f,
                               0.05f, 0.1f});
        return go;
    });
    Resources::RegisterTemplate(kSpark, [] {
        GameObject* go = GameObject::Create("Spark");
        AddEmitter(go, Emitter{"Sparks", "FX/Spark", Color{1, 0.6f, 0.2f}, false, 0, 12, 0.4f, 3, 0.2f, 0.04f,
                               0.05f});
        // The spark does not go through Burst, having no glow, so it sets its own, shorter removal
        // time.
        World::Destroy(go, 0.8f);
        return go;
    });
    Resources::RegisterTemplate(kPurge, [] {
        return Burst("Purge", Color{1, 0.95f, 0.8f, 0.95f}, Color{1, 0.5f, 0.2f}, 1.1f, 20);
    });
    Resources::RegisterTemplate(kWisp, MakeWisp);
    Resources::RegisterTemplate(kWispDie, [] {
        return Burst("WispDie", Color{0.5f, 0.8f, 1, 0.9f}, Color{0.8f, 0.95f, 1}, 1, 24);
    });
    Resources::RegisterTemplate(kDecoration, [] {
        GameObject* go = GameObject::Create("Decoration");
        AddSprite(go, Icons(), "Marker", 1.6f, kOrderDecoration, Color{1, 0.85f, 0.5f, 0.5f});
        go->AddComponent<RotatorAlpha>();
        return go;
    });
    Resources::RegisterTemplate(kBeetle, MakeBeetle);
    Resources::RegisterTemplate(kBeetleDie, [] {
        return Burst("BeetleDie", Color{0.4f, 0.8f, 0.3f, 0.9f}, Color{0.9f, 1, 0.6f}, 0.9f, 20);
    });
}

} // namespace bd
