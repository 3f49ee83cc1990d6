#pragma once

#include "road/RoadPiece.h"

#include <string>
#include <vector>

namespace bd {

// A road piece held in memory: a name and the world positions of its control points. Lets
// roads be built and simulated without any scene objects.
class PlainRoadPiece final : public RoadPiece {
public:
    // Points are named "Point0", "Point1", … unless names are given.
    PlainRoadPiece(std::string name, std::vector<Vec3> points, int density = Spline::kDefaultSmooth);

    std::string GetPieceName() const override { return name_; }
    int GetPointCount() const override { return static_cast<int>(points_.size()); }
    std::string GetPointName(int index) const override;
    void CommitToSpline() override;
    void ValidateSpline() override;
    Vec3 GetPosition() const override { return position; }
    void AlignAtPlane(float z) override;

    const std::vector<Vec3>& GetPoints() const { return points_; }
    // Replaces the points and rebuilds the spline.
    void SetPoints(std::vector<Vec3> points);
    void SetPointNames(std::vector<std::string> names) { pointNames_ = std::move(names); }

    // Where the piece stands; read by proxies as the road's position.
    Vec3 position;

private:
    std::string name_;
    std::vector<Vec3> points_;
    std::vector<std::string> pointNames_;
};

} // namespace bd
