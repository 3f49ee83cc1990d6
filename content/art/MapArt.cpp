/*
 * Paints the world map's pictures in code and packs them into one atlas. Atlas first asks
 * Resources for the registered one; only without it do the helpers run, and registering the result
 * is what lets the next call stop early. Each helper starts from a blank image and layers shapes
 * from back to front, as later shapes cover or tint earlier ones.
 */
#include "content/art/MapArt.h"

#include "content/art/Painter.h"
#include "engine/resources/Resources.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace bd {

namespace {

constexpr int kPoint = 96;
const Color kEdge{0.12f, 0.1f, 0.08f, 1};
const Color kGold{1.0f, 0.8f, 0.25f, 1};
const Color kInk{0.98f, 0.97f, 0.92f, 1};

Image Disc(const Color& body, const Color& rim, bool glow) {
    Image img(kPoint, kPoint, 0);
    Painter p(img);
    const Vec2 c{kPoint / 2.0f, kPoint / 2.0f};
    // The glow covers radii 40 to 48, so it just reaches the picture's border and leaves a 2-pixel
    // gap around the dark disc. The discs below shrink from 38 to 35 to 29, giving an edge of 3
    // pixels and a rim of 6.
    if (glow) p.Ring(c, 44, 8, Color{1, 1, 0.6f, 0.45f});
    p.FillCircle(c, 38, kEdge);
    p.FillCircle(c, 35, rim);
    p.FillCircle(c, 29, body);
    // A highlight up left.
    p.FillCircle(Vec2{c.x - 10, c.y - 11}, 9, Color{1, 1, 1, 0.28f});
    return img;
}

Image Stars(int count) {
    Image img(96, 36, 0);
    Painter p(img);
    // Three stars are drawn whatever the count; the first ones up to count are gold and the rest
    // grey. Centres lie at 18, 48 and 78, so with an outer radius of 16 the row spans 2 to 94 of
    // the 96 pixels.
    for (int i = 0; i < 3; ++i) {
        const Vec2 c{18.0f + 30.0f * i, 18};
        const Color fill = i < count ? kGold : Color{0.35f, 0.33f, 0.3f, 1};
        p.FillPolygon(Painter::StarPoints(c, 16, 7, 5), kEdge);
        p.FillPolygon(Painter::StarPoints(c, 13, 5.5f, 5), fill);
    }
    return img;
}

Image PathDot() {
    Image img(24, 24, 0);
    Painter p(img);
    p.FillCircle(Vec2{12, 12}, 8, Color{0.25f, 0.18f, 0.1f, 0.8f});
    p.FillCircle(Vec2{12, 12}, 5, Color{0.95f, 0.85f, 0.6f, 1});
    return img;
}

Image IconFone() {
    Image img(64, 64, 0);
    Painter p(img);
    p.FillCircle(Vec2{32, 32}, 26, Color{0.15f, 0.2f, 0.45f, 1});
    return img;
}

Image IconRing() {
    Image img(64, 64, 0);
    Painter p(img);
    // Covers radii 25 to 29, over the edge of IconFone's disc of radius 26, so no gap shows when
    // both are centred together.
    p.Ring(Vec2{32, 32}, 27, 4, kGold);
    return img;
}

Image Icon(const std::string& kind) {
    Image img(64, 64, 0);
    Painter p(img);
    if (kind == "PLANE") {
        p.FillPolygon({{12, 36}, {52, 28}, {12, 20}, {20, 28}}, kInk);
        p.FillPolygon({{26, 28}, {34, 12}, {38, 12}, {34, 28}}, kInk);
        p.FillPolygon({{26, 28}, {34, 44}, {38, 44}, {34, 28}}, kInk);
    } else if (kind == "MELODY") {
        p.FillCircle(Vec2{24, 44}, 7, kInk);
        p.FillCircle(Vec2{44, 40}, 7, kInk);
        p.Line({30, 44}, {30, 16}, 3, kInk);
        p.Line({50, 40}, {50, 12}, 3, kInk);
        p.Line({30, 16}, {50, 12}, 5, kInk);
    } else if (kind == "ROULETTE") {
        p.Ring(Vec2{32, 32}, 17, 5, kInk);
        p.Ring(Vec2{32, 32}, 8, 4, kGold);
    } else {
        // Reached for any kind not named above; Atlas relies on it for "CANDLES", and a misspelt
        // kind would get the same picture.
        p.FillRoundRect({26, 24, 12, 26}, 3, kInk);
        p.FillPolygon({{32, 8}, {38, 20}, {32, 24}, {26, 20}}, kGold);
    }
    return img;
}

Image Goto(bool enabled) {
    Image img(128, 128, 0);
    Painter p(img);
    const Color body = enabled ? Color{0.35f, 0.75f, 0.95f, 1} : Color{0.45f, 0.45f, 0.48f, 1};
    p.FillCircle(Vec2{64, 64}, 56, kEdge);
    p.FillCircle(Vec2{64, 64}, 50, body);
    p.FillPolygon({{40, 48}, {72, 48}, {72, 32}, {100, 64}, {72, 96}, {72, 80}, {40, 80}}, kInk);
    return img;
}

// Meadows with a few lighter and darker patches.
Image Backdrop() {
    constexpr int size = 256;
    Image img(size, size, 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float k = static_cast<float>(y) / size;
            // Shifts red and green together by at most 0.04, while blue follows the slope alone.
            // Halfway down, k is 0.5 and the colour is 0.33, 0.44, 0.275 before the wave.
            const float wave = 0.04f * std::sin(x * 0.07f) * std::cos(y * 0.05f);
            img.at(x, y) =
                Image::Pack(Color{0.28f + 0.1f * k + wave, 0.5f - 0.12f * k + wave, 0.25f + 0.05f * k, 1});
        }
    Painter p(img);
    const Vec2 patches[] = {{40, 50}, {180, 30}, {120, 130}, {220, 190}, {60, 210}, {160, 240}};
    // Radii cycle through 18, 24 and 30. The last patch, at y 240 with radius 30, runs past the
    // lower border, where Painter drops the pixels.
    for (size_t i = 0; i < std::size(patches); ++i)
        p.FillCircle(patches[i], 18 + 6.0f * (i % 3),
                     i % 2 ? Color{0.2f, 0.35f, 0.55f, 0.35f} : Color{0.45f, 0.62f, 0.3f, 0.4f});
    return img;
}

} // namespace

