/*
 * Fades the sprite back and forth between minAlpha and its own alpha with an endless tween begun
 * in Start, while Update keeps turning the object at rotateSpeed.
 */
#include "level/special/RotatorAlpha.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace bd {

namespace {

constexpr float kRadToDegree = 57.29578f;

} // namespace

void RotatorAlpha::Start() {
    if (Sprite* sprite = GetComponent<Sprite>()) {
        const Color full = sprite->color;
        Color faded = full;
        faded.a = minAlpha;
        sprite->color = faded;
        Tweens::ColorTo(
            sprite, [sprite] { return sprite->color; }, [sprite](Color c) { sprite->color = c; }, full,
            animAlphaPeriod)
            ->SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
    // The start angle is the frame time × 360 in radians.
    transform().Rotate(Vec3{0, 0, Time::deltaTime * 360.0f * kRadToDegree});
}

void RotatorAlpha::Update() {
    // Rotate is given degrees, hence the conversion: at speed 1 a 0.02 s frame turns the object by
    // about 1.15 degrees.
    transform().Rotate(Vec3{0, 0, rotateSpeed * Time::deltaTime * kRadToDegree});
}

} // namespace bd
