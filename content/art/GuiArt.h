#pragma once

#include "engine/render/Image.h"

#include <string>
#include <utility>
#include <vector>

namespace bd {

// Nine-slice window frames and buttons: the corners (`kBorder` pixels) stay, the edges and middle stretch.
class GuiArt final {
public:
    static constexpr int kWindowSize = 96;
    static constexpr int kWindowBorder = 32;
    static constexpr int kButtonWidth = 96;
    static constexpr int kButtonHeight = 48;
    static constexpr int kButtonBorder = 20;

    enum class ButtonState { Normal, Hover, Pressed, Disabled };

    static Image DrawWindowFrame();
    // The panel inside windows (a darker inset).
    static Image DrawPanel();
    static Image DrawButton(ButtonState state);
    // A plain white rounded box, tinted by whoever draws it.
    static Image DrawWhiteBox();
    // Check box off and on.
    static Image DrawToggle(bool on);
    // The windows' round close button with a cross.
    static constexpr int kCloseSize = 64;
    static Image DrawCloseButton(ButtonState state);
    // The small pictures of the widget kit's atlas: "Check", "Star", "ArrowLeft", "ArrowRight", "Dot".
    static std::vector<std::pair<std::string, Image>> DrawKitFrames();
};

} // namespace bd
