#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace bd {

class Sprite;

// The hover effect of a level point: its sprite grows under the pointer and shrinks back, and the
// current level's point pulses.
class LevelPointOverFx final : public Component {
    BD_TYPE(LevelPointOverFx, Component)

public:
    // Both act only while the select-level state is current and the effect is enabled; with
    // `activeAtEnd` the pulse starts once they end.
    void Select(bool activeAtEnd);
    void Deselect(bool activeAtEnd);
    void PlayActiveLoop();
    // Stops the sprite's tweens at scale 1.
    void Deactivate();
    // The pulse is running.
    bool IsLooping() const { return looping_; }

    Ref<Sprite> sprite;
    float scale = 1;
    float fadeInTime = 1;
    Ease easyIn = Ease::OutSine;
    float fadeOutTime = 1;
    Ease easyOut = Ease::OutSine;
    float curScale = 1.1f;
    float curScalePeriod = 1;

protected:
    void Awake() override;
    void Start() override;

private:
    void ScaleTo(float to, float time, Ease ease, bool activeAtEnd);
    bool looping_ = false;
};

} // namespace bd
