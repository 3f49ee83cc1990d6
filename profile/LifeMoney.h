#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bd {

// The money and lives panels at the top of the map and the menus; held by the game manager. Holds
// their state; it draws nothing.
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
    // The money panel's rectangle on the screen, in pixels.
    Rect moneyScreenRect;
};

} // namespace bd
