/*
 * Shows a progress value by turning and hiding two half-discs; Start and the setter both go
 * through Apply, which derives the picture from progressK1 alone.
 */
#include "screens/gui/CircleProgress.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"

namespace bd {

namespace {

void Turn(Sprite* s, float degrees) {
    if (s) s->transform().SetLocalRotation(Quat::Euler(0, 0, degrees));
}

} // namespace

void CircleProgress::Start() {
    Apply();
}

void CircleProgress::set_curProgress(float value) {
    progressK1 = math::Clamp01(value);
    Apply();
}

void CircleProgress::Apply() {
    Sprite* left = leftFone.get();
    Sprite* right = rightFone.get();
    if (left) left->SetEnabled(progressK1 < 0.5f);
    if (right) right->SetEnabled(progressK1 < 1);
    // 0.25 turns the left half by 90 degrees; 0.75 hides it and turns the right by 90.
    if (progressK1 < 0.5f) {
        Turn(left, progressK1 * 360);
        Turn(right, 0);
    } else {
        Turn(right, (progressK1 - 0.5f) * 360);
    }
}

} // namespace bd