SpriteAtlasPtr MapArt::Atlas() {
    constexpr const char* kName = "Art/Map";
    if (auto existing = Resources::Load<SpriteAtlas>(kName)) return existing;
    std::vector<std::pair<std::string, Image>> pictures;
    pictures.emplace_back("PointCompleted",
                          Disc(Color{0.95f, 0.7f, 0.2f, 1}, Color{0.7f, 0.45f, 0.12f, 1}, false));
    pictures.emplace_back("PointCurrent",
                          Disc(Color{0.35f, 0.85f, 0.35f, 1}, Color{0.15f, 0.55f, 0.2f, 1}, true));
    pictures.emplace_back("PointDisabled",
                          Disc(Color{0.55f, 0.55f, 0.58f, 1}, Color{0.35f, 0.35f, 0.38f, 1}, false));
    for (int i = 1; i <= 3; ++i)
        pictures.emplace_back("Stars" + std::to_string(i), Stars(i));
    pictures.emplace_back("PathDot", PathDot());
    pictures.emplace_back("IconFone", IconFone());
    pictures.emplace_back("IconRing", IconRing());
    for (const char* kind : {"PLANE", "MELODY", "ROULETTE", "CANDLES"})
        pictures.emplace_back(std::string("Icon") + kind, Icon(kind));
    pictures.emplace_back("GotoEnabled", Goto(true));
    pictures.emplace_back("GotoDisabled", Goto(false));
    pictures.emplace_back("Backdrop", Backdrop());
    // At 100 pixels per unit a 96-pixel point is 0.96 units wide; without trimming, frames keep
    // their blank margins, so pictures of equal size stay aligned.
    auto atlas = SpriteAtlas::Pack(kName, pictures, 100, false);
    Resources::Register<SpriteAtlas>(kName, atlas);
    return atlas;
}

} // namespace bd
