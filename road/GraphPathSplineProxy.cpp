/*
 * Lets a whole route be sampled like a single spline. The constructor validates each piece and
 * sums the lengths once; GetDistancePos then walks the pieces, subtracting lengths until the
 * remaining distance falls inside one.
 */
#include "road/GraphPathSplineProxy.h"

#include "engine/log/Log.h"
#include "road/Edge.h"
#include "road/GraphPath.h"
#include "road/RoadPiece.h"

#include <stdexcept>

namespace bd {

GraphPathSplineProxy::GraphPathSplineProxy(const GraphPath& route) {
    pathes.reserve(route.edges.size());
    for (const Edge* e : route.edges)
        pathes.push_back(e->spline_path);
    for (RoadPiece* piece : pathes) {
        piece->ValidateSpline();
        const Spline* s = piece->GetValidSpline();
        if (!s) throw std::runtime_error("Error null spline" + piece->GetPieceName());
        length += s->GetLength();
    }
}

void GraphPathSplineProxy::ValidateSpline() {
    for (RoadPiece* piece : pathes)
        piece->ValidateSpline();
}

Vec3 GraphPathSplineProxy::GetDistancePos(float distance, float& heading) const {
    float d = distance;
    for (const RoadPiece* piece : pathes) {
        const Spline* s = piece->GetValidSpline();
        if (!s) continue;
        const float l = s->GetLength();
        // With pieces of 100 and 50, distance 120 becomes 20 on the second piece. The small
        // tolerance keeps a sum that rounding pushed just past the route's end from being reported
        // as an error.
        if (d - l < 0.001f) return s->GetDistancePos(d, heading);
        d -= l;
    }
    Log::Error("Error distance");
    heading = 0;
    return Vec3::Zero();
}

Vec3 GraphPathSplineProxy::GetPosition() const {
    return pathes.empty() ? Vec3::Zero() : pathes.front()->GetPosition();
}

} // namespace bd
