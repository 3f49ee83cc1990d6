#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <vector>

namespace bd {

class TiledTexture;

// A nine-slice background drawn in immediate-mode GUI: corners and edges of the texture's borders, and
// the centre repeated tile by tile.
class TiledTextureRect final {
public:
    // One drawn piece: where, and which part of the texture (fractions, origin bottom-left).
    struct Cell {
        Rect rect;
        Rect tuv;
    };

    // Rebuilds the cells after the texture, its borders or rect changed; none without a texture.
    void UpdateData();
    // Repaint only: each cell one unit larger on every side, so neighbours overlap without seams.
    void Draw() const;

    std::shared_ptr<TiledTexture> tiledTexture;
    Rect rect{};
    // Row by row from the top.
    std::vector<Cell> cells;
};

} // namespace bd
