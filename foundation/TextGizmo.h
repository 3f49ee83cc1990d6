#pragma once

#include "engine/core/Math.h"

#include <string_view>

namespace bd {

// Writes short texts on the debug layer at a world position, one character icon per character.
class TextGizmo final {
public:
    TextGizmo() = delete;

    // The characters it has icons for; others are skipped without taking space.
    static constexpr std::string_view kCharacters = "abcdefghijklmnopqrstuvwxyz0123456789.,;:+-(){}/!#%= ";
    // The first icon sits this far right of the position's screen point; each one advances by kAdvance.
    static constexpr float kFirstOffset = 20;
    static constexpr float kAdvance = 6;

    // The lower-cased text at `position`.
    static void Draw(Vec3 position, std::string_view text);
};

} // namespace bd
