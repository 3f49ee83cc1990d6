#pragma once

#include "screens/states/GameState.h"

namespace bd {

// The desktop options window: sound and music switches, language, video settings.
class State_OptionsDesctop final : public GameState {
public:
    State_OptionsDesctop() : GameState("OptionsDesctop") {}
};

} // namespace bd
