#pragma once

#include "engine/core/Component.h"

namespace bd {

// The money and lives panels at the top of the map and the menus; held by the game manager. Only the
// members used so far: the panels themselves are not built yet.
class LifeMoney final : public Component {
    BD_TYPE(LifeMoney, Component)

public:
    // Shows or hides the money and the lives panel.
    void SetActive(bool money, bool life) {
        moneyShown = money;
        lifeShown = life;
    }

    bool moneyShown = false;
    bool lifeShown = false;
    // Left offset of the panels, in reference GUI units.
    float leftOffset = 0;
};

} // namespace bd
