#pragma once

#include "engine/core/Component.h"

namespace bd {

// The money plate of a level.
class MoneyPanel final : public Component {
    BD_TYPE(MoneyPanel, Component)

public:
    // Shows `money` when it differs from the amount shown.
    void UpdateMoney(int money);
    // Plays the show tween backwards; completes it; pauses it.
    void Ping();
    void ResetTween();
    void StopTween();

    // The amount shown.
    int old_money = 0;
};

} // namespace bd
