/*
 * Builds the plane level out of two kinds of things: templates, which are factories stored under
 * string names and run when an object is wanted, and scene objects created at once. MakeObjects
 * first has RegisterTemplates store the fixed effects and the shot, then builds the plane, the
 * crow spawner with one template per crow in the section, the border, the ball bands and the sky.
 * Components refer to effects by template name, so those names must be registered before anything
 * spawns them. Pictures are fetched when an object is created; until the art is ready objects are
 * still built, without their pictures.
 */
#include "content/levels/PlaneScene.h"

#include "content/art/Art.h"
#include "content/art/PlaneArt.h"
#include "content/levels/SpecialLevelSection.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "level/FoneLayer.h"
#include "level/ScrollingUVs.h"
#include "level/special/BorderKiller.h"
#include "level/special/FireBall.h"
#include "level/special/SamoletCtrl.h"
#include "level/special/SamoletGun.h"
#include "level/special/SamoletLevel.h"
#include "level/special/VoronCollision.h"
#include "level/special/VoronCtrl.h"
#include "level/special/VoronSpawner.h"
#include "road/BallKillTrigger.h"

#include <memory>
#include <string>

namespace bd {

namespace {

constexpr int kOrderObjects = 2;
// Far above kOrderObjects, so bursts draw over the plane and the crows.
constexpr int kOrderFx = 25;
constexpr const char* kShotBurst = "Plane/ShotBurst";
constexpr const char* kBigShotBurst = "Plane/BigShotBurst";
constexpr const char* kCrowHit = "Plane/CrowHit";
constexpr const char* kCrowDie = "Plane/CrowDie";
constexpr const char* kPlaneHit = "Plane/PlaneHit";
// Shared by the fall clip's length, its last keys and its closing event, which have to stay equal.
constexpr float kFallTime = 2.5f;

// Adds the component even when `atlas` is null, so callers get a valid pointer and a sprite
// without a picture. The size goes to the sprite's own scale and not to the transform, which
// leaves colliders and children on the same object unscaled.
Sprite* AddSprite(GameObject* go, SpriteAtlasPtr atlas, const char* frame, float size, Color tint) {
    auto* sprite = go->AddComponent<Sprite>();
    if (atlas) sprite->SetSprite(atlas, frame);
    sprite->scale = Vec3{size, size, 1};
    sprite->sortingOrder = kOrderObjects;
    sprite->color = tint;
    return sprite;
}

// Sets up a one-shot burst: the continuous rate is zero and looping is off, so the particles come
// from `burstCount` alone. The colour over lifetime runs from opaque to transparent white, which
// leaves the hue to `startColor` and adds just the fade.
void AddBurst(GameObject* root, Color color, int count, float speed, float size) {
    auto* ps = root->AddComponent<ParticleSystem>();
    ps->texture = Art::IsReady() ? Art::Texture("FX/Spark") : nullptr;
    ps->loop = false;
    ps->duration = 0.6f;
    ps->rateOverTime = 0;
    ps->burstCount = count;
    // Leaves headroom above the burst: 40 particles give a cap of 48.
    ps->maxParticles = count + 8;
    ps->startLifetime = 0.6f;
    ps->startSpeed = speed;
    ps->startSize = size;
    ps->endSizeFactor = 0.2f;
    ps->startColor = color;
    ps->shapeRadius = 0.15f;
    ps->useColorOverLifetime = true;
    ps->colorOverLifetimeStart = Color::White();
    ps->colorOverLifetimeEnd = Color{1, 1, 1, 0};
    ps->sortingOrder = kOrderFx;
    ps->destroyAfterDuration = true;
    // A new material for this system, so setting its blend mode on the next line changes no other
    // renderer.
    ps->sharedMaterial = std::make_shared<Material>("Particles/Additive");
    ps->sharedMaterial->blend = BlendMode::Additive;
}

// The factory runs after this function has returned, hence the capture by value. `name` is
// captured as a bare pointer and must outlive the registration; the callers here pass string
// constants.
void RegisterBurst(const char* name, Color color, int count, float speed, float size) {
    Resources::RegisterTemplate(name, [=] {
        GameObject* go = GameObject::Create(name);
        AddBurst(go, color, count, speed, size);
        // Outlasts the burst: 0.6 of duration plus 0.6 of particle lifetime is 1.2, so the last
        // sparks can fade before the object goes.
        World::Destroy(go, 1.5f);
        return go;
    });
}

// Splits a crow over three objects so that its motions don't disturb one another. The root carries
// the controller and the rigidbody, "Body" carries the picture and is bobbed, squashed and spun by
// clips, and "HitBox" is a sibling of "Body", so the trigger sphere keeps its shape and place
// while the picture moves.
void RegisterCrow(const std::string& name, const SpecialLevelSection::Plane::Crow& c) {
    // Copies the crow's settings, so the template doesn't depend on the section staying alive.
    Resources::RegisterTemplate(name, [c] {
        GameObject* root = GameObject::Create("Voron");
        GameObject* body = GameObject::Create("Body", &root->transform());
        AddSprite(body, Art::IsReady() ? PlaneArt::Atlas() : nullptr, "Crow", c.size, Color::White());
        auto* flap = body->AddComponent<Animation>();
        flap->playAutomatically = false;
        auto flyAnim = std::make_shared<AnimationClip>("VoronFlyAnim", 0.4f, WrapMode::Loop);
        // An empty path animates the object that holds the Animation, here "Body". The first and
        // last keys match, so the loop has no jump.
        flyAnim->LocalScale("", {{0, Vec3{1, 1, 1}}, {0.2f, Vec3{1.1f, 0.8f, 1}}, {0.4f, Vec3{1, 1, 1}}});
        flap->AddClip(flyAnim);
        auto dieAnim = std::make_shared<AnimationClip>("VoronDieAnim", 0.6f, WrapMode::Loop);
        // The key at 180 degrees makes this a full turn; with just 0 and 360 both ends would be
        // the same orientation. That sameness is also what lets the spin loop smoothly.
        dieAnim->LocalEulerAngles("", {{0, Vec3{0, 0, 0}}, {0.3f, Vec3{0, 0, 180}}, {0.6f, Vec3{0, 0, 360}}});
        flap->AddClip(dieAnim);
        auto* bob = root->AddComponent<Animation>();
        bob->playAutomatically = false;
        auto fly = std::make_shared<AnimationClip>("VoronFly", 1.2f, WrapMode::Loop);
        // Played from the root but aimed at the child by its path, so the bob is added to the
        // picture while the root's position stays free for the flight. Renaming "Body" would break
        // this link.
        fly->LocalPosition("Body", {{0, Vec3{0, 0, 0}}, {0.6f, Vec3{0, 0.25f, 0}}, {1.2f, Vec3{0, 0, 0}}});
        bob->AddClip(fly);
        GameObject* hit = GameObject::Create("HitBox", &root->transform());
        auto* shape = hit->AddComponent<SphereCollider>();
        // The sprite's scale doesn't reach this object, so the crow's size is multiplied in here:
        // size 2 gives a radius of 0.9.
        shape->SetRadius(0.45f * c.size);
        shape->SetTrigger(true);
        hit->AddComponent<VoronCollision>();
        // A body moved by its own code, so that its contacts are reported.
        root->AddComponent<Rigidbody>()->useGravity = false;
        auto* crow = root->AddComponent<VoronCtrl>();
        crow->life = c.life;
        crow->killReward.coins = c.coins;
        crow->fallSpeed = c.fallSpeed;
        crow->collideDamage = c.collideDamage;
        crow->hitParticles = kCrowHit;
        crow->dieParticles = kCrowDie;
        crow->throwSpread = 0.3f;
        return root;
    });
}

// Builds the plane straight into the scene, not as a template. The gun and the sounds come before
// the controller because it takes pointers to them, and the fall clip's handlers come last because
// they need the controller.
GameObject* MakePlane(const SpecialLevelSection::Plane& p) {
    GameObject* go = GameObject::Create("Samolet");
    go->transform().SetPosition(p.position);
    GameObject* body = GameObject::Create("Body", &go->transform());
    AddSprite(body, Art::IsReady() ? PlaneArt::Atlas() : nullptr, "Plane", 1, Color::White());
    auto* shape = go->AddComponent<BoxCollider>();
    shape->SetSize(Vec3{1.1f, 0.7f, 2});
    shape->SetTrigger(true);
    go->AddComponent<Rigidbody>()->useGravity = false;
    auto* engine = go->AddComponent<AudioSource>();
    engine->loop = true;
    engine->volume = 0.6f;
    auto* fall = go->AddComponent<Animation>();
    fall->playAutomatically = false;
    auto clip = std::make_shared<AnimationClip>("SamoletFall", kFallTime);
    clip->LocalPosition("", {{0, Vec3{0, 0, 0}}, {kFallTime, Vec3{2.5f, -9, 0}}});
    clip->LocalEulerAngles("", {{0, Vec3{0, 0, 0}}, {kFallTime, Vec3{0, 0, -70}}});
    // These names must match the OnEvent handlers bound at the end of the function. The second
    // event sits on the clip's last keys, at 2.5, so OnDieEnd is called once the drop has run its
    // course.
    clip->AddEvent(0.05f, "OnFlightDown");
    clip->AddEvent(kFallTime, "OnDieEnd");
    fall->AddClip(clip);

    GameObject* muzzle = GameObject::Create("FirePoint", &go->transform());
    // The collider reaches 0.55 to the right of the centre, so shots start 0.25 in front of it.
    muzzle->transform().SetLocalPosition(Vec3{0.8f, 0, 0});
    GameObject* charge = GameObject::Create("ChargeSound", &go->transform());
    auto* chargeSound = charge->AddComponent<AudioSource>();
    chargeSound->loop = true;
    // Silent at first: the loop is started at the end of this function, and the gun receives the
    // source along with its volume settings.
    chargeSound->volume = 0;

    auto* gun = go->AddComponent<SamoletGun>();
    gun->firePoint = &muzzle->transform();
    gun->fireParticleFX = PlaneScene::kMuzzleFlash;
    gun->fireBallVisual = PlaneScene::kFireBall;
    gun->chargeSound = chargeSound;
    gun->chargeSpeed = p.chargeSpeed;
    gun->chargeSoundFromK1 = p.chargeSoundFromK1;
    gun->chargeSoundStartVolume = p.chargeSoundStartVolume;
    gun->progressFone = Art::IsReady() ? PlaneArt::ChargeFrame() : nullptr;
    gun->progressFill = Art::IsReady() ? PlaneArt::ChargeFill() : nullptr;
    gun->progressPosition = Vec2{20, 110};

    auto* plane = go->AddComponent<SamoletCtrl>();
    plane->moveSpeed = p.moveSpeed;
    plane->moveRangeUp = p.moveRangeUp;
    plane->moveRangeDown = p.moveRangeDown;
    plane->life = p.life;
    plane->collideDamage = p.collideDamage;
    plane->hitParticles = kPlaneHit;
    plane->engineSound = engine;
    plane->enginePitchRange = Vec2{0.85f, 1.2f};
    plane->gun = gun;
    // The handlers keep a raw pointer to the controller. It sits on the same object as the
    // Animation that calls them, so the two share one lifetime.
    fall->OnEvent("OnFlightDown", [plane](const AnimationEvent&) { plane->OnFlightDown(); });
    fall->OnEvent("OnDieEnd", [plane](const AnimationEvent&) { plane->OnDieEnd(); });
    chargeSound->Play();
    return go;
}

// The sky behind the plane: a scrolling sky band over the horizon, far hills and clouds drifting left,
// each kind chained so its pieces come back one after another.
constexpr float kHorizon = 2.2f;
// The negative orders stack the sky, the hills and the clouds from back to front, all behind the
// objects at kOrderObjects.
constexpr int kOrderSky = -4;
constexpr int kOrderHills = -3;
constexpr int kOrderClouds = -2;

// The sky is a single quad, 20 units wide, from the horizon up to y = 6. Its u runs from 0 to 2,
// so the picture is laid twice across, 10 units a time, and needs a repeating texture to scroll
// without a gap. v is 1 at the bottom edge and 0 at the top.
void MakeSky() {
    GameObject* sky = GameObject::Create("Sky");
    auto band = std::make_shared<Mesh>();
    band->name = "Sky";
    band->vertices = {{-10, kHorizon, 1}, {10, kHorizon, 1}, {10, 6, 1}, {-10, 6, 1}};
    band->uv = {{0, 1}, {2, 1}, {2, 0}, {0, 0}};
    band->triangles = {0, 1, 2, 0, 2, 3};
    sky->AddComponent<MeshFilter>()->sharedMesh = band;
    auto* renderer = sky->AddComponent<MeshRenderer>();
    renderer->sharedMaterial = std::make_shared<Material>("Unlit/Texture");
    if (Art::IsReady()) renderer->sharedMaterial->SetMainTexture(Art::Texture("Sky/Sky"));
    renderer->sortingOrder = kOrderSky;
    sky->AddComponent<ScrollingUVs>()->uvAnimationRate = Vec2{0.01f, 0};

    // One row describes a group of like pieces. `minY` and `maxY` bound the height, and `gap` is
    // handed on as the piece's `xVairance`.
    struct Kind {
        const char* frame;
        int count;
        float scale, speed, speedVariance, sizeVariance, minY, maxY, gap;
        int order;
        Color tint;
    };
    // Hills stand on the horizon (their picture is 0.96 units high at scale 1).
    const Kind kinds[] = {{"Hill", 4, 1.6f, 0.25f, 0, 0.1f, kHorizon + 0.72f, kHorizon + 0.8f, 0.5f,
                           kOrderHills, Color{0.8f, 0.9f, 1, 1}},
                          {"Cloud", 4, 0.9f, 0.5f, 0.3f, 0.25f, kHorizon + 0.9f, kHorizon + 1.6f, 3,
                           kOrderClouds, Color{1, 1, 1, 0.85f}}};
    SpriteAtlasPtr scenery = Art::IsReady() ? Art::Scenery() : nullptr;
    for (const Kind& k : kinds) {
        // Collected first and linked afterwards, because the first piece points to the last, which
        // doesn't exist until the inner loop ends. With four pieces, index 0 takes (0 + 4 - 1) % 4
        // = 3 and index 1 takes 0.
        std::vector<FoneLayer*> pieces;
        for (int i = 0; i < k.count; ++i) {
            GameObject* go = GameObject::Create(std::string(k.frame) + std::to_string(i));
            // The four pieces start at x = -8, -1.5, 5 and 11.5, midway in their height range:
            // clouds range from 3.1 to 3.8 and so start at 3.45.
            go->transform().SetLocalScale(Vec3{k.scale, k.scale, 1});
            // Spread over the view at the start; those beyond it wait on the right.
            go->transform().SetPosition(Vec3{-8 + 6.5f * i, (k.minY + k.maxY) / 2, 0.5f});
            auto* sprite = go->AddComponent<Sprite>();
            if (scenery) sprite->SetSprite(scenery, k.frame);
            sprite->sortingOrder = k.order;
            sprite->color = k.tint;
            auto* piece = go->AddComponent<FoneLayer>();
            piece->speed = k.speed;
            piece->speedVariance = k.speedVariance;
            piece->sizeVariance = k.sizeVariance;
            piece->minY = k.minY;
            piece->maxY = k.maxY;
            piece->xVairance = k.gap;
            pieces.push_back(piece);
        }
        // Each piece comes back behind the one before it (the first behind the last).
        for (size_t i = 0; i < pieces.size(); ++i)
            pieces[i]->nextFoneObject = pieces[(i + pieces.size() - 1) % pieces.size()];
    }
}

// Frames the field with four trigger boxes. Their inner faces lie at x = -7.5 and 9 and at y = 6
// and -6; the upper and lower boxes are 22 wide, so they reach past the side ones and leave no
// open corners. A depth of 6 covers z from -3 to 3.
void MakeBands() {
    struct Band {
        const char* name;
        Vec3 centre;
        Vec3 size;
        bool catches;
    };
    // Coins streaming left are paid on entering the left band; the others remove leaving balls.
    for (const Band& b :
         {Band{"PayLeft", {-8, 0, 0}, {1, 12, 6}, true}, Band{"KillRight", {9.5f, 0, 0}, {1, 12, 6}, false},
          Band{"KillAbove", {0, 6.5f, 0}, {22, 1, 6}, false},
          Band{"KillBelow", {0, -6.5f, 0}, {22, 1, 6}, false}}) {
        GameObject* go = GameObject::Create(b.name);
        go->transform().SetPosition(b.centre);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(b.size);
        box->SetTrigger(true);
        go->AddComponent<BallKillTrigger>()->destroyOnEnterAndFX = b.catches;
    }
}

} // namespace

// The first template registered stands for the whole set in the check, so a new fixed template
// belongs below it. If the registry has been emptied, the next call fills it again.
void PlaneScene::RegisterTemplates() {
    // Once while its templates are registered.
    if (Resources::HasTemplate(kShotBurst)) return;
    RegisterBurst(kShotBurst, Color{1, 0.6f, 0.2f, 1}, 18, 2.5f, 0.3f);
    RegisterBurst(kBigShotBurst, Color{1, 0.9f, 0.4f, 1}, 40, 5, 0.5f);
    RegisterBurst(kMuzzleFlash, Color{1, 0.8f, 0.4f, 1}, 8, 1.5f, 0.25f);
    RegisterBurst(kCrowHit, Color{0.8f, 0.8f, 0.9f, 1}, 10, 1.5f, 0.25f);
    RegisterBurst(kCrowDie, Color{0.4f, 0.35f, 0.45f, 1}, 26, 3, 0.35f);
    RegisterBurst(kPlaneHit, Color{1, 0.4f, 0.3f, 1}, 20, 3, 0.3f);
    // Art is asked for inside the factory, so a shot created after the art has loaded gets its
    // picture even if the template was registered earlier.
    Resources::RegisterTemplate(kFireBall, [] {
        GameObject* go = GameObject::Create("FireBall");
        AddSprite(go, Art::IsReady() ? Art::Fx() : nullptr, "Glow", 0.8f, Color{1, 0.55f, 0.15f, 1});
        auto* fb = go->AddComponent<FireBall>();
        fb->dieParticles = kShotBurst;
        fb->bigDieParticles = kBigShotBurst;
        return go;
    });
}

// The section isn't needed yet: its plane settings are applied in MakeObjects. The component
// belongs to `go`, and the returned pointer is just a reference to it.
BaseLevel* PlaneScene::MakeLevel(GameObject& go, const SpecialLevelSection& /*scene*/) {
    auto* level = go.AddComponent<SamoletLevel>();
    level->helpGui = kHelp;
    return level;
}

void PlaneScene::MakeObjects(BaseLevel& base, const SpecialLevelSection& scene) {
    RegisterTemplates();
    // A level of another type, or a section without a plane part, gets no objects, though the
    // fixed templates are registered by then.
    if (!dynamic_cast<SamoletLevel*>(&base) || !scene.plane) return;
    const SpecialLevelSection::Plane& p = *scene.plane;
    MakePlane(p);
    GameObject* spawnerGo = GameObject::Create("VoronSpawner");
    spawnerGo->transform().SetPosition(p.spawnPosition);
    auto* volume = spawnerGo->AddComponent<BoxCollider>();
    volume->SetSize(p.spawnSize);
    volume->SetTrigger(true);
    // Switched off, so the box keeps the spawn area's place and size without taking part in
    // contacts.
    volume->SetEnabled(false);
    auto* spawner = spawnerGo->AddComponent<VoronSpawner>();
    // Kept off while its settings are filled in, and still off when this function returns; waves
    // wait until other code enables it.
    spawner->SetEnabled(false);
    spawner->wavesCount = p.wavesCount;
    spawner->spawnFrequency = p.spawnFrequency;
    spawner->voronBaseSpeed = p.voronBaseSpeed;
    spawner->voronSpeedSpread = p.voronSpeedSpread;
    spawner->testRadius = p.testRadius;
    spawner->toSpawn = p.toSpawn;
    // Crow templates are registered at each build, unlike the fixed ones, because their content
    // comes from the section. The index makes the name, so the first crow is "Plane/Voron0", and
    // the spawner's list keeps the section's order.
    for (size_t i = 0; i < p.crows.size(); ++i) {
        const std::string name = "Plane/Voron" + std::to_string(i);
        RegisterCrow(name, p.crows[i]);
        spawner->voronTemplates.push_back(name);
    }
    GameObject* border = GameObject::Create("BorderKiller");
    // With the size below, the box spans x from -10 to 11 and y from -7 to 7, so the inner faces
    // of the four bands lie within it.
    border->transform().SetPosition(Vec3{0.5f, 0, 0});
    auto* box = border->AddComponent<BoxCollider>();
    box->SetSize(Vec3{21, 14, 6});
    box->SetTrigger(true);
    border->AddComponent<BorderKiller>();
    MakeBands();
    MakeSky();
}

} // namespace bd
