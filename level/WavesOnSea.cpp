/*
 * Places one random wave at each matching child, once, at start. The name test ignores case, so
 * "Wave_01" and "bigwave" both match.
 */
#include "level/WavesOnSea.h"

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace bd {

void WavesOnSea::Start() {
    Childrens = transform().children();
    // Without templates there is nothing to place.
    if (Waves.empty()) return;
    for (Transform* child : Childrens) {
        std::string name = child->gameObject()->name;
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (name.find("wave") == std::string::npos) continue;
        // Rounding a range widened by almost half at both ends gives each template a nearly equal
        // chance: three templates draw from -0.49 to 2.49, giving 0, 1 or 2.
        const float pick = Random::Range(-0.49f, static_cast<float>(Waves.size()) - 0.51f);
        const int index =
            std::clamp(static_cast<int>(std::nearbyint(pick)), 0, static_cast<int>(Waves.size()) - 1);
        GameObject* wave =
            Resources::Instantiate(Waves[static_cast<size_t>(index)], child->position(), child->rotation());
        if (wave) wave->transform().SetParent(child, true);
    }
}

} // namespace bd
