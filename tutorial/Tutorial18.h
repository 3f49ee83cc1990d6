#pragma once

#include "engine/core/Ref.h"
#include "tutorial/TutorialBase.h"

namespace bd {

class Candle;
class TutorialTooltip;

// A hint at a candle of the candles level, shown for `showTime` seconds or until a candle goes out.
class Tutorial18 final : public TutorialBase {
    BD_TYPE(Tutorial18, TutorialBase)

public:
    Ref<TutorialTooltip> tooltip;
    Ref<Candle> candle;
    // Seconds of game time the hint stays when no candle goes out.
    float showTime = 6;

    void Start() override;

private:
    Routine Main();
};

} // namespace bd
