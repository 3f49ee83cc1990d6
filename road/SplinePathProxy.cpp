/*
 * Each distance or length query fetches the piece's spline anew through GetValidSpline, so no
 * Spline pointer outlives a call; the position comes from the piece itself.
 */
#include "road/SplinePathProxy.h"

#include "road/RoadPiece.h"

namespace bd {

Vec3 SplinePathProxy::GetDistancePos(float distance, float& heading) const {
    if (const Spline* s = spline_path->GetValidSpline()) return s->GetDistancePos(distance, heading);
    heading = 0;
    return Vec3::Zero();
}

float SplinePathProxy::GetLength() const {
    const Spline* s = spline_path->GetValidSpline();
    return s ? s->GetLength() : 0.0f;
}

Vec3 SplinePathProxy::GetPosition() const {
    return spline_path->GetPosition();
}

} // namespace bd
