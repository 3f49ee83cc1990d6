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
    // Debug layer: the control arms, the spline in dashes and the train markers.
    void OnDrawGizmos() override;

    std::string GetPieceName() const override;
    int GetPointCount() const override { return static_cast<int>(path_points.size()); }
    std::string GetPointName(int index) const override;
    // Rebuilds the spline from the points' world positions in list order.
    void CommitToSpline() override;
    // Collects the child points again when the spline has no table.
    void ValidateSpline() override;
    Vec3 GetPosition() const override;
    // Puts every point on the depth plane z and rebuilds the spline.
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

    // Editing operations (road layout tools and tests; the game never calls them). A refused call
    // throws std::invalid_argument and changes nothing.

    // A new object "Path Point" under this piece at local (0, 0, 0); added to the list when asked.
    PathPoint* CreatePoint(bool addToPath);
    // A new point `offset` before / after `p`, continuing the line through p and its neighbour.
    PathPoint* AddBefore(PathPoint* p, float offset);
    PathPoint* AddAfter(PathPoint* p, float offset);
    // A copy of point i's object at its position and rotation, not in any list.
    PathPoint* ClonePoint(int i);
    // The point leaves the list and the piece at once; its object is destroyed.
    void DestroyPoint(PathPoint* point);
    // Empties the piece, detaching the points' objects, and answers the old list.
    std::vector<PathPoint*> ExtractPoints();
    // Cuts the piece at middle point i: this piece ends at point i, a new piece (same name, place
    // and parent) starts there; answers the new piece.
    SplinePath* Split(int i);
    // Joins the other piece into this one at the midpoint of the two end points `own` and `other`;
    // the other piece's object is destroyed.
    void Attach(PathPoint* own, PathPoint* other);
    // Moves the two end points to their midpoint and the outer control points so both pieces
    // leave the junction along one line.
    void Smooth(PathPoint* own, PathPoint* other);
    // With two or more objects, moves the one whose point has the lowest index to the front and
    // puts every other on its depth.
    static void AlignPoints(std::vector<GameObject*>& objects);
    // Names the points SP<digits>.Ctrl1, .Begin, .1, …, .End, .Ctrl2 after the piece name's digits.
    void AutoRenamePoints();

    // Layout tool support.
    // True when the child count changed and is now above 1; remembers every change.
    bool NeedToRecalculateIndices();
    bool IsSmoothChanged() const { return prev_smooth != smooth; }
    void CheckBoundsOfSmooth() {
        if (smooth <= 0) smooth = 1;
    }
    bool IsSelected() const { return false; }

    std::vector<PathPoint*> path_points;
    bool force_selected = false;
    int prev_child_count = 0;
    int prev_smooth = 0;
    // Editor drawing colour.
    Color color{1, 0, 0, 1};
};

} // namespace bd
