#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bd {

// The comics player: a full-screen slide show, usually one element of a level's intro or outro
// sequence.
class ComicsShower final : public Component {
    BD_TYPE(ComicsShower, Component)

public:
    // The skip button's size: GamePrefs.CLOSE_BUTTON_SIZE on both axes when that is above 0,
    // else the player's own.
    static Vec2 SkipButtonSize(Vec2 own);

    // The player can be closed now; its navigation map is ready only then.
    bool showCloseButton = false;
    // At its end the player keeps its last picture and leaves its sequence instead of being
    // destroyed (set for the last element of an outro).
    bool stayFinalShot = false;
};

} // namespace bd
