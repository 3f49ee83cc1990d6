#pragma once

#include "screens/states/GameState.h"

namespace bd {

// The social network's friends list.
class State_VKFriendsList final : public GameState {
public:
    State_VKFriendsList() : GameState("VKFriendsList") {}
};

} // namespace bd
