#pragma once

#include "engine/core/Component.h"

namespace bd::intro {

// The intro cutscene player of the scene "Intro". It holds no cutscene: it reports the intro
// finished from its first frame on.
class SceneManager final : public Component {
    BD_TYPE(SceneManager, Component)

public:
    // Set while the cutscene is over; the intro state clears it when it is entered.
    static inline bool is_finished = false;

protected:
    void Update() override;
};

} // namespace bd::intro
