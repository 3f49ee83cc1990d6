#pragma once

#include "engine/render/Image.h"

namespace bd {

// Pictures of the sea and sky backdrops: the 32 caustic frames, waves, the sea floor, the sky's
// reflection, a scrolling sky, clouds, far hills, leaves and rocks. The tiled ones repeat seamlessly.
class WaterArt final {
public:
    static constexpr int kCausticSize = 128;
    static constexpr int kCausticFrames = 32;

    // Frame `frame` of the caustic loop (white light, its strength in alpha); frame 32 is frame 0.
    static Image DrawCaustic(int frame);
    static Image DrawWaves();
    static Image DrawSeaFloor();
    static Image DrawReflection();
    static Image DrawSky();
    static Image DrawCloud();
    static Image DrawHill();
    static Image DrawLeaf();
    static Image DrawRock();
};

} // namespace bd
