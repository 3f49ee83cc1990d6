#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace bd {

class SplinePath;

// One control point of a road piece, on a child object of the piece.
class PathPoint final : public Component {
    BD_TYPE(PathPoint, Component)

public:
    PathPoint() = default;

    // A destroyed point leaves its piece.
    void OnDestroy() override;

    // The piece that holds the point, or null.
    SplinePath* path() const;
    void SetPath(SplinePath* piece);

    // Index 1 (where the road begins) or n−2 (where it ends).
    bool IsStartEndPoint() const;
    // Index 0 or n−1: the outer control points that only shape the ends.
    bool IsControlPoint() const;
    bool IsMiddlePoint() const;

    // True when `other` is a start or end point of another piece and so is this one.
    bool CanConnect(const PathPoint* other) const;
    // Attach / Smooth of the own piece with `other`, when they can connect; answers whether it ran.
    bool AttachPath(PathPoint* other);
    bool Smooth(PathPoint* other);

    void DirectSetIndex(int i) {
        index = i;
        prev_index = i;
    }
    // Joins the piece on the parent object; throws when the point already has a piece.
    void TryAutoConnect();
    // The road piece on the point's parent object, or null.
    SplinePath* FindParentPath() const;
    // True (and remembered) when the point moved since the last check.
    bool IsPositionChanged();
    // True (and remembered) when the index was edited since the last check.
    bool IsIndexChanged();

    int index = 0;
    Ref<SplinePath> parent_path;
    Vec3 prev_position;
    int prev_index = 0;
};

} // namespace bd
