#pragma once

#include "engine/render/Image.h"

namespace bd {

// Pictures of the game manager's templates that the shared art does not draw: the backdrop, the
// level header's fill, the loading screen's parts, ball shadows and the bomb bonuses.
class TemplateArt final {
public:
    TemplateArt() = delete;

    // A dark vertical gradient, stretched over the whole screen.
    static Image DrawFone();
    // The level header's progress fill: a light-green gradient bar with rounded ends.
    static Image DrawHeaderFill();
    // Loading screen, all kLoadingBarWidth x kLoadingBarHeight but the panel and the frame.
    static constexpr int kLoadingBarWidth = 512;
    static constexpr int kLoadingBarHeight = 40;
    // The panel behind the bar.
    static Image DrawLoadingPanel();
    // The bar whose alpha falls from left to right, so an alpha cutoff of 1 - p shows the left p / 0.9.
    static Image DrawLoadingBar();
    // The same bar full and opaque.
    static Image DrawLoadingFill();
    // A frame around the bar with a clear middle.
    static Image DrawLoadingFrame();
    // A soft dark disc under a ball.
    static Image DrawShadow(bool blob);
    // A black bomb with a lit fuse; a red bomb with a blast star.
    static Image DrawTimeBomb();
    static Image DrawRadiusBomb();
};

} // namespace bd
