#pragma once

#include "duel/SpellFactors.h"
#include "engine/core/Component.h"

namespace bd {

// A duel level's own player numbers, on the duel component's object: in a single-player duel they
// replace the full player life and the bought upgrade levels.
class OverridePlayerParams final : public Component {
    BD_TYPE(OverridePlayerParams, Component)

public:
    OverridePlayerParams() = default;

    int startLife = 25;
    SpellFactors spellParams;
};

} // namespace bd
