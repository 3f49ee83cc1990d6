/*
 * Adds the frame's time to a phase and shows the ball frame it falls on, wrapping round.
 */
#include "content/art/RollingBall.h"

#include "content/art/Art.h"
#include "content/art/BallArt.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"

namespace bd {

void RollingBall::Update() {
    phase_ += framesPerSecond * Time::deltaTime;
    // Without a Sprite the phase still advances.
    if (Sprite* s = GetComponent<Sprite>())
        s->SetSprite(Art::BallFrameName(type, static_cast<int>(phase_) % BallArt::kFrames));
}

} // namespace bd
