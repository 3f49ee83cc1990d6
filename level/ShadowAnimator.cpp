/*
 * Start finds the shadow sprite, gives it the player's look and subscribes to turn changes; each
 * change then replaces the running tweens with two new ones, for colour and shear. The
 * subscription is made only when the sprite was found, and OnDisable drops it.
 */
#include "level/ShadowAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "level/LogicEvents.h"

namespace bd {

void ShadowAnimator::Start() {
    playerAlpha = static_cast<float>(playerAlphaByte) / 255.0f;
    GameObject* plane = World::Find("ShadowPlane");
    Sprite* sprite = plane ? plane->GetComponent<Sprite>() : nullptr;
    shadow = sprite;
    if (!sprite) {
        Log::Warning("ShadowAnimator: no sprite on a scene object \"ShadowPlane\"", this);
        return;
    }
    // The opponent's alpha has to be read before the next line overwrites it with the player's.
    enemyAlpha = sprite->alpha();
    sprite->SetAlpha(playerAlpha);
    sprite->scale = Vec3{xScale, 1, sprite->scale.z};
    sprite->shear = Vec2{playerShear, 0};
    changePlayerSub_ = LogicEvents::OnChangePlayer.Add([this](bool is_player) { OnChangePlayer(is_player); });
}

void ShadowAnimator::OnDisable() {
    changePlayerSub_.Reset();
}

void ShadowAnimator::OnChangePlayer(bool is_player) {
    Sprite* sprite = shadow.get();
    if (!sprite) return;
    // A change that comes before the last one has finished takes over from where it stands.
    Tweens::Kill(sprite);
    // The colour tween is keyed by the sprite and the shear tween by the address of its field, so
    // each needs its own kill.
    Tweens::Kill(&sprite->shear);
    const float alpha = is_player ? playerAlpha : enemyAlpha;
    Tweens::ColorTo(
        sprite, [sprite] { return sprite->color; }, [sprite](const Color& c) { sprite->color = c; },
        Color{1, 1, 1, alpha}, changeTime);
    Tweens::FieldTo<Vec2>(TweenTarget(&sprite->shear, sprite), &sprite->shear,
                          Vec2{is_player ? playerShear : enemyShear, 0}, changeTime);
}

} // namespace bd
