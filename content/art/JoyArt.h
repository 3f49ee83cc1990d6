#pragma once

#include "engine/render/Image.h"

#include <string>
#include <utility>
#include <vector>

namespace bd {

// The gamepad pictures: the navigation cursors, the pad icons and the legend's buttons.
class JoyArt final {
public:
    JoyArt() = delete;

    static constexpr int kCursorSize = 96;
    static constexpr int kIconSize = 64;
    static constexpr int kButtonSize = 40;

    static Image DrawCursorCircle();
    static Image DrawCursorQuad();
    static Image DrawCursorQuadQuad();
    // The pad, crossed out when disconnected.
    static Image DrawPadIcon(bool connected);
    // The legend's button of this name: "X", "O", "Sq", "Tr", "R1", "R2", "RA", "L1", "L2", "LA",
    // "Options".
    static Image DrawLegendButton(const std::string& button);
    // The eleven legend buttons by name, in the legend's record order.
    static std::vector<std::pair<std::string, Image>> DrawLegendButtons();
};

} // namespace bd
