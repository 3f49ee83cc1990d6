#pragma once

#include "screens/states/GameState.h"

namespace bd {

// The friends a letter can be sent to.
class State_LetterFriends final : public GameState {
public:
    State_LetterFriends() : GameState("LetterFriends") {}
};

} // namespace bd
