#pragma once

#include "engine/core/Ref.h"
#include "tutorial/TutorialBase.h"

namespace bd {

class TutorialTooltip;

// One hint, clicked away after a pause.
class Tutorial12 final : public TutorialBase {
    BD_TYPE(Tutorial12, TutorialBase)

public:
    Ref<TutorialTooltip> tooltip;
    float waitAfterShow = 1;

    void Awake() override;
    void Start() override;

private:
    Routine Main();
};

} // namespace bd
