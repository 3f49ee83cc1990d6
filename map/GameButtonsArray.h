#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bd {

class BonusPlanka;

// The in-level button set: the bonus chooser, the options button and the parts that slide away.
class GameButtonsArray final : public Component {
    BD_TYPE(GameButtonsArray, Component)

public:
    // Initialises the bonus chooser, when there is one.
    void Init();
    // Activates or deactivates the set's object.
    void SetActive(bool on);
    // Shows and enables the controls together, or hides and disables them.
    void Show(bool on);
    // Refreshes the bonus chooser's counts.
    void UpdateBonusCounts();

    // The bonus chooser when it is a bonus bar.
    Ref<BonusPlanka> bonusWheel;
    // The controls are shown.
    bool visible = true;
    // The controls are disabled.
    bool isDisableButtons = false;
};

} // namespace bd
