#pragma once

#include "engine/core/Math.h"
#include "road/Spline.h"

#include <string>

namespace bd {

// A road piece as the road graph sees it: ordered control points, the spline built from their
// world positions and the train markers. Scene pieces (`SplinePath`) and in-memory pieces
// (`PlainRoadPiece`) both are one; the graph needs nothing else of them.
class RoadPiece {
public:
    RoadPiece() = default;
    virtual ~RoadPiece() = default;
    RoadPiece(const RoadPiece&) = delete;
    RoadPiece& operator=(const RoadPiece&) = delete;

    // The piece's name (the object name of a scene piece); routes sort their pieces by it.
    virtual std::string GetPieceName() const = 0;
    virtual int GetPointCount() const = 0;
    // Name of the point at `index` (its object name for a scene piece), empty when out of range.
    virtual std::string GetPointName(int index) const = 0;
    // Rebuilds the spline from the points' world positions.
    virtual void CommitToSpline() = 0;
    // Builds the spline when it has no table yet.
    virtual void ValidateSpline() = 0;
    // Position of the piece itself (its object's world position).
    virtual Vec3 GetPosition() const = 0;
    // Puts every point on the depth plane z and rebuilds the spline.
    virtual void AlignAtPlane(float z) = 0;
    // Editor highlight of the piece; has no effect in the game.
    virtual void SetForceSelection(bool /*flag*/) {}

    // The spline when it has at least one table entry, else null.
    Spline* GetValidSpline() { return spline.HasTable() ? &spline : nullptr; }
    const Spline* GetValidSpline() const { return spline.HasTable() ? &spline : nullptr; }
    // Sets both markers to −1 (not set).
    void ResetMakers() {
        rollout_marker = -1;
        nearhole_marker = -1;
    }

    Spline spline;
    // Spline length before the level was fitted to the screen; 0 when it never was.
    float oldLen = 0;
    // Distance along this piece where a new train's fast entry ends; −1 = not set.
    float rollout_marker = -1;
    // Distance along this piece where the near-hole zone begins; −1 = not set.
    float nearhole_marker = -1;
    // Keep-centre roads aim between the two markers.
    bool extended_markers = false;
    // Table density handed to the spline.
    int smooth = Spline::kDefaultSmooth;
};

} // namespace bd
