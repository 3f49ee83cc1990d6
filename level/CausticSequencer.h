#pragma once

#include "engine/render/Texture.h"

#include <array>
#include <string>

namespace bd {

// The animated caustics under water: 32 frames played in a loop by game time.
class CausticSequencer final {
public:
    static constexpr int kFrames = 32;

    // Loads "caustic/caust00" .. "caustic/caust31" once; a missing frame stays empty.
    static void Init();
    static bool IsLoaded();
    // The frame shown now at `speed` loops per second; none before Init.
    static TexturePtr GetCausticFrame(float speed);
    // The frame index at game time `time`: 32 frames per second x speed, in a loop.
    static int FrameIndex(float time, float speed);
    // "caustic/caust" and the index in two digits.
    static std::string FrameName(int index);
    // Forgets the loaded frames.
    static void Reset();

    static std::array<TexturePtr, kFrames> caustics_texs;
};

} // namespace bd
