#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace bd {

class GameObject;
class Sprite;

// A bird's cage of the melody level; one cage per melody.
class Kletka final : public Component {
    BD_TYPE(Kletka, Component)

public:
    int coinsReward = 1;
    // Effect object under the cage, inactive until the cage cracks.
    Ref<GameObject> crackFX;
    Ref<Sprite> kletaSprite;
    // The bird's template; once the cage opens, ptica_bird is the flying bird.
    std::string ptica;
    Ref<GameObject> ptica_bird;
    float pticaFlyOutSpeed = 1;

    // The effect is detached and started, the cage goes and its bird is freed at the effect's
    // position; answers the bird's object (none when it could not be made).
    GameObject* Crack();
};

} // namespace bd
