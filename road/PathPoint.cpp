/*
 * Links a control point to the road piece that holds it and derives its role from its index and
 * the piece's point count. Without a live piece each role query answers false, which in turn makes
 * CanConnect refuse. Joining two pieces is left to the piece itself once that check passes.
 */
#include "road/PathPoint.h"

#include "engine/core/GameObject.h"
#include "road/SplinePath.h"

#include <algorithm>
#include <stdexcept>

namespace bd {

void PathPoint::OnDestroy() {
    SplinePath* piece = parent_path.get();
    if (!piece) return;
    const auto& list = piece->path_points;
    // A point that the piece no longer lists merely drops its reference.
    if (std::find(list.begin(), list.end(), this) != list.end())
        piece->ExcludePoint(this);
    else
        parent_path.reset();
}

SplinePath* PathPoint::path() const {
    return parent_path.get();
}

void PathPoint::SetPath(SplinePath* piece) {
    parent_path = piece;
}

bool PathPoint::IsStartEndPoint() const {
    const SplinePath* piece = parent_path.get();
    if (!piece) return false;
    // With 6 points the road's ends are 1 and 4, the outer controls 0 and 5, and the middle points
    // 2 and 3.
    return index == 1 || index == piece->GetPointCount() - 2;
}

bool PathPoint::IsControlPoint() const {
    const SplinePath* piece = parent_path.get();
    if (!piece) return false;
    return index == 0 || index == piece->GetPointCount() - 1;
}

bool PathPoint::IsMiddlePoint() const {
    const SplinePath* piece = parent_path.get();
    if (!piece) return false;
    return index >= 2 && index < piece->GetPointCount() - 2;
}

bool PathPoint::CanConnect(const PathPoint* other) const {
    // Two points of the same piece are refused, so a piece is never attached to itself here.
    if (!other || !path() || !other->path() || other->path() == path()) return false;
    return IsStartEndPoint() && other->IsStartEndPoint();
}

bool PathPoint::AttachPath(PathPoint* other) {
    if (!CanConnect(other)) return false;
    path()->Attach(this, other);
    return true;
}

bool PathPoint::Smooth(PathPoint* other) {
    if (!CanConnect(other)) return false;
    path()->Smooth(this, other);
    return true;
}

void PathPoint::TryAutoConnect() {
    if (parent_path.alive()) throw std::logic_error("TryAutoConnect with life parent path");
    if (SplinePath* piece = FindParentPath()) piece->AddPathPoint(this);
}

SplinePath* PathPoint::FindParentPath() const {
    const Transform* parent = gameObject() ? gameObject()->transform().parent() : nullptr;
    return parent ? parent->gameObject()->GetComponent<SplinePath>() : nullptr;
}

bool PathPoint::IsPositionChanged() {
    const Vec3 now = gameObject()->transform().position();
    // Moves shorter than about 0.00001 units are ignored, and prev_position then stays put, so
    // slow drift adds up until it is reported.
    if ((now - prev_position).SqrLength() < 9.9999994e-11f) return false;
    prev_position = now;
    return true;
}

bool PathPoint::IsIndexChanged() {
    if (index == prev_index) return false;
    prev_index = index;
    return true;
}

} // namespace bd
