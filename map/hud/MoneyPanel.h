#pragma once

#include "duel/gui/DuelIconTextPanel.h"
#include "engine/tween/Tween.h"

namespace bd {

// The level's coin counter: slides into view whenever the level adds money and out again after a while.
class MoneyPanel final : public DuelIconTextPanel {
    BD_TYPE(MoneyPanel, DuelIconTextPanel)

public:
    // Builds the slide (completed: the panel starts hidden) and shows 0 in grey.
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Shows `money` with an effect when it differs from the amount shown; grey exactly at 0.
    void UpdateMoney(int money);
    // Slides the panel in (from wherever the slide stands) and restarts the stay time.
    void Ping();
    // Completes the slide (hidden); pauses it.
    void ResetTween();
    void StopTween();

    // --- Set on the template
    // Horizontal shift of the hidden panel (world units), the slide's time and the stay after a ping.
    float shiftMoney = -1.5f;
    float moneyShiftTime = 0.5f;
    float moneyShowTime = 2;

    // --- Run time
    TweenPtr money_show_tweener;
    float last_show_time = 0;
    // The amount shown.
    int old_money = 0;
};

} // namespace bd
