#pragma once

#include "screens/states/GameState.h"

namespace bd {

// The friends a letter can be sent to.
class State_LetterFriends final : public GameState {
public:
    State_LetterFriends() : GameState("LetterFriends") {}

    // Letter kinds the map asks for.
    static constexpr int EXTRA_LIVE = 1;
    static constexpr int REQUEST_FOR_HELP_LIVE = 4;

    // The kind of letter to send.
    int letterType = 0;
};

} // namespace bd
