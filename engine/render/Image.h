/*
 * Holds a picture as one row-major array of packed 32-bit pixels, with conversions between a pixel
 * and a float colour.
 */
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace bd {

// Pixels in memory, RGBA8, row 0 at the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels; // 0xAABBGGRR (R in the low byte)

    Image() = default;
    // Widening before the multiplication keeps large sizes from overflowing int.
    Image(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
    bool empty() const { return width <= 0 || height <= 0; }
    // Does no range check: x must lie in 0..width-1 and y in 0..height-1.
    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    // Clamps each channel and rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. Opaque red
    // packs to 0xFF0000FF.
    static uint32_t Pack(const Color& c) {
        auto b = [](float v) { return static_cast<uint32_t>(math::Clamp01(v) * 255.0f + 0.5f); };
        return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
    }
    static Color Unpack(uint32_t p) {
        return {(p & 255) / 255.0f, ((p >> 8) & 255) / 255.0f, ((p >> 16) & 255) / 255.0f,
                ((p >> 24) & 255) / 255.0f};
    }
};

} // namespace bd
