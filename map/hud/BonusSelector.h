#pragma once

#include "engine/core/Component.h"
#include "level/LogicEvent.h"
#include "profile/BONUS.h"

namespace bd {

// The in-level bonus chooser the button set talks to: the bonus bar or the bonus wheel.
class BonusSelector : public Component {
    BD_TYPE(BonusSelector, Component)

public:
    virtual void Init() {}
    virtual void SetDisabled(bool /*flag*/) {}
    virtual void UpdateBonusCounts() {}
    virtual void OnChangeDuelGUI() {}

    // Raised with the bonus the player chose.
    LogicEvent<void(BONUS)> OnSelect;
};

} // namespace bd
