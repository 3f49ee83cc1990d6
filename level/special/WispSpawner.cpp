/*
 * Creates wisps on a random timer while the shared WispAI::count is under the limit, and on
 * request. Each path goes through Create; SpawnWisp and ForceSpawnWisp then place the wisp just
 * off a screen edge, while a blind wisp stays at the given point and leaves the side of the next
 * spawn unchanged.
 */
#include "level/special/WispSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "level/special/WispAI.h"

#include <cmath>
#include <vector>

namespace bd {

void WispSpawner::Awake() {
    spawn_timer = Random::Range(spawnFreqRange.x, spawnFreqRange.y);
    if (const Camera* camera = Camera::main())
        x_range = Vec2{camera->ViewportToWorldPoint(Vec3{0, 0.5f, 0}).x,
                       camera->ViewportToWorldPoint(Vec3{1, 0.5f, 0}).x};
}

void WispSpawner::Update() {
    Step(GameManager::dt);
}

// The fraction is dropped: 3 wisps at a factor of 2.5 give 7.
int WispSpawner::Limit() const {
    return boostMode ? static_cast<int>(boostWispFactor * static_cast<float>(maxWispsOnScreen))
                     : maxWispsOnScreen;
}

void WispSpawner::Step(float dt) {
    // The timer stands still at the limit, so a freed place is filled only after the rest of the
    // wait.
    if (disableAutoSpawn || WispAI::count >= Limit()) return;
    spawn_timer -= boostMode ? dt * boostWispFactor : dt;
    if (spawn_timer > 0) return;
    spawn_timer = Random::Range(spawnFreqRange.x, spawnFreqRange.y);
    SpawnWisp();
}

WispAI* WispSpawner::Create(Vec3 at) {
    GameObject* go = wispTemplate.empty() ? nullptr : Resources::Instantiate(wispTemplate, at);
    WispAI* wisp = go ? go->GetComponent<WispAI>() : nullptr;
    if (!wisp) return nullptr;
    // GenerateSpawnPos needs the radius to put the wisp past the edge.
    wisp->ReadRadius();
    go->transform().SetParent(&transform(), true);
    return wisp;
}

WispAI* WispSpawner::SpawnWisp() {
    WispAI* wisp = Create(Vec3::Zero());
    if (wisp) GenerateSpawnPos(*wisp);
    return wisp;
}

// Passes over the timer, the limit and disableAutoSpawn.
WispAI* WispSpawner::ForceSpawnWisp() {
    WispAI* wisp = SpawnWisp();
    if (wisp) wisp->force_speed_factor = forceSpeedFactor;
    return wisp;
}

WispAI* WispSpawner::SpawnBlindWisp(Vec3 pos) {
    WispAI* wisp = Create(pos);
    if (!wisp) return nullptr;
    wisp->disableCandleTargeting = true;
    wisp->target_location = pos.x < 0 ? MirroredZone() : wispFlyZone;
    return wisp;
}

Rect WispSpawner::MirroredZone() const {
    // A zone at x = 2 with width 3 covers 2 to 5; mirrored it starts at −5 and covers −5 to −2.
    return Rect{-(wispFlyZone.x + wispFlyZone.width), wispFlyZone.y, wispFlyZone.width, wispFlyZone.height};
}

void WispSpawner::GenerateSpawnPos(WispAI& wisp) {
    const bool left = old_left;
    old_left = !old_left;
    const GamePrefs* prefs = GamePrefs::instance();
    const float y = Random::Range(-prefs->LEVEL_BOTTOM_OFFSET, prefs->LEVEL_TOP_OFFSET);
    float x = 0;
    if (left) {
        // With the edge at −8 and a radius of 0.5 the wisp is placed at −8.5, a full radius
        // outside.
        x = x_range.x - wisp.radius;
        wisp.target_location = MirroredZone();
    } else {
        x = x_range.y + wisp.radius;
        wisp.target_location = wispFlyZone;
    }
    wisp.transform().SetLocalPosition(Vec3{x, y, 0});
}

void WispSpawner::DestroyAllWispers(bool need_reward) {
    std::vector<WispAI*> wisps = gameObject()->GetComponentsInChildren<WispAI>();
    for (WispAI* wisp : wisps)
        wisp->DestroyWisp(need_reward);
}

} // namespace bd
