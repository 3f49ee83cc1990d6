/*
 * Two rows that clone a template ball and tween the balls to their places. BallStepCounter keeps
 * its balls as a pool: it grows to the largest count asked for, and smaller counts just deactivate
 * the surplus. BallProgress makes new copies for a value, then sets full balls and half markers by
 * what is left of the value at each position. Both do nothing without firstBall.
 */
#include "map/hud/BallRows.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace bd {

namespace {

constexpr float kMoveTime = 0.3f;

// A sprite like `source` on a new object under `parent`.
Sprite* CopySprite(const Sprite& source, Transform& parent) {
    // Copies the look but not the place: callers set the local position, and children such as the
    // half marker need a copy of their own.
    GameObject* go = GameObject::Create(source.gameObject()->name + "(Clone)", &parent);
    auto* s = go->AddComponent<Sprite>(source.atlas(), source.frameIndex());
    s->scale = source.scale;
    s->flipX = source.flipX;
    s->flipY = source.flipY;
    s->color = source.color;
    s->sortingLayer = source.sortingLayer;
    s->sortingOrder = source.sortingOrder;
    s->sharedMaterial = source.sharedMaterial;
    return s;
}

// The first sprite on a child object of `ball`: its half marker.
Sprite* MarkerOf(const Sprite* ball) {
    if (!ball) return nullptr;
    for (Transform* child : ball->transform().children())
        if (Sprite* s = child->gameObject()->GetComponent<Sprite>()) return s;
    return nullptr;
}

} // namespace

// --- BallStepCounter -------------------------------------------------------------------------------

void BallStepCounter::Start() {
    // The template itself becomes ball 0, hidden until a count needs it. As cur_count is 0, a
    // first UpdateBallCount(0) changes nothing.
    balls.clear();
    if (Sprite* first = firstBall.get()) {
        balls.emplace_back(first);
        first->gameObject()->SetActive(false);
    }
    cur_count = 0;
}

void BallStepCounter::UpdateBallCount(int count) {
    if (count != cur_count) SetCurrentCount(count);
}

// Slots are centred on the origin. With both limits 1, three balls get d = 1 / 2 = 0.5 and stand
// at -0.5, 0 and 0.5; two balls use half the distance and stand at -0.25 and 0.25. A single ball
// returns early, as n - 1 would be a zero divisor. The z step gives each ball its own depth.
Vec3 BallStepCounter::SlotOf(int i, int n) const {
    if (n == 1) return Vec3::Zero();
    const float d = n == 2 ? maxBallDistance * 0.5f : maxBallDistance / static_cast<float>(n - 1);
    const float s = std::min(maxBallSpace, d);
    const float v = s * static_cast<float>(i) - s * static_cast<float>(n - 1) * 0.5f;
    const float z = static_cast<float>(i) * 0.01f;
    return align == ALIGN::HORIZONTAL ? Vec3{v, 0, z} : Vec3{0, v, z};
}

void BallStepCounter::SetCurrentCount(int count) {
    count = std::max(0, count);
    const Sprite* first = firstBall.get();
    if (!first) return;
    while (static_cast<int>(balls.size()) < count) {
        Sprite* s = CopySprite(*first, transform());
        s->transform().SetLocalPosition(Vec3::Zero());
        s->transform().SetLocalScale(Vec3{1, 1, 1});
        s->gameObject()->SetActive(false);
        balls.emplace_back(s);
    }
    for (int i = 0; i < static_cast<int>(balls.size()); ++i) {
        Sprite* s = balls[static_cast<size_t>(i)].get();
        if (!s) continue;
        // Only balls that become visible restart at the centre; those already shown slide on from
        // where they are. Going from 2 to 4 resets balls 2 and 3. This needs the old cur_count, so
        // it is updated after the loop.
        if (i < count && i >= cur_count) {
            s->transform().SetLocalPosition(Vec3::Zero());
            s->gameObject()->SetActive(true);
        } else if (i >= count) {
            s->gameObject()->SetActive(false);
        }
    }
    cur_count = count;
    for (int i = 0; i < count; ++i)
        if (Sprite* s = balls[static_cast<size_t>(i)].get())
            Tweens::MoveLocalTo(s->transform(), SlotOf(i, count), kMoveTime);
}

// --- BallProgress ----------------------------------------------------------------------------------

void BallProgress::Hide() {
    for (Sprite* s : gameObject()->GetComponentsInChildren<Sprite>(true))
        s->SetEnabled(false);
}

void BallProgress::SetValue(float v) {
    Sprite* first = firstBall.get();
    if (!first) return;
    if (v == 0) {
        first->SetEnabled(false);
        if (Sprite* marker = MarkerOf(first)) marker->SetEnabled(false);
        return;
    }
    // Rounds halves up: 2.5 gives 3 balls and 2.4 gives 2. At least one ball is kept, so that 0.3
    // can still show the first marker.
    const int n = std::max(1, static_cast<int>(std::floor(v + 0.5f)));
    if (balls.empty()) balls.emplace_back(first);
    Sprite* firstMarker = MarkerOf(first);
    for (int i = 1; i < n; ++i) {
        Sprite* s = CopySprite(*first, transform());
        // Size is reset to 1 and just the sign is kept, so a mirrored template gives mirrored
        // copies.
        s->scale = Vec3{s->scale.x < 0 ? -1.0f : 1.0f, s->scale.y < 0 ? -1.0f : 1.0f, 1};
        s->transform().SetLocalPosition(first->transform().localPosition());
        if (firstMarker) {
            Sprite* m = CopySprite(*firstMarker, s->transform());
            m->transform().SetLocalPosition(firstMarker->transform().localPosition());
            m->scale = Vec3{m->scale.x < 0 ? -1.0f : 1.0f, m->scale.y < 0 ? -1.0f : 1.0f, 1};
        }
        balls.emplace_back(s);
    }
    // The row is the first ball and the copies of this call.
    const size_t from = balls.size() - static_cast<size_t>(n - 1);
    std::vector<Sprite*> row{first};
    for (size_t k = from; k < balls.size(); ++k)
        row.push_back(balls[k].get());
    for (int i = 0; i < static_cast<int>(row.size()); ++i) {
        Sprite* ball = row[static_cast<size_t>(i)];
        if (!ball) continue;
        Sprite* marker = MarkerOf(ball);
        // For v = 2.5 the rests are 2.5, 1.5 and 0.5: the first two balls lose their markers,
        // while the third, at exactly 0.5, keeps its marker as it is. Below 0.5 the ball is hidden
        // and the first marker alone stands for the value.
        const float r = v - static_cast<float>(i);
        if (r < 0.5f) {
            ball->SetEnabled(false);
            if (marker) marker->SetEnabled(i == 0 && v > 0 && v < 0.5f);
        } else {
            ball->SetEnabled(true);
            if (marker && r > 0.5f) marker->SetEnabled(false);
        }
    }
    // The spacing is at most a third of the width: with width 3, two balls stand 1 apart, while
    // five stand 0.75 apart and fill it. The first ball is not moved.
    const float step = n < 2 ? width : std::min(width / static_cast<float>(n - 1), width / 3);
    const float z = firstMarker ? firstMarker->transform().localPosition().z : 0;
    const float dir = side == SIDE::RIGHT ? 1.0f : -1.0f;
    for (int i = 1; i < static_cast<int>(row.size()); ++i)
        if (Sprite* ball = row[static_cast<size_t>(i)])
            Tweens::MoveLocalTo(ball->transform(),
                                Vec3{dir * step * static_cast<float>(i), 0, z * 1.1f * static_cast<float>(i)},
                                kMoveTime);
}

} // namespace bd
