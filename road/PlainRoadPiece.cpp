/*
 * Feeds control points held in memory to the spline, committing at once whenever this class
 * replaces or flattens them.
 */
#include "road/PlainRoadPiece.h"

namespace bd {

PlainRoadPiece::PlainRoadPiece(std::string name, std::vector<Vec3> points, int density)
    : name_(std::move(name)), points_(std::move(points)) {
    // Must precede the commit, which passes it to the spline.
    smooth = density;
    CommitToSpline();
}

std::string PlainRoadPiece::GetPointName(int index) const {
    if (index < 0 || index >= GetPointCount()) return {};
    // A name list shorter than the points is allowed; the remaining points get numbered names.
    if (index < static_cast<int>(pointNames_.size())) return pointNames_[index];
    return "Point" + std::to_string(index);
}

void PlainRoadPiece::CommitToSpline() {
    spline.SetPathPoints(points_, smooth);
}

void PlainRoadPiece::ValidateSpline() {
    if (!spline.HasTable()) CommitToSpline();
}

void PlainRoadPiece::AlignAtPlane(float z) {
    for (Vec3& p : points_)
        p.z = z;
    CommitToSpline();
}

void PlainRoadPiece::SetPoints(std::vector<Vec3> points) {
    points_ = std::move(points);
    CommitToSpline();
}

} // namespace bd
