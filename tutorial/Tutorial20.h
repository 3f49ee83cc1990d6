#pragma once

#include "engine/core/Ref.h"
#include "tutorial/TutorialBase.h"

namespace bd {

class TutorialTooltip;

// A hint that stays until the player's turn is over.
class Tutorial20 final : public TutorialBase {
    BD_TYPE(Tutorial20, TutorialBase)

public:
    Ref<TutorialTooltip> tooltip;

    void Start() override;

private:
    Routine Main();
};

} // namespace bd
