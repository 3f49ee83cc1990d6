/*
 * Drives a caption's scale and alpha from its age, which OnEnable resets and Update advances until
 * the object is destroyed.
 */
#include "content/levels/TimedCaption.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace bd {

void TimedCaption::OnEnable() {
    age_ = 0;
    transform().SetLocalScale(Vec3{0.6f, 0.6f, 1});
}

void TimedCaption::Update() {
    age_ += Time::deltaTime;
    // A zero popTime means full size at once and avoids a division by zero.
    const float pop = popTime > 0 ? math::Clamp01(age_ / popTime) : 1.0f;
    const float s = 0.6f + 0.4f * pop;
    transform().SetLocalScale(Vec3{s, s, 1});
    const float left = lifetime - age_;
    // With the default times alpha stays 1 until age 1.15; at 1.325 there are 0.175 seconds left
    // and alpha is 0.5.
    const float alpha = fadeTime > 0 ? math::Clamp01(left / fadeTime) : (left > 0 ? 1.0f : 0.0f);
    for (SpriteText* text : gameObject()->GetComponentsInChildren<SpriteText>()) {
        text->topColor.a = alpha;
        text->bottomColor.a = alpha;
        text->outlineColor.a = alpha;
    }
    for (Sprite* sprite : gameObject()->GetComponentsInChildren<Sprite>())
        sprite->SetAlpha(alpha);
    if (age_ >= lifetime) World::Destroy(gameObject());
}

} // namespace bd
