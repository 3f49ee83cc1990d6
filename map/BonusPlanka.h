#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "level/LogicEvent.h"

#include <vector>

namespace bd {

class BonusSpriteButton;
enum class BONUS : int32_t;

// The level's bonus bar: buttons that slide out to choose a bonus.
class BonusPlanka final : public Component {
    BD_TYPE(BonusPlanka, Component)

public:
    // The buttons are slid out (the bonus slide selector state is current).
    bool IsSlideModeActive() const;
    // The buttons are in place and not disabled.
    bool IsButtonsReady() const;
    void PullOutButtons();
    void ReturnButtonsToHome();
    // The duel's numbers changed: the bar refreshes what depends on them.
    void OnChangeDuelGUI() {}
    // The effect of a bonus just used; the bar's buttons carry none here.
    void showFXFor(BONUS /*bonus*/) {}

    // Raised with the bonus the player chose.
    LogicEvent<void(BONUS)> OnSelect;

    std::vector<Ref<BonusSpriteButton>> buttons;
    bool forceToClose = false;
};

} // namespace bd
