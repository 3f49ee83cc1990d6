#include "map/LevelPoint.h"

namespace bd {

// Point states and the zoom tweens belong to the world-map screen.
bool LevelPoint::IsNotDisabled() const {
    return false;
}

void LevelPoint::ZoomButFromJoy() {}

void LevelPoint::unZoomButFromJoy() {}

} // namespace bd
