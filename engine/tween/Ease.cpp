/*
 * Turns a fraction of time into a fraction of the way by a switch over the curve, and converts
 * curves to and from their names. Longer formulas sit in helpers, and the in and in-out bounces
 * are built from the out bounce. The name table and the enum are tied together by position alone.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

#include <array>
#include <cctype>
#include <cmath>

namespace bd {

namespace {

// The index is the numeric value of the enum: "OutQuad" at 5 is Ease::OutQuad. Both name functions
// cast between the two, so a curve added to one must be added to the other at the same place.
constexpr std::array<std::string_view, 25> kNames = {
    "Linear",    "InSine",    "OutSine",    "InOutSine",   "InQuad",       "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",  "InOutCubic", "InQuart",     "OutQuart",     "InOutQuart", "InExpo",
    "OutExpo",   "InOutExpo", "InElastic",  "OutElastic",  "InOutElastic", "InBack",     "OutBack",
    "InOutBack", "InBounce",  "OutBounce",  "InOutBounce",
};

// Four parabolas that meet at 1. Since n is d squared, the first reaches 1 at t = 1/d; the later
// ones are centred on 1.5/d, 2.25/d and 2.625/d, where they dip to 0.75, 0.9375 and 0.984375.
float OutBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t) {
    // The ends are returned outright because the formula misses 0: at t = 0 it gives about
    // -0.0005.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    const float c = 2 * kPi / 3;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c);
}

float OutElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    const float c = 2 * kPi / 3;
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c) + 1;
}

float InOutElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    const float c = 2 * kPi / 4.5f;
    if (t < 0.5f) return -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2;
    // The halves join at 0.5: there the power is 1 and the sine -1, which gives 1/2 above and -1/2
    // + 1 here.
    return std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c) / 2 + 1;
}

// Sets the depth of the overshoot: InBack dips to about -0.1 near t = 0.42.
constexpr float kBack = 1.70158f;

} // namespace

float EaseValue(Ease ease, float t) {
    t = math::Clamp01(t);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
        return std::sin(t * kPi / 2);
    case Ease::InOutSine:
        return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic:
        return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart:
        return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart:
        return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
    case Ease::InExpo:
        // At t = 0 the power is still 1/1024, so 0 needs its own case; OutExpo has the same gap at
        // 1.
        return t <= 0 ? 0.0f : std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
        return t >= 1 ? 1.0f : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        if (t <= 0 || t >= 1) return t;
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InElastic:
        return InElastic(t);
    case Ease::OutElastic:
        return OutElastic(t);
    case Ease::InOutElastic:
        return InOutElastic(t);
    case Ease::InBack:
        return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
        float u = t - 1;
        return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
        // Each half is scaled to half height, so the larger constant (about 2.59) keeps the
        // overshoot near 0.1.
        const float c = kBack * 1.525f;
        return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c + 1) * 2 * t - c)) / 2
                        : (std::pow(2 * t - 2, 2.0f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
    }
    case Ease::InBounce:
        return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        // The first half is the out bounce turned round and halved: t = 0.25 gives (1 -
        // OutBounce(0.5)) / 2 = (1 - 0.765625) / 2, about 0.117.
        return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enum, which eases linearly.
    return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
    // Only the first letter of the prefix may be in either case. "easeoutquad" becomes "outquad"
    // and matches, while "EASEOutQuad" keeps its prefix and finds nothing.
    if (name.size() > 4 && (name[0] == 'e' || name[0] == 'E') && name.substr(1, 3) == "ase")
        name.remove_prefix(4);
    for (size_t i = 0; i < kNames.size(); ++i) {
        std::string_view n = kNames[i];
        // The loop below indexes both strings with k, so the lengths must be equal first.
        if (n.size() != name.size()) continue;
        bool same = true;
        for (size_t k = 0; k < n.size() && same; ++k)
            same = std::tolower(static_cast<unsigned char>(n[k])) ==
                   std::tolower(static_cast<unsigned char>(name[k]));
        if (same) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

std::string_view EaseName(Ease ease) {
    auto i = static_cast<size_t>(ease);
    return i < kNames.size() ? kNames[i] : std::string_view("Linear");
}

} // namespace bd
