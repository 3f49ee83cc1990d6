/*
 * Builds the sea ground, the foam wave and the floating leaf out of game objects, and registers
 * the three builders under their template names. MakeSea puts the still floor and rocks on the
 * layer that the ground's FoneToTexture draws, and hands it the moving water, waves and leaves as
 * objects to keep showing. The sea refers to the foam and the leaf by template name only, so all
 * three are registered together. The builders ask for the art when they run: without it they make
 * the same objects with no pictures.
 */
#include "content/levels/GroundTemplates.h"

#include "content/art/Art.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShaderRoutines.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "level/DefaultAnimationOffset.h"
#include "level/FoneToTexture.h"
#include "level/LeafDistributor.h"
#include "level/PSPauseAnimator.h"
#include "level/SurfaceLeaf.h"
#include "level/WaterCycles.h"
#include "level/WaterZone.h"
#include "level/WavesOnSea.h"
#include "road/Layer.h"

#include <memory>
#include <string>

namespace bd {

namespace {

// Drawing order of the backdrop, under the field's own ground-level pieces.
constexpr int kOrderFloor = -9;
constexpr int kOrderRocks = -8;
// Above the rocks, so the half-transparent refracted floor blends over them and over the plane
// that replaces them.
constexpr int kOrderWaterBottom = -7;
constexpr int kOrderWaterTop = -6;
// Shared by the rings, the foam waves and the leaves, so this number alone does not rank them
// against each other.
constexpr int kOrderFoam = -5;
// Height of the shore line above the ground's centre.
constexpr float kWaterTop = 2.2f;

// Null until the art is ready; AddPicture then leaves its sprite without a frame.
TexturePtr ArtTexture(const char* name) {
    return Art::IsReady() ? Art::Texture(name) : nullptr;
}

// A quad of `size` centred on its object, UVs 0..1.
std::shared_ptr<Mesh> Quad(const char* name, Vec2 size) {
    auto quad = std::make_shared<Mesh>();
    quad->name = name;
    const float hx = size.x / 2, hy = size.y / 2;
    // Counterclockwise from the bottom left. A size of 20 by 7.2 puts the corners at x of -10 and
    // 10, y of -3.6 and 3.6.
    quad->vertices = {{-hx, -hy, 0}, {hx, -hy, 0}, {hx, hy, 0}, {-hx, hy, 0}};
    // v is 1 along the bottom edge and 0 along the top, so it grows downwards while y grows
    // upwards.
    quad->uv = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    quad->triangles = {0, 1, 2, 0, 2, 3};
    return quad;
}

// Each call makes a mesh of its own. The renderer is returned because MakeSea passes one on to the
// cache as its plane.
MeshRenderer* AddQuad(GameObject* go, const char* name, Vec2 size, std::shared_ptr<Material> material,
                      int order) {
    go->AddComponent<MeshFilter>()->sharedMesh = Quad(name, size);
    auto* r = go->AddComponent<MeshRenderer>();
    r->sharedMaterial = std::move(material);
    r->sortingOrder = order;
    return r;
}

// A box volume that only gives the object its size.
void AddVolume(GameObject* go, Vec2 size) {
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(Vec3{size.x, size.y, 1});
    box->SetTrigger(true);
    box->SetEnabled(false);
}

// A sprite showing the whole of `texture` over `size` world units.
Sprite* AddPicture(GameObject* go, const TexturePtr& texture, Vec2 size, int order) {
    auto* sprite = go->AddComponent<Sprite>();
    sprite->sortingOrder = order;
    // The sprite is returned even without a texture, with its order already set, so the caller
    // does not have to check for null.
    if (!texture) return sprite;
    auto atlas = std::make_shared<SpriteAtlas>(texture->name, texture);
    SpriteFrame frame;
    frame.name = "Picture";
    frame.rect = Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    frame.sourceSize = Vec2{frame.rect.width, frame.rect.height};
    // The scale comes from the width alone and the height is corrected below. A 1024 by 1024
    // texture over 20 by 10 units gives 51.2 pixels per unit, so it would stand 20 units high; the
    // y scale of 10 / 20 = 0.5 brings it to 10. The width of `size` must not be zero.
    frame.pixelsPerUnit = frame.rect.width / size.x;
    atlas->AddFrame(frame);
    sprite->SetSprite(atlas, 0);
    sprite->scale = Vec3{1, size.y / (frame.rect.height / frame.pixelsPerUnit), 1};
    return sprite;
}

// Both layers are centred on the "Water" object and cover `size`; placing that object is left to
// the caller.
GameObject* MakeWater(Transform& root, Vec2 size) {
    GameObject* water = GameObject::Create("Water", &root);
    auto* zone = water->AddComponent<WaterZone>();
    zone->reflection_distortion = 0.02f;
    zone->wave_speed = Vec4{0.4f, 1.2f, 0, 0};
    zone->wave_scale = 3;
    zone->caustic_scale = 5;
    zone->caustic_speed = 0.5f;

    GameObject* bottom = GameObject::Create("WaterBottomLayer", &water->transform());
    auto bottomMaterial = std::make_shared<Material>(ShaderRoutines::kWaterBottom);
    bottomMaterial->SetMainTexture(ArtTexture("Water/SeaFloor"));
    bottomMaterial->SetColor("_CausticColor", Color{0.9f, 1, 1, 0.3f});
    // Half of the refracted floor over the floor itself: a wavering double picture.
    bottomMaterial->SetColor(Color{1, 1, 1, 0.5f});
    AddQuad(bottom, "WaterBottomLayer", size, bottomMaterial, kOrderWaterBottom);
    AddVolume(bottom, size);

    GameObject* top = GameObject::Create("WaterTopLayer", &water->transform());
    auto topMaterial = std::make_shared<Material>(ShaderRoutines::kWaterTop);
    topMaterial->SetTexture("_ReflectionMap", ArtTexture("Water/Reflection"));
    topMaterial->SetColor(Color{0.12f, 0.45f, 0.65f, 0.55f});
    topMaterial->SetMainTexture(ArtTexture("Water/Waves"));
    topMaterial->SetColor("_WaveColor", Color{1, 1, 1, 0.3f});
    AddQuad(top, "WaterTopLayer", size, topMaterial, kOrderWaterTop);
    AddVolume(top, size);

    // Rings spreading on the surface.
    GameObject* circles = GameObject::Create("WaterCircles", &water->transform());
    auto* ps = circles->AddComponent<ParticleSystem>();
    ps->texture = ArtTexture("FX/Dot");
    ps->startLifetime = WaterCirclesDefaults::lifespan;
    ps->startSize = WaterCirclesDefaults::size_grow;
    // At 2 rings a second, the cap of 12 holds rings back only if one lives longer than 6 seconds.
    ps->maxParticles = 12;
    ps->rateOverTime = 2;
    ps->startSpeed = 0.05f;
    ps->shapeRadius = size.y / 2;
    // A ring grows to four times its first size while its alpha falls from 0.35 to 0, so it is
    // already invisible when it is removed.
    ps->endSizeFactor = 4;
    ps->useColorOverLifetime = true;
    ps->colorOverLifetimeStart = Color{1, 1, 1, 0.35f};
    ps->colorOverLifetimeEnd = Color{1, 1, 1, 0};
    ps->sortingOrder = kOrderFoam;
    circles->AddComponent<WaterCycles>();
    // The rings keep spreading while the game is paused.
    circles->AddComponent<PSPauseAnimator>();
    return water;
}

GameObject* MakeSea() {
    const Vec2 size{GroundTemplates::kWidth, GroundTemplates::kHeight};
    GameObject* root = GameObject::Create("Sea");
    // Objects take the layer's index and the cache its mask. Both must name the same layer, or the
    // floor and the rocks would be missing from the cached picture.
    const int layer = Layer::INDEX_RENDER_TO_FONE();
    auto* cache = root->AddComponent<FoneToTexture>();
    cache->layerToFone = Layer::MASK_RENDER_TO_FONE();

    // Static layers: the sea floor and its rocks, drawn into the cache.
    GameObject* floor = GameObject::Create("GroundPlane", &root->transform());
    floor->layer = layer;
    cache->foneSprite = AddPicture(floor, ArtTexture("Water/SeaFloor"), size, kOrderFloor);
    AddVolume(floor, size);
    // Offsets from the ground's centre. Each rock lies below the shore line at 2.2, the highest at
    // 0.9, so the water covers them all.
    const struct {
        Vec2 at;
        float scale;
    } rocks[] = {{{-7.5f, -3.6f}, 1.2f}, {{-2.2f, -4.1f}, 0.8f}, {{3.8f, -3.2f}, 1.0f},
                 {{8.2f, -4.0f}, 1.4f},  {{-5.0f, 0.6f}, 0.7f},  {{6.4f, 0.9f}, 0.9f}};
    SpriteAtlasPtr scenery = Art::IsReady() ? Art::Scenery() : nullptr;
    for (size_t i = 0; i < std::size(rocks); ++i) {
        GameObject* rock = GameObject::Create("Rock" + std::to_string(i), &root->transform());
        rock->layer = layer;
        rock->transform().SetLocalPosition(Vec3{rocks[i].at.x, rocks[i].at.y, 0});
        auto* sprite = rock->AddComponent<Sprite>();
        // Without the art a rock keeps its place, scale and order but shows nothing.
        if (scenery) sprite->SetSprite(scenery, "Rock");
        sprite->scale = Vec3{rocks[i].scale, rocks[i].scale, 1};
        sprite->sortingOrder = kOrderRocks;
    }

    // The plane that shows the cache, off until the picture is taken.
    GameObject* plane = GameObject::Create("FoneCachePlane", &root->transform());
    auto planeMaterial = std::make_shared<Material>("Unlit/Texture");
    // One unit square, so the plane's scale equals its size in units. It takes the floor's order
    // because it stands in for the floor, under the water.
    cache->cachePlane = AddQuad(plane, "FoneCachePlane", Vec2{1, 1}, planeMaterial, kOrderFloor);
    plane->SetActive(false);

    // What moves stays out of the cache.
    // The water covers the floor up to the shore.
    GameObject* water = MakeWater(root->transform(), Vec2{size.x, kWaterTop + size.y / 2});
    // The ground reaches from -5 to 5 and the water from -5 to 2.2: its height is 2.2 + 5 = 7.2
    // and its centre (2.2 - 5) / 2 = -1.4.
    water->transform().SetLocalPosition(Vec3{0, (kWaterTop - size.y / 2) / 2, 0});
    GameObject* waves = GameObject::Create("WavesOnSea", &root->transform());
    auto* scatter = waves->AddComponent<WavesOnSea>();
    scatter->Waves = {GroundTemplates::kFoam};
    const Vec2 wavePoints[] = {{-8, 1.5f},    {-3.5f, -1}, {1.5f, 1.7f},
                               {5.5f, -2.2f}, {-6, -2.8f}, {8.5f, 0.6f}};
    for (size_t i = 0; i < std::size(wavePoints); ++i) {
        // A bare child that only marks a position; every point lies below the shore line, the
        // highest at 1.7.
        GameObject* point = GameObject::Create("Wave" + std::to_string(i), &waves->transform());
        point->transform().SetLocalPosition(Vec3{wavePoints[i].x, wavePoints[i].y, 0});
    }
    // Leaves floating on the water, scattered by the shots and the crows that pass through them.
    GameObject* leaves = GameObject::Create("Leaves", &root->transform());
    leaves->transform().SetLocalPosition(Vec3{0, -1.8f, -0.1f});
    // Centred at y -1.8, the area runs from -4.55 to 0.95 and from -9 to 9 across, inside the
    // water on every side.
    AddVolume(leaves, Vec2{18, 5.5f});
    auto* distributor = leaves->AddComponent<LeafDistributor>();
    distributor->countForDistribute = 14;
    distributor->leafTemplates = {GroundTemplates::kLeaf};
    // The floor and the rocks are left out, since the cached picture stands for them. Another
    // moving child of this ground belongs in this list too.
    cache->dontHideObjects = {water, waves, leaves};
    return root;
}

GameObject* MakeFoam() {
    GameObject* go = GameObject::Create("Foam");
    auto* sprite = go->AddComponent<Sprite>();
    if (Art::IsReady()) sprite->SetSprite(Art::Fx(), "Glow");
    // Flattens the round glow into a streak. The swell animates the object's own scale instead, so
    // this shape is kept.
    sprite->scale = Vec3{2.4f, 0.5f, 1};
    sprite->color = Color{1, 1, 1, 0.35f};
    sprite->sortingOrder = kOrderFoam;
    // A slow swell, each wave at its own phase and pace.
    auto* swell = go->AddComponent<Animation>();
    auto clip = std::make_shared<AnimationClip>("FoamSwell", 3.0f, WrapMode::Loop);
    // The first and last keys are equal and the last falls on the clip's 3 second length, so the
    // loop has no jump.
    clip->LocalScale("", {{0, Vec3{1, 1, 1}}, {1.5f, Vec3{1.2f, 0.8f, 1}}, {3, Vec3{1, 1, 1}}});
    swell->AddClip(clip);
    auto* offset = go->AddComponent<DefaultAnimationOffset>();
    offset->offsetK1 = -1;
    offset->speedSpread = Vec2{0.7f, 1.3f};
    return go;
}

// The leaf is a trigger, so what passes through it is not deflected. Without gravity it stays
// where it floats, the frozen z keeps it in the water's plane, and the drag brings it to rest
// again after a push.
GameObject* MakeLeaf() {
    GameObject* go = GameObject::Create("Leaf");
    auto* sprite = go->AddComponent<Sprite>();
    if (Art::IsReady()) sprite->SetSprite(Art::Scenery(), "Leaf");
    sprite->sortingOrder = kOrderFoam;
    auto* shape = go->AddComponent<SphereCollider>();
    shape->SetRadius(0.25f);
    shape->SetTrigger(true);
    auto* body = go->AddComponent<Rigidbody>();
    body->useGravity = false;
    body->freezePositionZ = true;
    body->drag = 1.5f;
    body->angularDrag = 1.5f;
    // At rest until something passes.
    body->Sleep();
    go->AddComponent<SurfaceLeaf>();
    return go;
}

} // namespace

void GroundTemplates::Register() {
    // Once while its templates are registered.
    if (Resources::HasTemplate(kSea)) return;
    // The sea's name, checked above, stands for all three, so a new template has to be registered
    // in this same block.
    Resources::RegisterTemplate(kSea, MakeSea);
    Resources::RegisterTemplate(kFoam, MakeFoam);
    Resources::RegisterTemplate(kLeaf, MakeLeaf);
}

} // namespace bd
