/*
 * Runs an endless scale tween on a sprite, by direct call or along with enabling and disabling,
 * and Stop ends it and restores the scale.
 */
#include "level/SpriteScaleFX.h"

#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"

namespace bd {

void SpriteScaleFX::Acticvate() {
    Sprite* s = sprite.get();
    if (!s) return;
    // Only x is saved, and Stop writes it to both x and y, so the sprite should start with equal
    // scales.
    savedScale_ = s->scale.x;
    Tweens::Kill(&s->scale);
    s->scale = Vec3{fromScale, fromScale, s->scale.z};
    const float z = s->scale.z;
    Tweens::To<Vec3>(
        TweenTarget(&s->scale, s), [s] { return s->scale; }, [s](const Vec3& v) { s->scale = v; },
        Vec3{toScale, toScale, z}, timePeriod)
        ->SetEase(easeType)
        .SetLoops(-1, loopType);
}

void SpriteScaleFX::Stop() {
    Sprite* s = sprite.get();
    if (!s) return;
    Tweens::Kill(&s->scale);
    s->scale = Vec3{savedScale_, savedScale_, s->scale.z};
}

void SpriteScaleFX::OnEnable() {
    if (startOnEnable) Acticvate();
}

void SpriteScaleFX::OnDisable() {
    if (startOnEnable) Stop();
}

} // namespace bd
