#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace bd {

class Sprite;

// A scale pulse of a sprite: from `fromScale` to `toScale` in `timePeriod` seconds, looping for ever.
class SpriteScaleFX final : public Component {
    BD_TYPE(SpriteScaleFX, Component)
public:
    Ref<Sprite> sprite;
    float fromScale = 1;
    float toScale = 1;
    bool startOnEnable = false;
    Ease easeType = Ease::Linear;
    float timePeriod = 1;
    LoopType loopType = LoopType::Yoyo;

    // Starts the pulse from the sprite's present scale, which Stop puts back.
    void Acticvate();
    void Stop();

    void OnEnable() override;
    void OnDisable() override;

private:
    float savedScale_ = 1;
};

} // namespace bd
