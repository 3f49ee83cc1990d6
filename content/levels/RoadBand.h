#pragma once

#include "engine/core/Component.h"

namespace bd {

// The look of a road piece: a textured band along the spline of the `SplinePath` on the same
// object and the hole at its end, built once the piece's spline exists.
class RoadBand final : public Component {
    BD_TYPE(RoadBand, Component)

public:
    RoadBand() = default;

    void Start() override;

    // Half the band's width and the distance between its sections, world units (a section
    // length that divides one unit keeps every section inside one picture tile).
    float halfWidth = 0.42f;
    float step = 0.125f;
    // Size of the hole's picture, world units.
    float holeSize = 1.3f;
};

} // namespace bd
