#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace bd {

// What the GUI's material draw applies to a texture: a tint and an optional mask whose alpha
// cuts the picture to a shape (a round avatar), both stretched over the same rectangle.
struct GUIMaterial {
    Color tint = Color::White();
    TexturePtr mask;
};

} // namespace bd
