#pragma once

#include "road/SplineProxy.h"

#include <vector>

namespace bd {

class GraphPath;
class RoadPiece;

// A whole route seen as one spline: distances run across its pieces in order.
class GraphPathSplineProxy final : public SplineProxy {
public:
    // Validates every piece and sums their lengths; throws "Error null spline" + the piece's
    // name when a piece still has no spline table.
    explicit GraphPathSplineProxy(const GraphPath& route);

    void ValidateSpline() override;
    // Up to 0.001 beyond a piece's end still maps onto that piece; beyond the route's end logs
    // "Error distance" and answers zeros.
    Vec3 GetDistancePos(float distance, float& heading) const override;
    float GetLength() const override { return length; }
    Vec3 GetPosition() const override;

    std::vector<RoadPiece*> pathes;
    float length = 0;
};

} // namespace bd
