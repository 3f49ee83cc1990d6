#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace bd {

class Sprite;

// The flicker of a candle's light: at random moments its sprite takes a random alpha.
class CandleLight final : public Component {
    BD_TYPE(CandleLight, Component)

public:
    CandleLight() = default;

    float strengthK1 = 1;
    // Alpha range and the range of seconds between changes.
    Vec2 range{0, 1};
    Vec2 timePeriodRange{0, 0.1f};
    Ref<Sprite> sprite;
    float time_out = 0;

    void Awake() override;
    void Update() override;
};

} // namespace bd
