/*
 * Animates an icon made of a picture, a glow and a number, from its appearance to its fading or
 * flying away. StartIcon and PowerupAttack are routines that wait for their own tweens, while
 * FadeOut and MoveScaleOut hand the running sequence back to the caller. The number lives in
 * ammount, and UpdateNum writes it to the text whenever it changes. Start sets an endless glow
 * pulse going, which StopAllAnimations ends together with the tweens on the number.
 */
#include "duel/DuelSpellIcon.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"
#include "engine/tween/Tweens.h"
#include "level/BaseLevel.h"

#include <cmath>

namespace bd {

namespace {

constexpr float kRadToDeg = 57.29578f;

// A tween of one colour field of `owner` to the same colour with alpha 0.
TweenPtr FadeField(Object* owner, Color* field, float time) {
    // The tween's target is the address of the colour field, the same one StopAllAnimations passes
    // to Tweens::Kill. The lambdas hold that raw address, so the owner goes along with the target.
    return Tweens::AlphaTo(
        TweenTarget(field, owner), [field] { return *field; }, [field](const Color& c) { *field = c; }, 0,
        time);
}

// The tween still runs: neither finished nor dropped.
bool Playing(const TweenPtr& t) {
    return t && t->IsActive() && !t->IsComplete();
}

} // namespace

// --- Text fade ---------------------------------------------------------------------------------

void TextFadeOutParms::InsertInto(Sequence& sequence, float at, float time, Ease ease) const {
    SpriteText* t = text.get();
    if (!t) return;
    // All three colours must fade together, or an outline or half of the gradient would stay
    // visible. A text that is gone adds nothing to the sequence.
    for (Color* field : {&t->topColor, &t->bottomColor, &t->outlineColor}) {
        TweenPtr fade = FadeField(t, field, time);
        fade->SetEase(ease);
        sequence.Insert(at, fade);
    }
}

// Gives null when the text no longer exists, so the result has to be tested before use.
std::shared_ptr<Sequence> TextFadeOutParms::Play(float time, Ease ease) const {
    if (!text.alive()) return nullptr;
    std::shared_ptr<Sequence> sequence = Tweens::NewSequence(text.get());
    InsertInto(*sequence, 0, time, ease);
    return sequence;
}

// --- Shared text operations --------------------------------------------------------------------

std::string DuelSpellIcon::NumberText(const std::string& prefix, int ammount, bool is_procent) {
    // With prefix \"+\", 15 and is_procent set, this gives \"+15%\".
    return prefix + std::to_string(ammount) + (is_procent ? "%" : "");
}

void DuelSpellIcon::SetNumberText(SpriteText& numberText, const std::string& prefix, int ammount,
                                  bool is_procent) {
    numberText.text = NumberText(prefix, ammount, is_procent);
}

TextFadeOutParms DuelSpellIcon::CreateFadeOutTweenParms(SpriteText& sprite_text) {
    // The text is changed at once, not when the fade starts: an outline alpha of 0.8 drops to 0.2.
    // A second call on the same text cuts it again to 0.05.
    sprite_text.outlineColor.a *= 0.25f;
    return TextFadeOutParms{Ref<SpriteText>(&sprite_text)};
}

// --- The icon ----------------------------------------------------------------------------------

void DuelSpellIcon::Start() {
    Sprite* glow = glowSprite.get();
    // Without a glow, or with no time set, the number is not animated either.
    if (!glow || glowScaleTime <= 0) return;
    Transform& g = glow->transform();
    const Vec3 glowScale = g.localScale();
    Tweens::ScaleTo(g, glowScale * glowScaleFactor, glowScaleTime)
        ->SetEase(Ease::InBack)
        .SetLoops(-1, LoopType::Yoyo);
    SpriteText* text = numberText.get();
    if (!text) return;
    Transform& n = text->transform();
    // The number's end size comes from the glow's scale, not its own: scale 1 with factor 2 ends
    // at 1.4, over four times the glow's time.
    Tweens::ScaleTo(n, glowScale * glowScaleFactor * 0.7f, 4 * glowScaleTime)->SetEase(Ease::OutQuart);
    if (numAddY != 0) {
        Vec3 to = n.localPosition();
        to.y += numAddY;
        Tweens::MoveLocalTo(n, to, 4 * glowScaleTime)->SetEase(Ease::Linear);
    }
}

Routine DuelSpellIcon::StartIcon(int ammount_, std::string prefix, bool is_procent, float life_time,
                                 float move_len, bool /*is_player*/, float from_scale) {
    ammount = ammount_;
    Transform& t = transform();
    Vec3 at = t.position();
    // Each call moves the offset another 0.01 towards the viewer, so an icon started later from
    // the same offset lies in front and the two do not flicker at equal depth.
    at.z += cur_icon_z_offset - 3;
    t.SetPosition(at);
    cur_icon_z_offset -= 0.01f;
    // Must come before the rise below, which is relative and starts from the corrected position.
    // It also measures the picture before from_scale is applied.
    KeepInsidePlayZone();
    UpdateNum(prefix, is_procent);

    t.SetLocalScale(Vec3{from_scale, from_scale, from_scale});
    std::shared_ptr<Sequence> appear = Tweens::NewSequence(&t);
    appear->Insert(0, Tweens::ScaleTo(t, Vec3{1, 1, 1}, life_time));
    TweenPtr rise = Tweens::MoveTo(t, Vec3{0, move_len, 0}, life_time);
    rise->SetRelative();
    appear->Insert(0, rise);
    // The flag is tested on each update, so OrientTo also works after the icon has started, and
    // the picture keeps facing the target while the icon rises.
    appear->OnUpdate([this] {
        if (need_orient) FaceTarget();
    });
    const TweenPtr running = appear;
    auto playing = [running] { return Playing(running); };
    co_await WaitWhile(playing);
}

void DuelSpellIcon::KeepInsidePlayZone() {
    const BaseLevel* level = BaseLevel::instance.get();
    const Sprite* icon = iconSprite.get();
    if (!level || !icon) return;
    const Rect& zone = level->playZoneRect;
    if (zone.width <= 0) return;
    // The picture's rectangle in world units, relative to the icon's x.
    Transform& t = transform();
    Vec3 at = t.position();
    const Rect box = icon->bounds();
    // right and left are distances from the icon's x to the picture's edges, so an off-centre
    // picture is handled too. In a zone from 0 to 10, an icon at 9.5 with its right edge 1 further
    // reaches 10.5 and is moved to 9.
    const float right = box.xMax() - at.x;
    const float left = box.xMin() - at.x;
    if (at.x + right > zone.xMax())
        at.x -= at.x + right - zone.xMax();
    else if (at.x + left < zone.xMin())
        at.x += zone.xMin() - (at.x + left);
    t.SetPosition(at);
}

void DuelSpellIcon::FaceTarget() {
    Sprite* icon = iconSprite.get();
    if (!icon) return;
    const Vec3 at = transform().position();
    // The angle counts from the positive x axis: a target to the right gives 0, one straight above
    // gives 90. Just the picture's transform is turned, not the icon's own.
    const float degrees = std::atan2(target_pos.y - at.y, target_pos.x - at.x) * kRadToDeg;
    icon->transform().SetEulerAngles(Vec3{0, 0, degrees});
}

// Stores the target without turning anything yet; the turning happens in the updates of
// StartIcon's sequence.
void DuelSpellIcon::OrientTo(Vec3 target) {
    target_pos = target;
    need_orient = true;
}

void DuelSpellIcon::UpdateNum(const std::string& prefix, bool is_procent) {
    if (SpriteText* text = numberText.get()) SetNumberText(*text, prefix, ammount, is_procent);
}

std::shared_ptr<Sequence> DuelSpellIcon::FadeOut(float fade_time, float move_len, Ease ease_type) {
    return FadeOut(fade_time, Vec3{0, move_len, 0}, ease_type);
}

// Everything is inserted at 0 and lasts fade_time, so parts and movement end together; missing
// parts are left out. The move is relative to the current local position. The caller decides what
// happens to the icon afterwards.
std::shared_ptr<Sequence> DuelSpellIcon::FadeOut(float fade_time, Vec3 fade_move, Ease ease_type) {
    Transform& t = transform();
    std::shared_ptr<Sequence> fade = Tweens::NewSequence(&t);
    if (Sprite* icon = iconSprite.get()) {
        TweenPtr alpha = FadeField(icon, &icon->color, fade_time);
        alpha->SetEase(ease_type);
        fade->Insert(0, alpha);
    }
    if (SpriteText* text = numberText.get())
        CreateFadeOutTweenParms(*text).InsertInto(*fade, 0, fade_time, ease_type);
    if (Sprite* glow = glowSprite.get()) {
        TweenPtr alpha = FadeField(glow, &glow->color, fade_time);
        alpha->SetEase(ease_type);
        fade->Insert(0, alpha);
    }
    TweenPtr move = Tweens::MoveLocalTo(t, fade_move, fade_time);
    move->SetRelative().SetEase(ease_type);
    fade->Insert(0, move);
    return fade;
}

std::shared_ptr<Sequence> DuelSpellIcon::MoveScaleOut(float speed, Vec3 target, float scale_out) {
    Transform& t = transform();
    const Vec3 from = t.position();
    // Keeps the icon's own z, so the depth order holds in flight and the distance is measured in
    // the plane alone.
    const Vec3 to{target.x, target.y, from.z};
    const float distance = Vec3::Distance(to, from);
    // 6 units at speed 3 take 2 seconds. A speed of 0 or less gives time 0 instead of a division
    // by zero.
    const float time = speed > 0 ? distance / speed : 0;
    std::shared_ptr<Sequence> fly = Tweens::NewSequence(&t);
    // Linear, so the speed holds over the whole way.
    TweenPtr move = Tweens::MoveTo(t, to, time);
    move->SetEase(Ease::Linear);
    TweenPtr scale = Tweens::ScaleTo(t, Vec3{scale_out, scale_out, scale_out}, time);
    scale->SetEase(Ease::Linear);
    fly->Insert(0, move);
    fly->Insert(0, scale);
    return fly;
}

Routine DuelSpellIcon::PowerupAttack(int powerup, float powerupTime, float powerupScale) {
    ammount += powerup;
    // The empty prefix drops any sign or percent mark: 5 raised by 3 shows as \"8\".
    UpdateNum("", false);
    std::shared_ptr<Sequence> grow = Tweens::NewSequence(&transform());
    if (SpriteText* text = numberText.get()) {
        Transform& n = text->transform();
        const Vec3 size = n.localScale();
        TweenPtr shrink = Tweens::ScaleTo(n, size * powerupScale, powerupTime);
        // The number starts enlarged and returns to its size, whereas the picture below grows and
        // stays enlarged.
        shrink->From();
        grow->Insert(0, shrink);
    }
    if (Sprite* icon = iconSprite.get()) {
        Transform& p = icon->transform();
        grow->Insert(0, Tweens::ScaleTo(p, p.localScale() * powerupScale, powerupTime));
    }
    const TweenPtr running = grow;
    auto playing = [running] { return Playing(running); };
    co_await WaitWhile(playing);
}

// Stops the glow, the number and the icon's own Animation where they stand, with no return to
// their starting values. Tweens on the icon's own transform, such as the flight from MoveScaleOut,
// are not stopped here.
void DuelSpellIcon::StopAllAnimations() {
    if (Sprite* glow = glowSprite.get()) {
        Tweens::Kill(&glow->transform());
        Tweens::Kill(&glow->color);
    }
    if (SpriteText* text = numberText.get()) {
        Tweens::Kill(&text->topColor);
        Tweens::Kill(&text->bottomColor);
        Tweens::Kill(&text->outlineColor);
        Tweens::Kill(&text->transform());
    }
    if (Animation* own = GetComponent<Animation>()) own->Stop();
}

} // namespace bd
