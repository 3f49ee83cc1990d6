#pragma once

#include "engine/render/Image.h"

#include <string>
#include <utility>
#include <vector>

namespace bd {

// The achievements' pictures, registered as textures under "Art/Achievements/": one medal per
// achievement icon (64 x 64, "Medal<Name>"), the plate background "Plate" (360 x 80), the table's
// cell frame "CellFrame" and selection "CellSelection" (112 x 112), and the page arrows
// "TriangleLeft", "TriangleRight" with their "Hover" forms (40 x 56).
class AchievementArt final {
public:
    static constexpr int kMedalSize = 64;
    static constexpr int kPlateWidth = 360;
    static constexpr int kPlateHeight = 80;
    static constexpr int kCellSize = 112;

    // A medal of `color` bearing a star of `points` tips (3 or more).
    static Image DrawMedal(const Color& color, int points);
    static Image DrawPlate();
    static Image DrawCellFrame();
    static Image DrawCellSelection();
    static Image DrawTriangle(bool left, bool hover);
    // Draws and registers every picture; later calls do nothing. Main thread.
    static void Register();
};

} // namespace bd
