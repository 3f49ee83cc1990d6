#pragma once

#include "engine/core/Component.h"

namespace bd {

// A tracing aid: logs when its object is switched on or off, with the current application state.
class OnEnableLog final : public Component {
    BD_TYPE(OnEnableLog, Component)

public:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace bd
