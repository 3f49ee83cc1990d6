#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bd {

class GameObject;
class SpriteText;

// The shots left in the turn, beside a launcher: shown during its side's turn. The opponent's
// counter shows only in local two-player games. `GO` is a child object, so that hiding it keeps
// this component running.
class ShootCounterRocket final : public Component {
    BD_TYPE(ShootCounterRocket, Component)

public:
    ShootCounterRocket() = default;

    void Start() override;
    void Update() override;

    Ref<SpriteText> Number;
    Ref<GameObject> GO;
    // The counter of the player's launcher.
    bool player = true;

private:
    int shown_ = -1;
};

} // namespace bd
