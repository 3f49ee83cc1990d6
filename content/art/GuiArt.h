#pragma once

#include "engine/render/Image.h"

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
};

} // namespace bd
