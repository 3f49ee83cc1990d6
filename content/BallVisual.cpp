/*
 * Turns a ball's rolling rotation into flat animation frames, changing the sprite only when the
 * picture would differ.
 */
#include "content/BallVisual.h"

#include "content/art/Art.h"
#include "content/art/BallArt.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"

#include <cmath>

namespace bd {

int BallVisual::phase() const {
    // Floor keeps backward rolling in range: -0.25 gives 0.75. The remainder below catches a cycle
    // that rounds up to 1.
    const float cycle = halfTurns_ - std::floor(halfTurns_);
    return static_cast<int>(cycle * BallArt::kFrames) % BallArt::kFrames;
}

void BallVisual::LateUpdate() {
    const Quat q = transform().localRotation();
    if (q.y == 0) return;
    // The signed angle of a turn about the up axis.
    const float angle = 2 * std::atan2(q.y, q.w);
    halfTurns_ += angle / kPi;
    // The turn is now counted, so it is cleared; otherwise it would be added again next frame.
    transform().SetLocalRotation(Quat::Identity());
    Sprite* s = GetComponent<Sprite>();
    if (!s) return;
    const int p = phase();
    if (type == shownType_ && p == shownPhase_ && s->atlas().get() == shownAtlas_ &&
        s->frameIndex() == shownFrame_)
        return;
    if (!s->SetSprite(Art::BallFrameName(type, p))) return;
    shownType_ = type;
    shownPhase_ = p;
    shownAtlas_ = s->atlas().get();
    shownFrame_ = s->frameIndex();
}

} // namespace bd
