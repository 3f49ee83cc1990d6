#pragma once

#include "engine/core/Math.h"

namespace bd {

// A nine-slice background drawn in immediate-mode GUI.
class TiledTextureRect final {
public:
    // Recomputes the tiling after the texture, its borders or rect changed.
    void UpdateData();
    void Draw();

    Rect rect{};
};

} // namespace bd
