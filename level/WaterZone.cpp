/*
 * Drives the two water materials. CalculateMapping works out which part of the ground's texture
 * lies under the water and stores it in uv_scale and uv_offset; Awake and Start both run it.
 * Update then looks the layers up again each frame and turns the stored mapping, the elapsed time
 * and the settings into matrices. A layer or material that is absent is skipped, so either half of
 * the water works alone.
 */
#include "level/WaterZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "level/CausticSequencer.h"

#include <cmath>

namespace bd {

namespace {

constexpr const char* kBottom = "WaterBottomLayer";
constexpr const char* kTop = "WaterTopLayer";
constexpr const char* kGround = "GroundPlane";

Material* LayerMaterial(GameObject* layer) {
    Renderer* r = layer ? layer->GetComponent<Renderer>() : nullptr;
    return r && r->sharedMaterial ? r->sharedMaterial.get() : nullptr;
}

} // namespace

// Halves the box's extent, so callers that need the full size double the result. A ground without
// a box gives zero, which Mapping answers with the identity.
Vec2 WaterZone::GetObjectSize(const GameObject* object) {
    const BoxCollider* box = object ? object->GetComponent<BoxCollider>() : nullptr;
    if (!box) return {};
    const Aabb b = box->bounds();
    return {(b.max.x - b.min.x) / 2, (b.max.y - b.min.y) / 2};
}

// The scale is the water's share of the ground, and the offset is where the water's lower left
// corner falls on it, as a fraction. A 10 by 10 ground at the origin and 4 by 2 water at (2, 1)
// give scale (0.4, 0.2) and offset (0.5, 0.5). A zero ground size would divide by zero, hence the
// early return.
std::pair<Vec2, Vec2> WaterZone::Mapping(Vec2 g, Vec2 G, Vec2 z0, Vec2 W) {
    if (G.x == 0 || G.y == 0) return {{1, 1}, {0, 0}};
    Vec2 scale{W.x / G.x, W.y / G.y};
    Vec2 offset;
    offset.x = ((z0.x - W.x / 2) - (g.x - G.x / 2)) / G.x;
    offset.y = 1 - scale.y - ((g.y + G.y / 2) - (z0.y + W.y / 2)) / G.y;
    return {scale, offset};
}

Mat4 WaterZone::TextureMatrix(Vec2 offset, Vec2 scale) {
    return Mat4::TRS(Vec3{offset.x, offset.y, 0}, Quat::Identity(), Vec3{scale.x, scale.y, 1});
}

Mat4 WaterZone::WaveMatrix(Vec3 offset, Vec2 speed, float scale, double seconds) {
    const double t = seconds / 20;
    // Whole units are dropped, which a repeating texture does not show, and the float cast keeps
    // its precision however long the level runs. With speed 4, 3 seconds give 0.6, stored as -0.4;
    // a full cycle takes 5 seconds.
    const double rx = std::remainder(t * speed.x, 1.0), ry = std::remainder(t * speed.y, 1.0);
    return Mat4::TRS(Vec3{offset.x + static_cast<float>(rx), offset.y + static_cast<float>(ry), offset.z},
                     Quat::Identity(), Vec3{scale, scale, 1});
}

std::pair<GameObject*, GameObject*> WaterZone::GetWaterLayers() const {
    GameObject* bottom = nullptr;
    GameObject* top = nullptr;
    for (Transform* child : transform().children()) {
        GameObject* go = child->gameObject();
        if (go->name == kBottom) bottom = go;
        if (go->name == kTop) top = go;
    }
    return {bottom, top};
}

void WaterZone::CalculateMapping() {
    GameObject* ground = World::Find(kGround);
    GameObject* bottom = GetWaterLayers().first;
    // With either object absent the previous mapping stays, at first the identity.
    if (!ground || !bottom) return;
    const Vec3 g = ground->transform().position(), z0 = transform().position();
    // The size comes from the bottom layer's box, but the position is the zone's own.
    const Vec2 G = GetObjectSize(ground) * 2, W = GetObjectSize(bottom) * 2;
    const auto [scale, offset] = Mapping({g.x, g.y}, G, {z0.x, z0.y}, W);
    uv_scale = scale;
    uv_offset = offset;
}

void WaterZone::EnableWaterCycles(bool enable) {
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        if (enable)
            ps->Play();
        else
            ps->Stop();
    }
}

void WaterZone::Awake() {
    prev_position = transform().position();
    prev_scale = transform().localScale();
    // Waves scroll from this moment, so they start unshifted.
    loadedAt_ = Time::time;
    CalculateMapping();
    EnableWaterCycles(enable_water_cycles);
}

void WaterZone::Start() {
    // Set up before the first Update asks for a caustic frame.
    CausticSequencer::Init();
    // Fields set after creation count: the mapping is taken again once the scene is built.
    CalculateMapping();
}

void WaterZone::Update() {
    const auto [bottomLayer, topLayer] = GetWaterLayers();
    Material* bottom = LayerMaterial(bottomLayer);
    Material* top = LayerMaterial(topLayer);
    const double seconds = static_cast<double>(Time::time) - loadedAt_;
    const Mat4 wave = WaveMatrix({0, 0, 0}, {wave_speed.x, wave_speed.y}, wave_scale, seconds);
    // Small waves scroll four times as fast and start 0.2 higher, so the two patterns do not move
    // together.
    const Mat4 smallWave =
        WaveMatrix({0, 0.2f, 0}, {4 * wave_speed.x, 4 * wave_speed.y}, small_wave_scale, seconds);
    if (bottom) {
        bottom->SetMatrix("_offset_matrix0", TextureMatrix(uv_offset, uv_scale));
        bottom->SetMatrix("_offset_matrix1",
                          TextureMatrix({uv_offset.x, uv_offset.y + refraction_distortion}, uv_scale));
        bottom->SetMatrix("_wave_scroll", wave);
        bottom->SetMatrix("_small_wave_scroll", smallWave);
        bottom->SetTexture("_CausticMap", CausticSequencer::GetCausticFrame(caustic_speed));
        bottom->SetMatrix("_caustic_offset0", TextureMatrix({0, 0}, {caustic_scale, caustic_scale}));
        bottom->SetMatrix("_caustic_offset1", TextureMatrix({0, 0.02f}, {caustic_scale, caustic_scale}));
    }
    if (top) {
        top->SetMatrix("_offset_matrix0", TextureMatrix({0, 0}, {1, 1}));
        top->SetMatrix("_offset_matrix1", TextureMatrix({0, reflection_distortion}, {1, 1}));
        top->SetMatrix("_wave_scroll", wave);
    }
}

} // namespace bd
