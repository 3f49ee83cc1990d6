// The level's drawings on the debug layer.
#include "engine/core/GameObject.h"
#include "engine/render/DebugDraw.h"
#include "foundation/VideoModeSupport.h"
#include "level/BaseLevel.h"
#include "level/Rocket.h"
#include "level/RocketControl.h"
#include "level/RocketPointer.h"

namespace bd {

namespace {

constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kMagenta{1, 0, 1, 1};
// The play zone's edges reach this far past its corners.
constexpr float kEdgeOverhang = 0.1f;

// The four segments run end to end around the rectangle, each starting at the corner where the
// previous one stopped, all at z 0.
void Outline(const Rect& r, const Color& c) {
    DebugDraw::Line({r.xMin(), r.yMin(), 0}, {r.xMax(), r.yMin(), 0}, c);
    DebugDraw::Line({r.xMax(), r.yMin(), 0}, {r.xMax(), r.yMax(), 0}, c);
    DebugDraw::Line({r.xMax(), r.yMax(), 0}, {r.xMin(), r.yMax(), 0}, c);
    DebugDraw::Line({r.xMin(), r.yMax(), 0}, {r.xMin(), r.yMin(), 0}, c);
}

} // namespace

// The blue line marks the drag zone's offset scaled by dpiFactor, so it moves with the screen's
// density; its ends at x -10 and 10 are fixed.
void RocketControl::OnDrawGizmos() {
    const float y = dragZoneOffset * VideoModeSupport::dpiFactor;
    DebugDraw::Line({-10, y, 0}, {10, y, 0}, kBlue);
    Outline(TapZone(), kYellow);
}

void RocketPointer::OnDrawGizmos() {
    const Rocket* launcher = rocket.get();
    const GameObject* shown = pointer.get();
    // Nothing is drawn while the pointer is inactive in the hierarchy.
    if (!launcher || !shown || !shown->activeInHierarchy()) return;
    // Without an active ball there is no start point for the aim line, so just the sphere is
    // drawn.
    if (const Transform* holder = launcher->activeBallTransform)
        DebugDraw::Line(holder->position(), hit_point, kYellow);
    DebugDraw::WireSphere(shown->transform().position(), radius, kYellow);
}

// Each edge is lengthened at both ends, so the lines cross at the corners: with xMin -4 and xMax 4
// the horizontal ones run from -4.1 to 4.1.
void BaseLevel::OnDrawGizmos() {
    const Rect& r = playZoneRect;
    const float o = kEdgeOverhang;
    DebugDraw::Line({r.xMin() - o, r.yMin(), 0}, {r.xMax() + o, r.yMin(), 0}, kMagenta);
    DebugDraw::Line({r.xMin() - o, r.yMax(), 0}, {r.xMax() + o, r.yMax(), 0}, kMagenta);
    DebugDraw::Line({r.xMin(), r.yMin() - o, 0}, {r.xMin(), r.yMax() + o, 0}, kMagenta);
    DebugDraw::Line({r.xMax(), r.yMin() - o, 0}, {r.xMax(), r.yMax() + o, 0}, kMagenta);
}

} // namespace bd
