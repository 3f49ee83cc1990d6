#pragma once

#include "screens/states/GameState.h"

namespace bd {

// The duel's start information and launcher choice.
class State_DuelStartInfo final : public GameState {
public:
    State_DuelStartInfo() : GameState("DuelStartInfo") {}
};

} // namespace bd
