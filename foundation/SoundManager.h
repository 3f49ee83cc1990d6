#pragma once

#include "engine/core/Math.h"

#include <string_view>

namespace bd {

// Plays the game's music and sounds. Only the members called so far; clips are named by
// resource path; a clip that is not registered plays nothing.
class SoundManager final {
public:
    SoundManager() = delete;

    // Once, as a 2D sound.
    static void Play(std::string_view clip);
    // Once, at a world position.
    static void Play3D(std::string_view clip, Vec3 position);
};

} // namespace bd
