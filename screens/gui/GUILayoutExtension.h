#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace bd {

struct RectOffset;

// Layout-placed controls of the game's GUI.
class GUILayoutExtension final {
public:
    GUILayoutExtension() = delete;

    // A row of toggles, the one at `value` set; answers the index of the one that came back set
    // (clicking the set one leaves it set).
    static int Radio(int value, const std::vector<std::string>& labels, std::string_view style_name);
    // A horizontal slider from 0 to 1 whose filled part is drawn in the skin style fill_style_name,
    // over the slider's rectangle grown by `offset` (its width scaled by the value).
    static float FilledSlider(float value, const RectOffset& offset, std::string_view fill_style_name);
};

} // namespace bd
