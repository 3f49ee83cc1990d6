#pragma once

#include "engine/core/Component.h"

namespace bd {

class Animator;
class Routine;
class Sprite;

// Starts its object's animator after a delay (a random whole number of seconds with RandomTimeStart)
// and then changes the animation's speed at random every one to four seconds; may mirror the sprite.
class AnimationOffset final : public Component {
    BD_TYPE(AnimationOffset, Component)
public:
    bool RandomXFlip = false;
    bool RandomTimeStart = false;
    float TimeStart = 0;

    void Start() override;
    // Starts one more speed loop.
    void Restart();

private:
    Routine StartLater(float delay);
    Routine SpeedLoop();
    Animator* animator_ = nullptr;
    Sprite* sprite_ = nullptr;
};

} // namespace bd
