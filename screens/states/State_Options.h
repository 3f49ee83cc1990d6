#pragma once

#include "screens/states/GameState.h"

namespace bd {

// The options drop-down: sound and music switches, language.
class State_Options final : public GameState {
public:
    State_Options() : GameState("OptionsMenu") {}
};

} // namespace bd
