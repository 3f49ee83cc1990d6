#pragma once

#include "road/SplineProxy.h"

namespace bd {

class RoadPiece;

// One road piece seen as a spline; answers zeros while the piece has no spline table.
class SplinePathProxy final : public SplineProxy {
public:
    explicit SplinePathProxy(RoadPiece& piece) : spline_path(&piece) {}

    void ValidateSpline() override {}
    Vec3 GetDistancePos(float distance, float& heading) const override;
    float GetLength() const override;
    Vec3 GetPosition() const override;

    RoadPiece* spline_path;
};

} // namespace bd
