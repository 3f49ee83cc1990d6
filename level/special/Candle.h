#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace bd {

class Sprite;

// A candle of the candles level: lit when created, put out by a ray, lit again by a wisp.
class Candle final : public Component {
    BD_TYPE(Candle, Component)

public:
    Candle() = default;

    // Effects at the candle when it goes out (may be empty) and when it is lit.
    std::string candleOffFX;
    std::string candleOnFX;
    bool on = true;
    // The candle's own sprite and its light: the first and the second sprite of the candle and its
    // children.
    Ref<Sprite> sprite;
    Ref<Sprite> light;

    // Lit candles of the scene.
    static inline int count = 0;

    void Awake() override;
    bool IsOn() const { return on; }
    void Set(bool flag);
};

} // namespace bd
