// The special levels' drawings on the debug layer.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "level/special/BeetleBrain.h"
#include "level/special/BeetleSpawner.h"
#include "level/special/CircleController.h"
#include "level/special/CircleController2.h"
#include "level/special/FireBall.h"
#include "level/special/VoronCtrl.h"
#include "level/special/VoronSpawner.h"
#include "level/special/WispAI.h"
#include "level/special/WispSpawner.h"

namespace bd {

namespace {

// Given to the circles as their facing, so that they lie flat in the xy plane.
constexpr Vec3 kFacing{0, 0, 1};
constexpr Color kCyan{0, 1, 1, 1};
constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kHalfRed{1, 0, 0, 0.5f};

// Walks the four corners in order and returns to the first, with the outline at z = 0.
void Outline(const Rect& r, const Color& c) {
    DebugDraw::Line({r.xMin(), r.yMin(), 0}, {r.xMax(), r.yMin(), 0}, c);
    DebugDraw::Line({r.xMax(), r.yMin(), 0}, {r.xMax(), r.yMax(), 0}, c);
    DebugDraw::Line({r.xMax(), r.yMax(), 0}, {r.xMin(), r.yMax(), 0}, c);
    DebugDraw::Line({r.xMin(), r.yMax(), 0}, {r.xMin(), r.yMin(), 0}, c);
}

} // namespace

void CircleController::OnDrawGizmos() {
    const Vec3 centre = transform().position();
    DebugDraw::WireCircle(centre, kFacing, cur_radius, kCyan);
    // A bare circle would look the same at any angle; this radius along the object's right axis
    // shows its rotation.
    DebugDraw::Ray(centre, transform().right() * cur_radius, kYellow);
}

void CircleController2::OnDrawGizmos() {
    // The base call keeps the current radius and its direction visible next to the two fixed
    // limits.
    CircleController::OnDrawGizmos();
    const Vec3 centre = transform().position();
    DebugDraw::WireCircle(centre, kFacing, maxRadius, kRed);
    DebugDraw::WireCircle(centre, kFacing, sparksRadiusStart, kWhite);
}

void WispAI::OnDrawGizmos() {
    DebugDraw::WireCircle(transform().position(), kFacing, attackRadius, kHalfRed);
}

void WispSpawner::OnDrawGizmos() {
    Outline(wispFlyZone, kYellow);
    Outline(MirroredZone(), kYellow);
}

void BeetleBrain::OnDrawGizmos() {
    const Vec3 at = transform().position();
    const Vec3 from{at.x, at.y + yFireOffset, 0};
    // A beetle with no sideways velocity counts as facing left.
    const Vec3 dir = velocity.x > 0 ? Vec3{1, 0, 0} : Vec3{-1, 0, 0};
    DebugDraw::Ray(from, dir * fireDistance, is_fire ? kRed : kYellow);
}

void BeetleSpawner::OnDrawGizmos() {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Vec3 bottomLeft = camera->ViewportToWorldPoint({0, 0, 0});
    const Vec3 topRight = camera->ViewportToWorldPoint({1, 1, 0});
    // One line stands fireOffset inside each screen edge: with edges at -8 and 8 and an offset of
    // 1, they are at x = -7 and x = 7.
    for (float x : {bottomLeft.x + fireOffset, topRight.x - fireOffset})
        DebugDraw::Line({x, bottomLeft.y, 0}, {x, topRight.y, 0}, kYellow);
}

void VoronSpawner::OnDrawGizmos() {
    DebugDraw::WireSphere(transform().position(), testRadius, kYellow);
}

void VoronCtrl::OnDrawGizmos() {
    DebugDraw::WireSphere(transform().position(), throwSpread, kYellow);
}

void FireBall::OnDrawGizmos() {
    const Vec3 centre = transform().position();
    DebugDraw::WireSphere(centre, maxDamageRadius, kRed);
    // The yellow sphere is the blast reach at this shot's charge, the same product VoronCollision
    // tests against: a radius of 3 at half charge reaches 1.5. With no charge there is no reach to
    // draw, and only the red maximum shows.
    if (damageK1 > 0) DebugDraw::WireSphere(centre, maxDamageRadius * damageK1, kYellow);
}

} // namespace bd
