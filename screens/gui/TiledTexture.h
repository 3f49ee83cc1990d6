#pragma once

#include "engine/render/Texture.h"

namespace bd {

// A nine-slice picture: borders in texels stay, the centre is tiled.
class TiledTexture final {
public:
    // All four borders are 0.
    bool IsEmpty() const {
        return leftBorder == 0 && rightBorder == 0 && topBorder == 0 && bottomBorder == 0;
    }

    TexturePtr texture;
    // Tiles keep their texel size instead of filling the rectangle exactly.
    bool pixelPerfect = false;
    int leftBorder = 0;
    int rightBorder = 0;
    int topBorder = 0;
    int bottomBorder = 0;
};

} // namespace bd
