#pragma once

#include "engine/core/Component.h"
#include "level/LogicEvent.h"

#include <string>

namespace bd {

// The turn-change burst of the duel launchers: when the turn passes, the launcher of the side
// that now plays gets its side's burst at its current-ball holder.
class RocketDuelSFX final : public Component {
    BD_TYPE(RocketDuelSFX, Component)

public:
    RocketDuelSFX() = default;

    void Start() override;
    void OnDestroy() override;

    // Templates of the player's and the opponent's burst.
    std::string playerTurnFX;
    std::string enemyTurnFX;
    // Local z of a made burst.
    float zLocPos = 0;

private:
    void OnChangePlayer(bool is_player);

    EventSubscription changePlayerSub_;
};

} // namespace bd
