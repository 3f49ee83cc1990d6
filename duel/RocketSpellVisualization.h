#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bd {

class Personage;
class Sprite;

// A launcher's badge of its side's shield or reflection: hidden at 0, otherwise the atlas frame of
// the strength (the last frame at 100 percent and above), popping in whenever it changes.
class RocketSpellVisualization final : public Component {
    BD_TYPE(RocketSpellVisualization, Component)

public:
    enum class SOURCE : int32_t { Reflection = 0, Shield = 1 };

    RocketSpellVisualization() = default;

    // Hides the badge and takes the side of the launcher it sits on.
    void Start() override;
    void Update() override;

    // The side shown: the player's on a player-controlled launcher, else the opponent's; null
    // without a duel.
    Personage* personage() const;

    SOURCE source = SOURCE::Shield;
    Ref<Sprite> sprite;
    // The badge shows the player's side.
    bool isPlayerSide = true;
};

} // namespace bd
