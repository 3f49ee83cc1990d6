#include "map/world/ManyRavenOnOff.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"

#include <algorithm>

namespace bd {

namespace {

// A flock keeps at least this many ravens out of the thinning's count.
constexpr int kKeptRavens = 3;

} // namespace

void ManyRavenOnOff::Start() {
    StartRoutine(ThinOut());
}

Routine ManyRavenOnOff::ThinOut() {
    Ravens.clear();
    for (Transform* child : transform().children())
        Ravens.emplace_back(child->gameObject());
    const int count = static_cast<int>(Ravens.size());
    if (count > kKeptRavens) {
        const int n = Random::Range(0, count - kKeptRavens);
        auto inactive = [this] {
            return static_cast<int>(std::count_if(Ravens.begin(), Ravens.end(), [](const Ref<GameObject>& r) {
                return r && !r->activeSelf();
            }));
        };
        // The count is compared only after a whole pass, so a pass may switch off more than n.
        while (inactive() < n)
            for (const Ref<GameObject>& raven : Ravens)
                if (GameObject* r = raven.get(); r && r->activeSelf() && Random::Range(0, 100) > 50)
                    r->SetActive(false);
    }
    co_await NextFrame{};
}

void ManyRavenOnOff::Update() {
    if (!bl) return;
    Transform* parent = transform().parent();
    World::Destroy(parent ? parent->gameObject() : gameObject());
}

} // namespace bd
