/*
 * Computes the sea and sky pictures, each from scratch in one call. The backgrounds go pixel by
 * pixel: u and v run from 0 to 1 at pixel centres, feed sines and noise, and the colour is packed
 * straight into the image. Clouds, hills, leaves and rocks are shapes drawn with Painter, and the
 * sea floor uses both ways. All chance comes from Hash, so a picture comes out the same on every
 * call.
 */
#include "content/art/WaterArt.h"

#include "content/art/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace bd {

namespace {

constexpr float kTau = 6.2831853f;

// A repeatable pseudo-random value in [0, 1) of two integers.
float Hash(int x, int y) {
    // Unsigned arithmetic wraps on overflow, which the mixing relies on; in signed int it would be
    // undefined.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Only 24 bits are kept, which a float holds exactly, so the largest result is 16777215 /
    // 16777216 and never rounds up to 1.
    return static_cast<float>((h ^ (h >> 16)) & 0xffffff) / 16777216.0f;
}

// Smooth value noise with period `period` cells, so that it tiles.
float TiledNoise(float u, float v, int period) {
    const float x = u * period, y = v * period;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    // Wraps a grid corner into 0 to period - 1. The second % is for negative corners, as -1 % 4 is
    // -1 in C++ and must become 3. With period 4 and u = 0.99, x is 3.96 and the right-hand corner
    // 4 wraps to 0, the one the next tile starts with. The period must be above zero.
    auto at = [period](int i, int j) {
        return Hash(((i % period) + period) % period, ((j % period) + period) % period);
    };
    // The curve is flat at 0 and 1, so neighbouring cells meet without a visible crease.
    auto s = [](float t) { return t * t * (3 - 2 * t); };
    const float a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    return (a + (b - a) * s(fx)) + ((c + (d - c) * s(fx)) - (a + (b - a) * s(fx))) * s(fy);
}

uint32_t Pack(float r, float g, float b, float a) {
    return Image::Pack(Color{r, g, b, a});
}

} // namespace

Image WaterArt::DrawCaustic(int frame) {
    const int n = kCausticSize;
    Image img(n, n);
    const float p = kTau * static_cast<float>(frame % kCausticFrames) / kCausticFrames;
    // Whole numbers of periods across the tile and over the loop keep it seamless in space and time.
    struct Wave {
        // a and b count the periods across u and v, m the turns made over the whole loop, and c
        // shifts the wave's start. A fractional a, b or m would leave a seam.
        float a, b, m, c;
    };
    constexpr Wave waves[] = {{2, 1, 1, 0.3f}, {-1, 2, -1, 1.7f}, {3, -2, 1, 4.1f}, {1, 3, 2, 2.6f}};
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float u = (x + 0.5f) / n, v = (y + 0.5f) / n;
            float sum = 0;
            for (const Wave& w : waves)
                sum += std::sin(kTau * (w.a * u + w.b * v) + w.c + p * w.m);
            // Bright thin lines where the waves cancel.
            const float k = std::pow(std::max(0.0f, 1 - std::fabs(sum) / 1.2f), 3.0f);
            // The colour is constant and the strength goes into alpha: a sum of 0 gives 1, 0.6
            // gives 0.125, and 1.2 or more gives 0.
            img.at(x, y) = Pack(0.85f, 0.97f, 1, k);
        }
    return img;
}

Image WaterArt::DrawWaves() {
    const int n = 128;
    Image img(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float u = (x + 0.5f) / n, v = (y + 0.5f) / n;
            // Three crests lie down the tile, bent by a sine with two whole periods and by tiling
            // noise, so opposite edges still meet.
            const float crest =
                std::sin(kTau * (3 * v + 0.15f * std::sin(kTau * 2 * u) + 0.4f * TiledNoise(u, v, 4)));
            // The tenth power thins the crests, 0.9 falling to about 0.35, and the noise then
            // varies their strength between half and full.
            const float k = std::pow(std::max(0.0f, crest), 10.0f) * (0.5f + 0.5f * TiledNoise(u, v, 8));
            img.at(x, y) = Pack(1, 1, 1, k);
        }
    return img;
}

