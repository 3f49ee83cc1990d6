/*
 * Places countForDistribute leaves at random points in one pass at the start; a count of zero or
 * an empty template list places none.
 */
#include "level/LeafDistributor.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"

namespace bd {

void LeafDistributor::Start() {
    if (countForDistribute <= 0 || leafTemplates.empty()) return;
    const BoxCollider* box = GetComponent<BoxCollider>();
    // Without a box the area shrinks to one point, so all leaves land on the distributor's own
    // position.
    const Aabb area = box ? box->bounds() : Aabb{transform().position(), transform().position()};
    const float z = transform().position().z;
    for (int i = 0; i < countForDistribute; ++i) {
        const std::string& name =
            leafTemplates[static_cast<size_t>(Random::Range(0, static_cast<int>(leafTemplates.size())))];
        const Vec3 at{Random::Range(area.min.x, area.max.x), Random::Range(area.min.y, area.max.y), z};
        const Quat turn = Quat::Euler(0, 0, static_cast<float>(Random::Range(0, 360)));
        GameObject* leaf = Resources::Instantiate(name, at, turn);
        // Passing true keeps the world position and turn just chosen.
        if (leaf) leaf->transform().SetParent(&transform(), true);
    }
}

} // namespace bd
