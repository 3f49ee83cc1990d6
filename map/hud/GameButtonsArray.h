#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "level/LogicEvent.h"

#include <vector>

namespace bd {

class BonusSelector;
class EasyHider;
class Gui_OptionsCallButton;

// The in-level button set: the bonus chooser, the options button and the parts that slide away.
class GameButtonsArray final : public Component {
    BD_TYPE(GameButtonsArray, Component)

public:
    // Initialises the bonus chooser, when there is one.
    void Init();
    // Activates or deactivates the set's object; activating makes every sprite under it pixel-perfect.
    void SetActive(bool on);
    // Shows and enables the controls together, or hides and disables them.
    void Show(bool on);
    // Refreshes the bonus chooser's counts.
    void UpdateBonusCounts();
    // Slides every part away (false) or back (true); nothing when unchanged.
    void SetVisible(bool flag);
    void SetDisabled(bool flag);
    void OnChangePause(bool flag);
    // Outside multiplayer games the controls slide away and stop reacting in the opponent's turn.
    void OnChangePlayer(bool is_player);

    void Start() override;
    void OnDestroy() override;

    // The bonus chooser, or none.
    Ref<BonusSelector> bonusWheel;
    Ref<Gui_OptionsCallButton> optionsButton;
    // The sliding parts among the set's children, collected at start.
    std::vector<Ref<EasyHider>> hiders;
    // The controls are shown.
    bool visible = true;
    // The controls are disabled.
    bool isDisableButtons = false;

private:
    EventSubscription pauseSub_;
    EventSubscription playerSub_;
};

} // namespace bd
