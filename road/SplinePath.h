#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "road/RoadPiece.h"

#include <string>
#include <vector>

namespace bd {

class PathPoint;

// A road piece laid out in the scene: the `PathPoint`s on its child objects are its control
// points, in `index` order, and their world positions feed its spline.
class SplinePath final : public Component, public RoadPiece {
    BD_TYPE(SplinePath, Component)

public:
    SplinePath() = default;

    // Picks up the points already under the piece.
    void Awake() override;

    std::string GetPieceName() const override;
    int GetPointCount() const override { return static_cast<int>(path_points.size()); }
    std::string GetPointName(int index) const override;
    // Rebuilds the spline from the points' world positions in list order.
    void CommitToSpline() override;
    // Collects the child points again when the spline has no table.
    void ValidateSpline() override;
    Vec3 GetPosition() const override;
    void AlignAtPlane(float z) override;

    // Rebuilds the point list from the PathPoints on this object and its active descendants.
    void CollectChildPoints();
    // Makes child objects "Point0", "Point1", … at `points`; throws unless the piece is empty.
    // The next ValidateSpline or CollectChildPoints takes them into the list.
    void InitByPoints(const std::vector<Vec3>& points);
    const std::vector<PathPoint*>& GetPoints() const { return path_points; }
    // Point 1, where the road begins, and point n−2, where it ends; null when missing.
    PathPoint* GetStartPoint() const;
    PathPoint* GetEndPoint() const;

    // Takes `point` from any other piece and adds it, at its corrected index when `autoIndex`,
    // else at the end; re-parents its object under this piece.
    void InsertPoint(PathPoint* point, bool autoIndex);
    // Throws when the point is not this piece's.
    void RemovePoint(PathPoint* point);
    void AddPathPoint(PathPoint* point);
    void ExcludePoint(PathPoint* point);
    // Every point's index becomes its place in the list.
    void ResetIndices();
    int CheckIndexBoundsAndCorrect(int index) const;
    static int Compare(const PathPoint& p0, const PathPoint& p1);
    // Moves an edited point to its new index.
    void OnIndexChanged(PathPoint* point);
    void OnPoisitionChanged() { CommitToSpline(); }

    std::vector<PathPoint*> path_points;
    bool force_selected = false;
    int prev_child_count = 0;
    int prev_smooth = 0;
    // Editor drawing colour.
    Color color{1, 0, 0, 1};
};

} // namespace bd
