#pragma once

#include "engine/core/Ref.h"
#include "tutorial/TutorialBase.h"

namespace bd {

class Candle;
class TutorialTooltip;

// A hint at a candle of the candles level, until that candle goes out.
class Tutorial18 final : public TutorialBase {
    BD_TYPE(Tutorial18, TutorialBase)

public:
    Ref<TutorialTooltip> tooltip;
    Ref<Candle> candle;

    void Start() override;

private:
    Routine Main();
};

} // namespace bd
