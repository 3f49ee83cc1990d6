#pragma once

#include "engine/core/Component.h"

#include <string>

namespace bd {

// A scene's marker naming the state the scene belongs to, for scenes the state registry does not
// know by name. It removes its object when the scene starts, so it is seen in the scene's first frame.
class StatesStarter final : public Component {
    BD_TYPE(StatesStarter, Component)

public:
    void Start() override;

    // The state's scene name, as States::FindStateForScene takes it.
    std::string stateName;
};

} // namespace bd
