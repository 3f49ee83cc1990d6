#include "content/launchers/LauncherTemplates.h"

#include "content/art/Art.h"
#include "content/duel/DuelContent.h"
#include "duel/ai/AIBonusIcon.h"
#include "duel/ai/AIBonuses.h"
#include "duel/ai/DuelEnemyRocketSlide.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"
#include "engine/resources/Resources.h"
#include "level/RocketAnimCtrl.h"
#include "level/RocketButtonControl.h"
#include "level/RocketCatcher.h"
#include "level/RocketControl.h"
#include "level/RocketFilter.h"
#include "level/RocketManager.h"
#include "level/RocketPointer.h"
#include "level/RocketSwapBallsFX.h"
#include "level/RotateRocket.h"
#include "level/SlideRocket.h"
#include "level/special/CandlesLevelRocket.h"
#include "road/BallKillTrigger.h"
#include "road/Layer.h"

#include <memory>
#include <string>

namespace bd {

namespace {

// The camera size the field is laid out for.
constexpr float kReferenceCameraSize = 5;
// Drawing order on the field: launcher body, its balls above it, the pointer above the chains.
constexpr int kOrderRay = 4;
// Under the balls it holds (and their shadows), over the road.
constexpr int kOrderBody = -2;
constexpr int kOrderPointer = 7;
// The opponent's bonus icons' distances from its launcher.
constexpr float kAIBonusNear = 1.1f;
constexpr float kAIBonusFar = 1.95f;

Sprite* AddSprite(GameObject* go, const SpriteAtlasPtr& atlas, const char* frame, float size, int order,
                  Color color = Color::White()) {
    auto* s = go->AddComponent<Sprite>();
    if (atlas) s->SetSprite(atlas, frame);
    s->scale = Vec3{size, size, 1};
    s->sortingOrder = order;
    s->color = color;
    return s;
}

GameObject* Child(const char* name, GameObject* parent, Vec3 localPosition = {}) {
    GameObject* go = GameObject::Create(name, &parent->transform());
    go->transform().SetLocalPosition(localPosition);
    return go;
}

// The body's clips: a slow breath at rest, a wobble while sliding, a recoil per shot and now and
// then a look around. The two single clips end in the controller's end event.
void AddBodyAnimation(GameObject* body) {
    auto idle = std::make_shared<AnimationClip>("Idle", 2.0f, WrapMode::Loop);
    idle->LocalScale("", {{0, {1, 1, 1}}, {1, {1.03f, 0.97f, 1}}, {2, {1, 1, 1}}});
    auto move = std::make_shared<AnimationClip>("Move", 0.4f, WrapMode::Loop);
    move->LocalEulerAngles("", {{0, {0, 0, 0}}, {0.1f, {0, 0, 2}}, {0.3f, {0, 0, -2}}, {0.4f, {0, 0, 0}}});
    auto fire = std::make_shared<AnimationClip>("Fire", 0.25f, WrapMode::Once);
    fire->LocalPosition("", {{0, {0, 0, 0}}, {0.05f, {0, -0.12f, 0}}, {0.25f, {0, 0, 0}}});
    fire->LocalScale("", {{0, {1, 1, 1}}, {0.05f, {1.06f, 0.92f, 1}}, {0.25f, {1, 1, 1}}});
    fire->AddEvent(0.25f, RocketAnimCtrl::kEndEvent);
    auto idle2 = std::make_shared<AnimationClip>("Idle2", 0.8f, WrapMode::Once);
    idle2->LocalEulerAngles("", {{0, {0, 0, 0}}, {0.2f, {0, 0, 6}}, {0.5f, {0, 0, -6}}, {0.8f, {0, 0, 0}}});
    idle2->AddEvent(0.8f, RocketAnimCtrl::kEndEvent);

    auto* anim = body->AddComponent<Animation>();
    for (const auto& clip : {idle, move, fire, idle2})
        anim->AddClip(clip);
    anim->defaultClip = "Idle";

    auto* ctrl = body->AddComponent<RocketAnimCtrl>();
    ctrl->idleAnimation = idle;
    ctrl->moveAnimation = move;
    ctrl->fireAnimation = fire;
    ctrl->idle2Animation = idle2;
    ctrl->idle2MinPause = 6;
    ctrl->idle2Delta = 6;
}

ParticleSystem* AddSwapFlash(GameObject* parent) {
    GameObject* go = Child("SwapFX", parent, {0, 0.3f, -0.2f});
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->texture = Art::IsReady() ? Art::Texture("FX/Spark") : nullptr;
    ps->loop = false;
    ps->playOnAwake = false;
    ps->duration = 0.4f;
    ps->rateOverTime = 0;
    ps->burstCount = 16;
    ps->maxParticles = 16;
    ps->startLifetime = 0.4f;
    ps->startSpeed = 2.5f;
    ps->startSize = 0.16f;
    ps->endSizeFactor = 0.3f;
    ps->shapeRadius = 0.25f;
    ps->useColorOverLifetime = true;
    ps->colorOverLifetimeStart = Color::White();
    ps->colorOverLifetimeEnd = Color{1, 1, 1, 0};
    return ps;
}

// One of the opponent's bonus icons beside its launcher: the progress sector behind the dim and
// the bright picture, the turns left below and the bonus's value above. The launcher is turned
// upside down, so the icon turns back.
AIBonusIcon* MakeAIBonusIcon(GameObject* launcher, const char* name, Vec3 localPosition) {
    const bool art = Art::IsReady();
    const SpriteAtlasPtr icons = art ? Resources::Load<SpriteAtlas>("Art/BonusIcons") : nullptr;
    GameObject* go = Child(name, launcher, localPosition);
    go->transform().SetLocalRotation(Quat::Euler(0, 0, 180));
    auto* icon = go->AddComponent<AIBonusIcon>();

    Sprite* sector = AddSprite(Child("Progress", go, {0, 0, 0.02f}), art ? Art::Fx() : nullptr,
                               "ProgressSector", 1.25f, kOrderBody + 1, Color{1, 0.85f, 0.35f, 0.9f});
    auto cutoff = std::make_shared<Material>("AlphaCutoff");
    cutoff->SetFloat("_Cutoff", 1);
    sector->sharedMaterial = cutoff;
    icon->circleProgress = sector;
    icon->passiveIcon = AddSprite(Child("Passive", go), icons, "BonusAttack", 0.9f, kOrderPointer + 2,
                                  Color{0.55f, 0.55f, 0.6f, 0.85f});
    Sprite* active = AddSprite(Child("Active", go), icons, "BonusAttack", 0.9f, kOrderPointer + 3);
    active->SetEnabled(false);
    icon->activeIcon = active;

    auto label = [&](const char* child, Vec3 at, float size, Color color) {
        auto* text = Child(child, go, at)->AddComponent<SpriteText>();
        text->size = size;
        text->SetColor(color);
        text->outline = true;
        text->outlineColor = Color{0.05f, 0.05f, 0.1f, 1};
        text->sortingOrder = kOrderPointer + 4;
        return text;
    };
    icon->counter = label("Counter", {0, -0.42f, -0.01f}, 0.26f, Color{1, 1, 1, 1});
    icon->bonusValue = label("Value", {0.3f, 0.3f, -0.01f}, 0.22f, Color{1, 0.9f, 0.4f, 1});
    return icon;
}

// The player's launcher: sliding, or turning in place. `desktop` lets an ordinary mouse click
// count as a tap.
GameObject* MakePlayerRocket(bool desktop, bool turning = false, bool candles = false) {
    const bool art = Art::IsReady();
    GameObject* root = GameObject::Create(turning   ? LauncherTemplates::kPlayerRotateRocket
                                          : candles ? LauncherTemplates::kPlayerRocketCandles
                                          : desktop ? LauncherTemplates::kPlayerRocket
                                                    : LauncherTemplates::kPlayerRocketMobile);
    root->transform().SetPosition(Vec3{0, LauncherTemplates::kLauncherY, 0});
    // The level parameters tell the player's launcher from the opponent's by this tag.
    root->tag = "Player";

    GameObject* body = Child("Body", root);
    AddSprite(body, art ? Art::Launchers() : nullptr, "Player", 1.2f, kOrderBody);
    AddBodyAnimation(body);

    GameObject* active = Child("ActiveBall", root, {0, 0.3f, 0});
    GameObject* second = Child("SecondBall", root, {0, -0.34f, 0});
    second->transform().SetLocalScale(Vec3{0.75f, 0.75f, 1});

    GameObject* catcher = Child("Catcher", root, {0, 0.1f, 0});
    catcher->layer = Layer::INDEX_CATCHER();
    auto* catchVolume = catcher->AddComponent<SphereCollider>();
    catchVolume->SetRadius(0.8f);
    catchVolume->SetTrigger(true);
    catcher->AddComponent<RocketCatcher>();

    GameObject* ray = Child("GlowAimRay", root, {0, 0, 0.1f});
    // The ray picture is 0.25 x 2 units; as 1 x 0.5 the pointer's stretch spans 0.9 of the way.
    Sprite* raySprite =
        AddSprite(ray, art ? Art::Fx() : nullptr, "AimRay", 1, kOrderRay, Color{1, 1, 0.8f, 0.6f});
    raySprite->scale = Vec3{4, 0.25f, 1};

    ParticleSystem* flash = AddSwapFlash(root);

    Rocket* rocket = nullptr;
    if (turning) {
        rocket = root->AddComponent<RotateRocket>();
    } else {
        SlideRocket* slide =
            candles ? root->AddComponent<CandlesLevelRocket>() : root->AddComponent<SlideRocket>();
        slide->sideOffset = 1;
        rocket = slide;
    }
    rocket->activeBallTransform = &active->transform();
    rocket->secondBallTransform = &second->transform();

    auto* touch = root->AddComponent<RocketControl>();
    touch->rocketZone = turning ? LauncherTemplates::kRotateTapZone : LauncherTemplates::kTapZone;
    touch->dragZoneOffset = LauncherTemplates::DragZoneOffset();
    if (desktop) touch->maxTapTimeDelta = 0.25f;

    // Keys slide a launcher; a turning one is aimed and fired with the mouse or a finger.
    if (!turning) {
        auto* keys = root->AddComponent<RocketButtonControl>();
        keys->moveAcceleration = 30;
        keys->moveMaxSpeed = 8;
    }

    auto* pointer = root->AddComponent<RocketPointer>();
    pointer->pointerLocatorPrefab = LauncherTemplates::kPointer;
    pointer->showMarker = true;
    pointer->marker_depth = -0.05f;
    pointer->enemy = 1;
    pointer->GlowAimRay = ray;

    root->AddComponent<RocketFilter>();
    root->AddComponent<RocketSwapBallsFX>()->ps = flash;
    return root;
}

// The duel opponent's launcher above the field, turned to fire down. Its driver aims and fires it;
// no player control is on it.
GameObject* MakeEnemyRocket(bool desktop) {
    const bool art = Art::IsReady();
    GameObject* root =
        GameObject::Create(desktop ? LauncherTemplates::kEnemyRocket : LauncherTemplates::kEnemyRocketMobile);
    root->transform().SetPosition(Vec3{0, LauncherTemplates::kEnemyLauncherY, 0});
    root->transform().SetRotation(Quat::Euler(0, 0, 180));

    GameObject* body = Child("Body", root);
    AddSprite(body, art ? Art::Launchers() : nullptr, "Enemy", 1.2f, kOrderBody);
    AddBodyAnimation(body);

    GameObject* active = Child("ActiveBall", root, {0, 0.3f, 0});
    GameObject* second = Child("SecondBall", root, {0, -0.34f, 0});
    second->transform().SetLocalScale(Vec3{0.75f, 0.75f, 1});

    GameObject* ray = Child("GlowAimRay", root, {0, 0, 0.1f});
    Sprite* raySprite =
        AddSprite(ray, art ? Art::Fx() : nullptr, "AimRay", 1, kOrderRay, Color{1, 0.8f, 0.8f, 0.6f});
    raySprite->scale = Vec3{4, 0.25f, 1};

    ParticleSystem* flash = AddSwapFlash(root);

    auto* slide = root->AddComponent<DuelEnemyRocketSlide>();
    slide->sideOffset = 1;
    slide->player_control = false;
    slide->activeBallTransform = &active->transform();
    slide->secondBallTransform = &second->transform();
    // The opponent's shots fly as fast as the player's, and it slides as fast as keys move the player.
    slide->firedBallSpeed = 20;
    slide->slideSpeed = 8;

    auto* pointer = root->AddComponent<RocketPointer>();
    pointer->pointerLocatorPrefab = LauncherTemplates::kPointer;
    pointer->showMarker = false;
    pointer->marker_depth = -0.05f;
    pointer->enemy = -1;
    pointer->GlowAimRay = ray;

    root->AddComponent<RocketFilter>();
    root->AddComponent<RocketSwapBallsFX>()->ps = flash;
    auto* bonuses = root->AddComponent<AIBonuses>();
    // Both icons on the launcher's left (its local right, as it is turned), away from the opponent's
    // figure at the field's right edge: at the lane's right end they stop short of it, at its left
    // end short of the opponent's portrait.
    bonuses->icon1 = MakeAIBonusIcon(root, "AIBonus1", {kAIBonusNear, 0, -0.1f});
    bonuses->icon2 = MakeAIBonusIcon(root, "AIBonus2", {kAIBonusFar, 0, -0.1f});
    bonuses->activatePS = DuelContent::kHit;
    bonuses->rayPS = DuelContent::kPowerupRay;
    return root;
}

GameObject* MakePointer() {
    const bool art = Art::IsReady();
    const SpriteAtlasPtr fx = art ? Art::Fx() : nullptr;
    GameObject* root = GameObject::Create("Pointer");
    AddSprite(root, fx, "Glow", 1.6f, kOrderPointer, Color{1, 1, 1, 0.55f});
    GameObject* first = Child("PrimaryPart", root, {0, 0, -0.05f});
    first->transform().SetLocalScale(Vec3{0.55f, 0.55f, 1});
    GameObject* second = Child("SecondaryPart", root, {0.3f, -0.3f, -0.05f});
    second->transform().SetLocalScale(Vec3{0.3f, 0.3f, 1});
    GameObject* marker = Child("InsertMarker", root);
    AddSprite(marker, fx, "Dot", 0.9f, kOrderPointer + 1, Color{1, 0.92f, 0.3f, 0.9f});
    return root;
}

// Bands just outside the field. A ball is removed when it leaves a band, so it goes on crossing
// the field freely; a volume over the field itself would also remove a shot the moment it joins a
// chain there (its layer change ends its contact with the volume).
GameObject* MakeKillArea() {
    GameObject* root = GameObject::Create(LauncherTemplates::kBallKillArea);
    const Rect f = LauncherTemplates::kField;
    root->transform().SetPosition(Vec3{f.center().x, f.center().y, 0});
    const float w = f.width * 0.5f + LauncherTemplates::kKillMargin;
    const float h = f.height * 0.5f + LauncherTemplates::kKillMargin;
    const float t = LauncherTemplates::kKillBand;
    const float wide = LauncherTemplates::kKillWidth;
    struct Band {
        const char* name;
        Vec3 centre;
        Vec3 size;
    };
    for (const Band& b : {Band{"Below", {0, -h - t * 0.5f, 0}, {wide, t, 4}},
                          Band{"Above", {0, h + t * 0.5f, 0}, {wide, t, 4}},
                          Band{"Left", {-w - t * 0.5f, 0, 0}, {t, 2 * h, 4}},
                          Band{"Right", {w + t * 0.5f, 0, 0}, {t, 2 * h, 4}}}) {
        GameObject* band = Child(b.name, root, b.centre);
        auto* box = band->AddComponent<BoxCollider>();
        box->SetSize(b.size);
        box->SetTrigger(true);
        band->AddComponent<BallKillTrigger>()->destroyOnEnterAndFX = false;
    }
    return root;
}

} // namespace

float LauncherTemplates::DragZoneOffset() {
    if (const Camera* cam = Camera::main()) return cam->transform().position().y + cam->orthographicSize - 2;
    return kReferenceCameraSize - 2;
}

void LauncherTemplates::Register() {
    // Once while its templates are registered.
    if (Resources::HasTemplate(kPlayerRocket)) return;
    Resources::RegisterTemplate(kPlayerRocket, [] { return MakePlayerRocket(true); });
    Resources::RegisterTemplate(kPlayerRocketMobile, [] { return MakePlayerRocket(false); });
    Resources::RegisterTemplate(kPlayerRotateRocket, [] { return MakePlayerRocket(true, true); });
    Resources::RegisterTemplate(kPlayerRocketCandles, [] { return MakePlayerRocket(true, false, true); });
    Resources::RegisterTemplate(kEnemyRocket, [] { return MakeEnemyRocket(true); });
    Resources::RegisterTemplate(kEnemyRocketMobile, [] { return MakeEnemyRocket(false); });
    Resources::RegisterTemplate(kPointer, MakePointer);
    Resources::RegisterTemplate(kRocketManager, [] {
        GameObject* go = GameObject::Create(kRocketManager);
        go->AddComponent<RocketManager>();
        return go;
    });
    Resources::RegisterTemplate(kBallKillArea, MakeKillArea);
}

} // namespace bd