Image WaterArt::DrawSeaFloor() {
    const int n = 256;
    Image img(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float u = (x + 0.5f) / n, v = (y + 0.5f) / n;
            // The weights add up to 1, so k stays below 1: broad patches, finer ones, then grain
            // from each pixel's own hash.
            const float k = 0.6f * TiledNoise(u, v, 6) + 0.3f * TiledNoise(u, v, 24) + 0.1f * Hash(x, y);
            const float ripple = 0.06f * std::sin(kTau * (8 * v + 2 * TiledNoise(u, v, 3)));
            img.at(x, y) = Pack(0.55f + 0.25f * k + ripple, 0.5f + 0.22f * k + ripple, 0.34f + 0.15f * k, 1);
        }
    Painter paint(img);
    // The second Hash argument gives each pebble separate values for x, y, size and grey. Radii
    // run from 2 to 7 pixels.
    for (int i = 0; i < 40; ++i) {
        const Vec2 c{Hash(i, 1) * n, Hash(i, 2) * n};
        const float r = 2 + 5 * Hash(i, 3);
        const float g = 0.35f + 0.3f * Hash(i, 4);
        paint.FillCircle(c, r, Color{g, g * 0.95f, g * 0.85f, 0.9f});
    }
    return img;
}

Image WaterArt::DrawReflection() {
    const int n = 128;
    Image img(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float u = (x + 0.5f) / n, v = (y + 0.5f) / n;
            // Noise up to 0.45 leaves clear sky; 0.7 gives a cloud strength of 0.4.
            const float cloud = std::max(0.0f, TiledNoise(u, v, 4) - 0.45f) * 1.6f;
            img.at(x, y) = Pack(0.35f + 0.5f * cloud, 0.6f + 0.35f * cloud, 0.85f + 0.15f * cloud, 1);
        }
    return img;
}

Image WaterArt::DrawSky() {
    const int w = 256, h = 128;
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float u = (x + 0.5f) / w, v = (y + 0.5f) / h;
            // Halving v gives two noise cells down against four across, which makes them square in
            // a 256 by 128 picture. The haze meets itself at the left and right edges only.
            const float haze = 0.08f * TiledNoise(u, v * 0.5f, 4);
            img.at(x, y) = Pack(0.38f + 0.35f * v + haze, 0.58f + 0.28f * v + haze, 0.9f + 0.08f * v, 1);
        }
    return img;
}

Image WaterArt::DrawCloud() {
    Image img(192, 96);
    Painter paint(img);
    const Vec2 puffs[] = {{50, 60}, {85, 45}, {120, 50}, {145, 62}, {95, 66}};
    const float radii[] = {26, 32, 28, 20, 26};
    for (int i = 0; i < 5; ++i)
        paint.FillCircle(puffs[i], radii[i], Color{1, 1, 1, 0.9f});
    return img;
}

Image WaterArt::DrawHill() {
    const int w = 256, h = 96;
    Image img(w, h);
    Painter paint(img);
    std::vector<Vec2> pts{{0, static_cast<float>(h)}};
    for (int i = 0; i <= 32; ++i) {
        const float x = w * i / 32.0f;
        const float top = 30 + 22 * std::sin(i * 0.35f) * std::sin(i * 0.11f + 1) + 8 * Hash(i, 9);
        // Sloping down to the ground at both ends.
        const float rise = std::sin(3.1415927f * i / 32);
        // A rise of 0 puts the point on the bottom edge and a rise of 1 puts it at top. The corner
        // points before and after the loop close the shape along the ground.
        pts.push_back({x, h - (h - top) * rise});
    }
    pts.push_back({static_cast<float>(w), static_cast<float>(h)});
    paint.FillPolygon(pts, Color{0.42f, 0.55f, 0.62f, 1});
    return img;
}

Image WaterArt::DrawLeaf() {
    Image img(48, 48);
    Painter paint(img);
    std::vector<Vec2> pts;
    for (int i = 0; i <= 24; ++i) {
        const float t = kTau * i / 24;
        // The last factor is 1 at the right end and 0.2 at the left, so the leaf is blunt on one
        // side and narrow on the other: the half height is about 7.6 at 60 degrees and 3.8 at 120.
        pts.push_back({24 + 20 * std::cos(t), 24 + 11 * std::sin(t) * (0.6f + 0.4f * std::cos(t))});
    }
    paint.FillPolygon(pts, Color{0.3f, 0.62f, 0.25f, 1});
    paint.Line({6, 24}, {42, 24}, 1.5f, Color{0.2f, 0.42f, 0.16f, 1});
    return img;
}

Image WaterArt::DrawRock() {
    Image img(64, 48);
    Painter paint(img);
    paint.FillPolygon({{6, 44}, {12, 18}, {28, 6}, {48, 12}, {60, 40}, {52, 46}},
                      Color{0.45f, 0.42f, 0.4f, 1});
    paint.FillPolygon({{16, 20}, {28, 10}, {40, 14}, {26, 22}}, Color{0.6f, 0.58f, 0.55f, 0.8f});
    return img;
}

} // namespace bd
