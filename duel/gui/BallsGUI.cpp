/*
 * Keeps a row of ball sprites centred on its own transform, with a shots counter beside it. Awake
 * records the counter's colours and the row's scale; Init then filters the sprite list by a colour
 * mask and slides the remaining balls into place. Init replaces the list it reads, so an index
 * stands for a colour only until Init has run. Ball moves are tweens on the balls' transforms and
 * the ping is one on the row's own, so killing one kind leaves the other running.
 */
#include "duel/gui/BallsGUI.h"

#include "engine/core/GameObject.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <string>

namespace bd {

namespace {

constexpr float kMoveTime = 0.3f;
constexpr float kPingTime = 0.3f;
// An even count makes the yoyo end where it began; 6 loops of 0.3 s last 1.8 s.
constexpr int kPingLoops = 6;
constexpr Vec3 kPingScale{1.8f, 1.8f, 1};

} // namespace

void BallsGUI::Awake() {
    if (const SpriteText* t = number.get()) {
        activeColorTop = t->topColor;
        activeColorBottom = t->bottomColor;
    }
    ownScale_ = transform().localScale();
    for (const Ref<Sprite>& ball : aviableBalls)
        if (Sprite* s = ball.get()) s->SetEnabled(false);
}

void BallsGUI::OnDestroy() {
    Tweens::Kill(&transform());
}

void BallsGUI::OnDrawGizmos() {
    const Color yellow{1, 0.92f, 0.016f, 1};
    const Vec3 left = transform().TransformPoint(Vec3{-maxBallDistance / 2, 0, 0});
    const Vec3 right = transform().TransformPoint(Vec3{maxBallDistance / 2, 0, 0});
    DebugDraw::Line(left, right, yellow);
    DebugDraw::WireSphere(left, 0.1f, yellow);
    DebugDraw::WireSphere(right, 0.1f, yellow);
}

void BallsGUI::Init(int ballsMask, bool isPlayer) {
    isPlayerBalls = isPlayer;
    std::vector<Ref<Sprite>> kept;
    for (size_t colour = 0; colour < aviableBalls.size(); ++colour) {
        Sprite* s = aviableBalls[colour].get();
        if (!s) continue;
        // The bound keeps the shift within a 32-bit int. Mask 5 (binary 101) keeps colours 0 and
        // 2.
        const bool on = colour < 31 && (ballsMask >> colour & 1) != 0;
        s->SetEnabled(on);
        if (on) kept.push_back(aviableBalls[colour]);
    }
    aviableBalls = std::move(kept);
    // Depths are read before the layout adds its own z step, so a repeated layout starts from the
    // same base and z does not build up.
    depth_.clear();
    for (const Ref<Sprite>& ball : aviableBalls)
        depth_.push_back(ball->transform().localPosition().z);
    UpdatePositions();
}

Vec3 BallsGUI::CalcPosForIndex(int index, int all) const {
    if (all <= 1) return Vec3{};
    // Two balls stand half the span apart, not at its ends. With maxBallDistance 4 and
    // maxBallSpace 3, two balls get x -1 and 1, five get -2 to 2.
    float space = all == 2 ? maxBallDistance / 2 : maxBallDistance / static_cast<float>(all - 1);
    space = std::min(space, maxBallSpace);
    const float x = space * static_cast<float>(index) - space * static_cast<float>(all - 1) / 2;
    return Vec3{x, 0, 0.01f * static_cast<float>(index)};
}

void BallsGUI::UpdatePositions() {
    const int all = static_cast<int>(aviableBalls.size());
    for (int i = 0; i < all; ++i) {
        Sprite* s = aviableBalls[static_cast<size_t>(i)].get();
        if (!s) continue;
        Vec3 to = CalcPosForIndex(i, all);
        if (static_cast<size_t>(i) < depth_.size()) to.z += depth_[static_cast<size_t>(i)];
        Transform& t = s->transform();
        Tweens::Kill(&t);
        Tweens::MoveLocalTo(t, to, kMoveTime);
    }
}

void BallsGUI::SetCurrentCounter(int counter, bool is_active) {
    SpriteText* t = number.get();
    if (!t) return;
    t->text = std::to_string(counter);
    t->topColor = is_active ? activeColorTop : nonActiveColor;
    t->bottomColor = is_active ? activeColorBottom : nonActiveColor;
}

void BallsGUI::Ping() {
    Transform& t = transform();
    Tweens::Kill(&t);
    // A ping killed midway leaves an in-between scale, which the new tween would otherwise take as
    // its start.
    t.SetLocalScale(ownScale_);
    Tweens::ScaleTo(t, kPingScale, kPingTime)->SetEase(Ease::InQuad).SetLoops(kPingLoops, LoopType::Yoyo);
}

Vec3 BallsGUI::GetTargetPos() const {
    if (const SpriteText* t = number.get()) return t->transform().position();
    return transform().position();
}

} // namespace bd
