#pragma once

#include "engine/core/Component.h"

namespace bd {

// One side's ball row on the duel panel: the colours its launcher can be given and its shots this turn.
class BallsGUI final : public Component {
    BD_TYPE(BallsGUI, Component)

public:
    BallsGUI() = default;

    // The colours of `ballsMask` (bit b: ball type b); called when play starts.
    void Init(int ballsMask, bool isPlayer);
    // The shots counter, bright when `is_active`.
    void SetCurrentCounter(int counter, bool is_active);

    int ballsMask = 0;
    bool isPlayer = true;
    int counter = 0;
    bool active = false;
};

} // namespace bd
