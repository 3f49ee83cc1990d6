/*
 * Keeps a launcher's x inside a range taken from the play zone and tells which balls it can reach.
 * Init sets min_x and max_x, on which UpdateTransform and the range checks depend, so it has to
 * run first. Movement is requested through targetCursorPos and takes effect in UpdateTransform.
 */
#include "level/SlideRocket.h"

#include "duel/ai/AIBonuses.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "foundation/GamePrefs.h"
#include "level/BaseLevel.h"
#include "road/Ball.h"
#include "road/Layer.h"

namespace bd {

void SlideRocket::Init() {
    InitBallSizes();
    InitSlidePoses();
}

void SlideRocket::InitAfterLevelInit() {
    if (AIBonuses* ai = aiBonuses.get()) ai->InitBonuses();
}

void SlideRocket::InitSlidePoses() {
    float xMin = 0, width = 0;
    if (const BaseLevel* level = BaseLevel::instance.get()) {
        xMin = level->playZoneRect.xMin();
        width = level->playZoneRect.width;
    }
    // A zone from -5 with width 10 and a sideOffset of 1 gives the range -4 to 4, with the
    // launcher at 0.
    min_x = xMin + sideOffset;
    max_x = xMin + width - sideOffset;
    Vec3 p = transform().position();
    p.x = (min_x + max_x) * 0.5f;
    transform().SetPosition(p);
    // The target starts at the same place, so the next UpdateTransform does not pull the launcher
    // away.
    targetCursorPos = p;
}

void SlideRocket::UpdateTransform() {
    Vec3 p = transform().position();
    const float x = math::Clamp(targetCursorPos.x, min_x, max_x);
    const bool moved = x != p.x;
    p.x = x;
    transform().SetPosition(p);
    OnMove(moved);
}

bool SlideRocket::IsBallReached(const Ball* ball) const {
    if (!ball) return false;
    const float x = ball->transform().position().x;
    return x >= min_x && x <= max_x;
}

bool SlideRocket::IsBallInXRange(float x) const {
    const float expand = GamePrefs::instance()->ADD_ROCKET_X_EXPAND;
    return min_x - expand <= x && x <= max_x + expand;
}

bool SlideRocket::CheckBallCollision(Vec3 offset, const Ball* ball, bool is_player) const {
    if (!ball) return false;
    // The y offset is mirrored for the player, matching the cast, which goes down for the player
    // and up for the opponent.
    const Vec3 origin =
        ball->transform().position() + Vec3{offset.x, is_player ? -offset.y : offset.y, offset.z};
    if (!IsBallInXRange(origin.x)) return false;
    const float radius = Ball::RADIUS() * GamePrefs::instance()->CAST_SPHERE_RADIUS_FACTOR;
    const Vec3 dir = is_player ? Vec3{0, -1, 0} : Vec3{0, 1, 0};
    for (const RaycastHit& hit : Physics::SphereCastAll(
             origin, radius, dir, 100, Layer::MASK_TRAJECTORY_BALLS() | Layer::MASK_OBSTACLES())) {
        GameObject* go = hit.gameObject();
        // A single hit on anything but the ball's own colliders blocks the line; no hits at all
        // leave it free.
        if (!go || go->GetComponentInParent<Ball>() != ball) return false;
    }
    return true;
}

} // namespace bd
