/*
 * Drifts a background sprite to the left and recycles it on the right. Start copies the level's
 * play zone into viewRect, Update moves the piece, and NewSpawn gives it a new size, place and
 * speed once it has left the view.
 */
#include "level/FoneLayer.h"

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/render/Sprite.h"
#include "foundation/GameManager.h"
#include "level/BaseLevel.h"

#include <algorithm>

namespace bd {

void FoneLayer::Awake() {
    sprite = GetComponent<Sprite>();
}

float FoneLayer::CalcSpeed() const {
    return speed + Random::Range(0.0f, speedVariance);
}

bool FoneLayer::IsInCamera() const {
    const Sprite* s = sprite.get();
    if (!s) return false;
    const Rect b = s->bounds();
    // Touching an edge still counts as visible.
    return b.xMax() >= viewRect.x && b.x <= viewRect.xMax() && b.yMax() >= viewRect.y &&
           b.y <= viewRect.yMax();
}

void FoneLayer::Start() {
    if (BaseLevel* level = BaseLevel::instance.get()) viewRect = level->playZoneRect;
    cur_speed = CalcSpeed();
    if (!IsInCamera()) NewSpawn();
}

void FoneLayer::Update() {
    Vec3 p = transform().position();
    p.x -= cur_speed * GameManager::dt;
    transform().SetPosition(p);
    // A piece still waiting to the right of the view is left alone.
    if (p.x <= viewRect.xMax() && !IsInCamera()) NewSpawn();
}

void FoneLayer::NewSpawn() {
    if (Sprite* s = sprite.get()) {
        // A variance of 0.2 gives 0.8 to 1.2. The scale is replaced, not multiplied, so it does
        // not build up, and it is set before GenerateNewPos measures the width.
        const float k = 1 + Random::Range(-sizeVariance, sizeVariance);
        s->scale = Vec3{k, k, s->scale.z};
    }
    GenerateNewPos();
    cur_speed = CalcSpeed();
}

void FoneLayer::GenerateNewPos() {
    const Sprite* s = sprite.get();
    const float w = s ? s->bounds().width : 0;
    float base = viewRect.xMax();
    if (const FoneLayer* next = nextFoneObject.get(); next && next->sprite.get()) {
        const Rect nb = next->sprite->bounds();
        // With the view ending at 8 and the next piece 4 wide at x = 9, the base is 11; a piece 2
        // wide then lands at 12 plus the random gap.
        base = std::max(base, next->transform().position().x + nb.width / 2);
    }
    const Vec3 p = transform().position();
    transform().SetPosition(
        Vec3{base + w / 2 + Random::Range(0.0f, xVairance), Random::Range(minY, maxY), p.z});
}

} // namespace bd
