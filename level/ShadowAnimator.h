#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "level/LogicEvent.h"

namespace bd {

class Sprite;

// The play-field shadow of a duel: the sprite of the scene object "ShadowPlane" takes the alpha
// and shear of the side whose turn it is, tweened over `changeTime` at each change of turn.
class ShadowAnimator final : public Component {
    BD_TYPE(ShadowAnimator, Component)

public:
    ShadowAnimator() = default;

    // Finds the shadow and shows the player's side; fields set with the scene count.
    void Start() override;
    void OnDisable() override;

    // The player's alpha as a byte; the opponent's alpha is the shadow's own at the start.
    int playerAlphaByte = 128;
    float enemyAlpha = 0;
    // Seconds of a change.
    float changeTime = 1;
    float xScale = 1;
    float playerShear = 0;
    float enemyShear = 0;
    Ref<Sprite> shadow;
    float playerAlpha = 0;

private:
    void OnChangePlayer(bool is_player);

    EventSubscription changePlayerSub_;
};

} // namespace bd
