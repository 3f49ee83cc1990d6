#pragma once

#include "engine/render/Image.h"

namespace bd {

// The play field: launchers, the road band and its hole, the field background and effect dots.
class FieldArt final {
public:
    // Launcher seen from above, barrel pointing up (+y); `enemy` paints the opponent's colours.
    static Image DrawLauncher(bool enemy);
    // The road band: u runs across the road (edges at 0 and 1), v along it; it tiles along v.
    static Image DrawRoadBand();
    // The hole at the road's end.
    static Image DrawHole();
    // A tileable field background.
    static Image DrawFieldBackground();
    // The wide left strip of some levels, 256 x 768: the field's ground in shade, with a raised rim
    // where it meets the play zone on the right.
    static Image DrawLeftStrip();
    // Soft round particle, bright spark, wide glow, and a stretched aim ray (all white, tinted by users).
    static Image DrawParticleDot();
    static Image DrawSpark();
    static Image DrawGlow();
    static Image DrawAimRay();
    // Radial progress mask: alpha grows clockwise from the top, for "_Cutoff" progress sprites.
    static Image DrawProgressSector();
};

} // namespace bd
