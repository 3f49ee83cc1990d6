/*
 * Runs one tween at a time on the sprite's scale. Select and Deselect go through ScaleTo, which
 * can hand over to PlayActiveLoop when its tween completes. Both ScaleTo and the pulse kill the
 * sprite's earlier tweens first, so two of them never pull at the same scale.
 */
#include "map/world/LevelPointOverFx.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "screens/states/States.h"

namespace bd {

void LevelPointOverFx::Awake() {
    sprite = gameObject()->GetComponent<Sprite>();
}

void LevelPointOverFx::Start() {
    if (!sprite) sprite = gameObject()->GetComponent<Sprite>();
}

void LevelPointOverFx::ScaleTo(float to, float time, Ease ease, bool activeAtEnd) {
    Sprite* s = sprite.get();
    if (!s) return;
    Tweens::Kill(s);
    looping_ = false;
    auto tween = Tweens::To<Vec3>(
        TweenTarget(s), [s] { return s->scale; }, [s](const Vec3& v) { s->scale = v; }, Vec3{to, to, 1},
        time);
    tween->SetEase(ease);
    if (activeAtEnd) {
        // The callback can run after this component is gone, so it holds a Ref and checks it
        // instead of using this directly.
        Ref<LevelPointOverFx> self(this);
        tween->OnComplete([self] {
            if (LevelPointOverFx* fx = self.get()) fx->PlayActiveLoop();
        });
    }
}

void LevelPointOverFx::Select(bool activeAtEnd) {
    if (!States::select_level.is_current() || !enabled()) return;
    ScaleTo(scale, fadeInTime, easyIn, activeAtEnd);
}

void LevelPointOverFx::Deselect(bool activeAtEnd) {
    if (!States::select_level.is_current() || !enabled()) return;
    ScaleTo(1, fadeOutTime, easyOut, activeAtEnd);
}

// Deactivate comes first because it puts the scale back to 1 and clears looping_. With curScale
// 1.1 the pulse then swings between 1 and 1.1, whatever scale a hover left behind.
void LevelPointOverFx::PlayActiveLoop() {
    Deactivate();
    Sprite* s = sprite.get();
    if (!s) return;
    auto tween = Tweens::To<Vec3>(
        TweenTarget(s), [s] { return s->scale; }, [s](const Vec3& v) { s->scale = v; },
        Vec3{curScale, curScale, 1}, curScalePeriod);
    tween->SetEase(easyIn);
    tween->SetLoops(-1, LoopType::Yoyo);
    looping_ = true;
}

void LevelPointOverFx::Deactivate() {
    looping_ = false;
    Sprite* s = sprite.get();
    if (!s) return;
    Tweens::Kill(s);
    s->scale = Vec3{1, 1, 1};
}

} // namespace bd
