#pragma once

#include "engine/core/Component.h"

namespace bd {
class GameObject;
}

namespace bd::intro {

// Fade times of one scene of the cut-scene; a value of 0 or more replaces the player's.
class FadeOverrides final : public Component {
    BD_TYPE(FadeOverrides, Component)

public:
    // Replaces `fadeIn` and `fadeOut` by the scene's own values that are 0 or more.
    static void Override(const GameObject& scene, float& fadeIn, float& fadeOut);

    float fadeInTime = -1;
    float fadeOutTime = -1;
};

} // namespace bd::intro
