/*
 * Releases crows one at a time until toSpawn have been made, at a rate and from a template group
 * that change with the wave. The spawned counter ties it together: Wave derives the wave from it,
 * Update and TemplateIndex use that wave, and SpawnVoron raises it only after a crow was really
 * created.
 */
#include "level/special/VoronSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "level/special/VoronCtrl.h"
#include "road/Layer.h"

#include <algorithm>

namespace bd {

namespace {
constexpr int kPositionTries = 11;
}

// The share already spawned, scaled to waves and cut to a whole number: 3 of 6 with 3 waves gives
// 1.5, so wave 1.
int VoronSpawner::Wave() const {
    if (toSpawn <= 0) return 0;
    return static_cast<int>(static_cast<float>(spawned) / static_cast<float>(toSpawn) *
                            static_cast<float>(wavesCount));
}

void VoronSpawner::Update() {
    if (spawned >= toSpawn) return;
    const int w = Wave();
    if (w < 0 || w >= static_cast<int>(spawnFrequency.size())) return;
    float& f = spawnFrequency[static_cast<size_t>(w)];
    // Written through the reference into the list itself; it keeps the division below from meeting
    // zero.
    if (f <= 0) f = 1;
    timer += GameManager::dt;
    if (timer > 1 / f) {
        SpawnVoron();
        timer = 0;
    }
}

void VoronSpawner::SpawnVoron() {
    VoronCtrl* crow = CreateVoron();
    if (!crow) return;
    crow->transform().SetParent(&transform(), true);
    // One factor serves both uses: with a spread of 0.5, k is at most 1.5, and such a crow flies
    // faster while its animation runs slower.
    const float k = 1 + Random::value() * voronSpeedSpread;
    crow->speedVector = Vec2{-voronBaseSpeed * k, 0};
    crow->SetAnimationPhase(Random::value(), 1 / k);
    ++spawned;
}

int VoronSpawner::TemplateIndex(int r) const {
    const int count = static_cast<int>(voronTemplates.size());
    // 7 templates in 3 waves give n = 2, so wave 1 draws index 2 or 3; fewer templates than waves
    // give n = 0 and index 0.
    const int n = wavesCount > 0 ? count / wavesCount : 0;
    int index = (n > 0 ? r : 0) + n * Wave();
    if (index >= count) index = count - 1;
    return index;
}

VoronCtrl* VoronSpawner::CreateVoron() {
    if (voronTemplates.empty()) return nullptr;
    const Vec3 p = GeneratePosition();
    const int n = wavesCount > 0 ? static_cast<int>(voronTemplates.size()) / wavesCount : 0;
    const int index = TemplateIndex(n > 0 ? Random::Range(0, n) : 0);
    GameObject* go =
        Resources::Instantiate(voronTemplates[static_cast<size_t>(std::max(index, 0))], p, Quat::Identity());
    return go ? go->GetComponent<VoronCtrl>() : nullptr;
}

Vec3 VoronSpawner::GeneratePosition() const {
    Vec3 c = transform().position();
    Vec3 e = Vec3::Zero();
    if (const BoxCollider* box = GetComponent<BoxCollider>()) {
        const Vec3 s = transform().lossyScale();
        c = c + box->center();
        e = Vec3{box->size().x * s.x, box->size().y * s.y, box->size().z * s.z} * 0.5f;
    }
    Vec3 p;
    for (int i = 0; i < kPositionTries; ++i) {
        p = Vec3{Random::Range(c.x - e.x, c.x + e.x), Random::Range(c.y - e.y, c.y + e.y), 0};
        if (Physics::OverlapSphere(p, testRadius, Layer::MASK_FLY_BALLS()).empty()) return p;
    }
    return p;
}

} // namespace bd
