#pragma once

#include "engine/render/Image.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"

namespace bd {

// The plane level's pictures, side views: the player's plane facing right and a crow facing left; and
// the gun's charge bar, a frame whose groove holds the fill 11 pixels in and 9 down. Drawn on the first
// call only.
class PlaneArt final {
public:
    PlaneArt() = delete;

    static Image DrawPlane();
    static Image DrawCrow();
    // "Art/Plane" with the frames "Plane" and "Crow"; made on the first call.
    static SpriteAtlasPtr Atlas();

    static constexpr int kChargeFillWidth = 198;
    static constexpr int kChargeFillHeight = 22;
    static Image DrawChargeFrame();
    static Image DrawChargeFill();
    // "Art/Plane/ChargeFrame" and "Art/Plane/ChargeFill"; made on the first call.
    static TexturePtr ChargeFrame();
    static TexturePtr ChargeFill();
};

} // namespace bd
