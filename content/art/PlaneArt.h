#pragma once

#include "engine/render/Image.h"
#include "engine/render/SpriteAtlas.h"

namespace bd {

// The plane level's pictures, side views: the player's plane facing right and a crow facing left.
// Drawn on the first call only.
class PlaneArt final {
public:
    PlaneArt() = delete;

    static Image DrawPlane();
    static Image DrawCrow();
    // "Art/Plane" with the frames "Plane" and "Crow"; made on the first call.
    static SpriteAtlasPtr Atlas();
};

} // namespace bd
