/*
 * Turns the name and progress of the skeleton's current animation into angles, offsets and a tint
 * for the body-part sprites. Each LateUpdate first checks the side's portrait for a new look and
 * then works out the whole pose afresh, so no pose state builds up between frames. Leans and arm
 * angles are multiplied by dir_, which SetLook takes from the portrait's gaze, so one set of
 * formulas serves both facings.
 */
#include "content/duel/CharacterPuppet.h"

#include "content/art/AvatarArt.h"
#include "content/duel/CharacterArt.h"
#include "duel/DuelComponent.h"
#include "duel/gui/AvatarIcon.h"
#include "duel/gui/Gui_DuelPanel.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"

#include <cmath>

namespace bd {

namespace {

// Indexed by Part, so the order must match that enum; both arms use the same picture.
constexpr const char* kFrames[CharacterPuppet::kParts] = {"Shadow", "Arm", "Body", "Head", "Arm"};
constexpr float kHipY = 0.36f;
constexpr float kIdleLength = 1.8f;
const Color kHurt{1, 0.45f, 0.45f, 1};
const Color kBeaten{0.6f, 0.6f, 0.68f, 1};

void Rotate(GameObject* go, float degrees) {
    if (go) go->transform().SetLocalEulerAngles(Vec3{0, 0, degrees});
}

void Place(GameObject* go, float x, float y) {
    if (!go) return;
    const Vec3 at = go->transform().localPosition();
    go->transform().SetLocalPosition(Vec3{x, y, at.z});
}

// The animation's share played, 1 once it ended (its last pose is held).
float Progress(const SkeletonAnimation& s) {
    if (!s.IsPlaying()) return 1;
    const SkeletonAnimationData* a = s.data ? s.data->Find(s.lastAnimationName()) : nullptr;
    // An unknown animation or one of zero length counts as finished, which also avoids dividing by
    // zero. An "attack" of length 0.7 at time 0.35 gives 0.5.
    return a && a->length > 0 ? math::Clamp01(s.currentTime() / a->length) : 1;
}

} // namespace

void CharacterPuppet::Start() {
    FollowPortrait();
    Pose();
}

void CharacterPuppet::SetLook(const std::string& frameId) {
    if (frameId == look_) return;
    look_ = frameId;
    dir_ = AvatarArt::PaletteOf(frameId).gaze < 0 ? -1.0f : 1.0f;
    const SpriteAtlasPtr atlas = CharacterArt::Atlas(frameId);
    for (int i = 0; i < kParts; ++i)
        if (Sprite* s = parts[static_cast<size_t>(i)].get()) s->SetSprite(atlas, kFrames[i]);
}

void CharacterPuppet::FollowPortrait() {
    // The duel or its panel may be absent when Start runs, so the lookup is repeated until a
    // portrait is found.
    if (!portrait_.alive()) {
        const DuelComponent* duel = DuelComponent::instance.get();
        const Gui_DuelPanel* panel = duel ? duel->guiPanel.get() : nullptr;
        if (panel) portrait_ = (player ? panel->playerGui : panel->enemyGui).avatar;
    }
    const AvatarIcon* icon = portrait_.get();
    const Sprite* picture = icon ? icon->GetSprite() : nullptr;
    const SpriteFrame* frame = picture ? picture->frame() : nullptr;
    // Work is done only when the portrait's frame changes; a frame that is null or has no name
    // leaves the last look in place.
    if (frame == portraitFrame_) return;
    portraitFrame_ = frame;
    if (frame && !frame->name.empty()) SetLook(frame->name);
}

void CharacterPuppet::LateUpdate() {
    FollowPortrait();
    Pose();
}

void CharacterPuppet::Pose() {
    const SkeletonAnimation* s = skeleton.get();
    const std::string& anim = s ? s->lastAnimationName() : std::string();
    const float t = s ? Progress(*s) : 0;
    const float d = dir_;
    float hipY = 0, lean = 0, front = 8 * d, back = -8 * d, tilt = 0;
    Color tint = Color::White();
    if (anim == "ouch") {
        // The swing is 0 at both ends and 1 halfway, so the hit starts and ends at rest; facing
        // right, the front arm goes from 8 to -42 degrees and back.
        const float k = std::sin(kPi * t);
        lean = 18 * d * k;
        front = d * (8 - 50 * k);
        back = -d * (8 + 40 * k);
        tilt = 14 * d * k;
        tint = Color::Lerp(Color::White(), kHurt, k);
    } else if (anim == "attack") {
        // Wind up, throw forward, come back.
        const float a = t < 0.35f   ? -70 * (t / 0.35f)
                        : t < 0.55f ? math::Lerp(-70, 115, (t - 0.35f) / 0.2f)
                                    : math::Lerp(115, 8, (t - 0.55f) / 0.45f);
        // The three stages of a meet at their limits: -70 degrees at t = 0.35, 115 at 0.55, and 8
        // at the end, which is the front arm's resting angle.
        front = d * a;
        lean = -10 * d * std::sin(kPi * t);
    } else if (anim == "win") {
        hipY = t < 1 ? 0.28f * std::fabs(std::sin(2 * kPi * t)) : 0;
        front = d * 150;
        back = -d * 150;
        tilt = -6 * d * std::sin(2 * kPi * t);
    } else if (anim == "lose") {
        // Falls fast and settles slowly: t = 0.5 already gives k = 0.75, a lean of 60 degrees and
        // a hip 0.18 lower.
        const float k = 1 - (1 - t) * (1 - t);
        lean = 80 * d * k;
        hipY = -0.24f * k;
        front = d * (8 + 30 * k);
        back = -d * (8 - 20 * k);
        tint = Color::Lerp(Color::White(), kBeaten, k);
    } else {
        // Breathing, whether "idle1" plays or nothing does.
        const float phase = 2 * kPi * (s && s->IsPlaying() ? t : std::fmod(Time::time / kIdleLength, 1.0f));
        hipY = 0.015f * std::sin(phase);
        front = d * (7 + 4 * std::sin(phase));
        back = -d * (7 + 4 * std::sin(phase));
        tilt = 2 * std::sin(phase);
    }
    Place(hip.get(), 0, kHipY + hipY);
    Rotate(hip.get(), lean);
    Rotate(armFront.get(), front);
    Rotate(armBack.get(), back);
    Rotate(head.get(), tilt);
    Place(armFront.get(), 0.19f * d, 0.5f);
    Place(armBack.get(), -0.19f * d, 0.5f);
    // Starts after Shadow, which therefore keeps its own colour.
    for (int i = ArmBack; i < kParts; ++i)
        if (Sprite* p = parts[static_cast<size_t>(i)].get()) p->color = tint;
}

} // namespace bd
