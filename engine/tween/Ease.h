#pragma once

#include <optional>
#include <string_view>

namespace bd {

// Easing curves of tweens: linear and the usual in, out and in-out families.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased fraction of `t` (0..1); 0 maps to 0 and 1 to 1, elastic and back overshoot in between.
float EaseValue(Ease ease, float t);
// "Linear", "OutQuad", "InOutBounce"...; also accepts the forms "easeOutQuad" and "EaseOutQuad".
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

} // namespace bd
