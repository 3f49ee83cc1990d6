/*
 * Opens a cage by releasing its crack effect, hiding the cage and asking the melody level for the
 * bird.
 */
#include "level/special/Kletka.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "level/special/MelodyLevel.h"

namespace bd {

namespace {
constexpr float kCrackFxLife = 2;
}

GameObject* Kletka::Crack() {
    Vec3 at = transform().position();
    if (GameObject* fx = crackFX.get()) {
        // Detached first, because hiding the cage below would hide a child effect with it.
        fx->transform().SetParent(nullptr, true);
        fx->SetActive(true);
        World::Destroy(fx, kCrackFxLife);
        at = fx->transform().position();
    }
    gameObject()->SetActive(false);
    MelodyLevel* level = MelodyLevel::instance.get();
    GameObject* bird = level ? level->FreePtica(at, *this) : nullptr;
    ptica_bird = bird;
    return bird;
}

} // namespace bd
