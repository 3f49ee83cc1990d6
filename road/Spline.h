#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace bd {

// One entry of a spline's table.
struct SegmentPoint {
    float time_k1 = 0;  // curve parameter, 0 at the first entry and 1 at the last
    Vec3 pos;           // position on the curve
    float distance = 0; // length along the table from the first entry
    float azimuth = 0;  // heading in radians in the XY plane of the chord arriving here
};

// A Catmull-Rom curve through control points 1 … n−2, sampled into a table of positions,
// distances and headings. Plain value; positions are looked up by distance along the table.
class Spline final {
public:
    static constexpr int kDefaultSmooth = 20;

    Spline() = default;

    // Stores `smooth` (at least 1) and rebuilds from more than 3 points; 3 or fewer empty it.
    void SetPathPoints(const std::vector<Vec3>& points, int smooth);
    // Makes the spline empty: no control points, no table, length 0.
    void Clear();
    // Takes `points` as the control path and builds the table from it.
    void RecaclulateControlPoints(const std::vector<Vec3>& points);
    // More than 3 points come back unchanged; 2 or 3 get a mirrored outer point at each end.
    static std::vector<Vec3> PathControlPointGenerator(const std::vector<Vec3>& points);
    // Builds the table from the control path.
    void CreateInterpolatedPoints();

    // Curve position at parameter t in [0, 1]; (0, 0, 0) on an empty spline.
    Vec3 GetTimePos(float t) const;
    // Position and heading (radians) at `distance` along the curve, clamped to its ends;
    // (0, 0, 0) and heading 0 on an empty spline. Allocates nothing.
    Vec3 GetDistancePos(float distance, float& heading) const;

    float GetLength() const { return length_; }
    const std::vector<SegmentPoint>& GetSegments() const { return segment_points_; }
    const std::vector<Vec3>& GetControlPath() const { return control_path_; }
    int GetSmooth() const { return smooth_; }
    bool HasTable() const { return !segment_points_.empty(); }
    // Where the curve begins (control point 1) and ends (control point n−2); origin when empty.
    Vec3 GetFirstPoint() const;
    Vec3 GetLastPoint() const;

    // atan2(direction.y, direction.x) in radians.
    static float CalcAzimuth(Vec3 direction);

private:
    // Fills `buckets_` from the table.
    void MakeBuckets();
    // The entry whose chord holds `distance` (inside the curve): the first entry after the first
    // whose distance exceeds it, or the end.
    std::vector<SegmentPoint>::const_iterator FindChordEnd(float distance) const;

    int smooth_ = kDefaultSmooth;
    std::vector<Vec3> control_path_;
    std::vector<SegmentPoint> segment_points_;
    float length_ = 0;
    // Look-up by distance: the curve's length cut into equal parts; buckets_[b] is the chord
    // end for the distance where part b begins, so a distance in part b has its chord end
    // between buckets_[b] and buckets_[b + 1].
    std::vector<int> buckets_;
    float bucketScale_ = 0; // parts per unit of distance
    // turns_[i]: the change of heading in degrees from entry i − 1 to entry i, the short way
    // round (turns_[0] unused).
    std::vector<float> turns_;
};

} // namespace bd
