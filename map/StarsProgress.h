#pragma once

#include "engine/core/Component.h"

namespace bd {

// The in-level bar of steps used and stars still to earn.
class StarsProgress final : public Component {
    BD_TYPE(StarsProgress, Component)

public:
    // Takes the current level's stars entry; hides the bar when there is none.
    void Init();
    // Turns off the bar's sprites but its frame, then the bar itself.
    void DisableProgress();

    // Steps shown.
    int curSteps = 0;
};

} // namespace bd
