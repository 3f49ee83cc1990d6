/*
 * Runs a two-leg colour tween on each listed sprite, skipping entries without one.
 */
#include "level/PingSpriteColor.h"

#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"

namespace bd {

void PingSpriteColor::Start() {
    if (autoStart) Ping();
}

void PingSpriteColor::Ping() {
    for (Entry& e : spritesArray) {
        Sprite* sprite = e.targetSprite.get();
        if (!sprite) continue;
        // Must precede the new start colour, or the old tween could still write over it.
        Tweens::Kill(&sprite->color, true);
        if (!e.getSpriteFromColor) sprite->color = e.fromColor;
        // With onTime 1 the two yoyo loops take 2 seconds in total and end on the start colour.
        Tweens::ColorTo(
            TweenTarget(&sprite->color, sprite), [sprite] { return sprite->color; },
            [sprite](const Color& c) { sprite->color = c; }, e.toColor, e.onTime)
            ->SetLoops(2, LoopType::Yoyo);
    }
}

} // namespace bd
