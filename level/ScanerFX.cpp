/*
 * Puts the scanner material on a sprite while the component is enabled and hands it a fresh
 * texture matrix each frame. StartFX only stores the timing and the callback; Update then builds
 * the matrix from `progress` before advancing the timer, and UpdateTimer disables the component
 * once the time is over. OnDisable gives the sprite its former material and clears the callback
 * and duration, so each timed sweep needs its own StartFX.
 */
#include "level/ScanerFX.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace bd {

void ScanerFX::StartFX(float time, std::function<void(Sprite*)> onDoneFunc, float timeD) {
    OnDoneFX = std::move(onDoneFunc);
    progress = 0;
    timer = 0;
    time_len = time;
    timeDelegate = timeD;
    range = 1;
    delegateStarted = false;
}

void ScanerFX::Start() {
    delegateStarted = false;
    progress = 0;
    range = 1;
    sprite = GetComponent<Sprite>();
    if (Sprite* s = sprite.get()) oldMaterial = s->sharedMaterial;
    SetScanerMaterial();
    UpdateMatrix();
}

void ScanerFX::SetScanerMaterial() {
    Sprite* s = sprite.get();
    // A sprite that already has the scanner material is left alone; otherwise oldMaterial would
    // become the scanner material and the original could not be restored.
    if (!scanerMaterial || !s || s->sharedMaterial == scanerMaterial) return;
    oldMaterial = s->sharedMaterial;
    s->sharedMaterial = scanerMaterial;
    // The sprite's own picture: its material's, else its atlas.
    TexturePtr picture = oldMaterial ? oldMaterial->mainTexture() : nullptr;
    if (!picture && s->atlas()) picture = s->atlas()->texture();
    scanerMaterial->SetMainTexture(picture);
}

void ScanerFX::RestoreOldMaterial() {
    Sprite* s = sprite.get();
    if (s && s->sharedMaterial != oldMaterial) s->sharedMaterial = oldMaterial;
}

void ScanerFX::OnEnable() {
    SetScanerMaterial();
    progress = 0;
}

void ScanerFX::OnDisable() {
    RestoreOldMaterial();
    OnDoneFX = nullptr;
    timer = 0;
    time_len = 0;
}

void ScanerFX::Update() {
    if (!scanerMaterial) return;
    UpdateMatrix();
    UpdateTimer(Time::deltaTime);
}

void ScanerFX::UpdateTimer(float dt) {
    if (time_len <= 0) return;
    timer += dt;
    // With a time_len of 2 and a timeDelegate of 0.5 the callback runs once, in the first frame
    // past 1 second. It comes before the disabling below, since OnDisable clears OnDoneFX.
    if (timer > time_len * timeDelegate && !delegateStarted) {
        delegateStarted = true;
        if (OnDoneFX) OnDoneFX(sprite.get());
    }
    if (timer > time_len)
        SetEnabled(false);
    else
        progress = timer / time_len;
}

void ScanerFX::UpdateMatrix() {
    Sprite* s = sprite.get();
    const SpriteFrame* f = s ? s->frame() : nullptr;
    if (!f || !scanerMaterial) return;
    const TexturePtr& tex = s->atlas()->texture();
    const float tw = tex && tex->width() > 0 ? static_cast<float>(tex->width()) : 1;
    const float th = tex && tex->height() > 0 ? static_cast<float>(tex->height()) : 1;
    // The frame's texture rectangle with the origin at the bottom-left, as texture matrices take it.
    const float x = f->rect.x / tw, w = f->rect.width / tw, h = f->rect.height / th;
    const float y = 1 - f->rect.yMax() / th;
    const Mat4 t1 = Mat4::Translate(Vec3{pos_offset.x, pos_offset.y, pos_offset.z});
    const Mat4 rs = Mat4::TRS(Vec3::Zero(), Quat::Euler(0, 0, transform().localEulerAngles().z),
                              Vec3{w > 0 ? 1 / w : 0, h > 0 ? 1 / h : 0, 0});
    // Read from right to left, the product centres the frame on the origin, scales it to unit size
    // and rotates it, then moves it by pos_offset. Unrotated, a frame with x 0.25 and w 0.5 maps
    // its left edge to (0.25 - 0.5) * 2 + 0.5 = 0.
    neg_offset.x = -(x + w / 2);
    neg_offset.y = -(y + h / 2);
    const Mat4 t2 = Mat4::Translate(Vec3{neg_offset.x, neg_offset.y, neg_offset.z});
    Mat4 m = t1 * rs * t2;
    progress = std::clamp(progress, 0.0f, 1.0f);
    // The shift runs from +range at progress 0 through 0 at one half to -range at 1.
    m.at(1, 3) += range * (1 - 2 * progress);
    scanerMaterial->SetMatrix("_Rotation", m);
}

} // namespace bd
