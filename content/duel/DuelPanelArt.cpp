#include "content/duel/DuelPanelArt.h"

#include "content/art/MadeCache.h"
#include "content/art/Painter.h"
#include "engine/resources/Prefetch.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace bd {

namespace {

constexpr const char* kAtlas = "Duel/Panel";

Color WithAlpha(Color c, float a) {
    c.a = a;
    return c;
}

// A rounded square as large as a portrait's background.
Image DrawBlink() {
    const int s = DuelPanelArt::kOverlaySize;
    Image img(s, s, 0);
    Painter(img).FillRoundRect({3, 3, s - 6.0f, s - 6.0f}, 18, Color{1, 1, 1, 0.75f});
    return img;
}

// A bubble over the portrait: a tinted disc with a bright rim.
Image DrawBubble(Color tint, bool spikes) {
    const int s = DuelPanelArt::kOverlaySize;
    Image img(s, s, 0);
    Painter p(img);
    const Vec2 c{s * 0.5f, s * 0.5f};
    p.FillCircle(c, s * 0.47f, WithAlpha(tint, 0.25f));
    p.Ring(c, s * 0.45f, 5, WithAlpha(tint, 0.9f));
    p.FillCircle({s * 0.35f, s * 0.3f}, s * 0.07f, Color{1, 1, 1, 0.5f});
    if (spikes)
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * 0.785398f;
            const Vec2 d{std::cos(a), std::sin(a)};
            p.Line(c + d * (s * 0.38f), c + d * (s * 0.49f), 3, WithAlpha(tint, 1));
        }
    return img;
}

Image DrawPlateBack() {
    Image img(160, 48, 0);
    Painter p(img);
    p.FillRoundRectGradient({2, 2, 156, 44}, 14, Color{0.22f, 0.2f, 0.3f, 0.9f},
                            Color{0.1f, 0.09f, 0.15f, 0.9f});
    p.StrokeRoundRect({2, 2, 156, 44}, 14, 2, Color{0.85f, 0.72f, 0.4f, 1});
    return img;
}

Image DrawPlateIcon(int kind) {
    const int s = 48;
    Image img(s, s, 0);
    Painter p(img);
    const Vec2 c{s * 0.5f, s * 0.5f};
    switch (kind) {
    case 0: // power-up: a violet star
        p.FillCircle(c, 21, Color{0.35f, 0.12f, 0.45f, 1});
        p.FillPolygon(Painter::StarPoints(c, 18, 8, 5), Color{0.85f, 0.45f, 1, 1});
        break;
    case 1: // reflect: a yellow mirror with a ray
        p.FillCircle(c, 21, Color{0.45f, 0.38f, 0.05f, 1});
        p.FillRoundRect({14, 8, 20, 32}, 8, Color{1, 0.9f, 0.3f, 1});
        p.Line({10, 38}, {38, 10}, 3, Color{1, 1, 1, 0.9f});
        break;
    default: // shield
        p.FillCircle(c, 21, Color{0.08f, 0.2f, 0.45f, 1});
        p.FillPolygon({{12, 10}, {36, 10}, {36, 24}, {24, 40}, {12, 24}}, Color{0.35f, 0.6f, 1, 1});
        p.Line({24, 12}, {24, 36}, 2, Color{1, 1, 1, 0.7f});
        break;
    }
    return img;
}

// One half of the gauge's ring (`left`: x below the centre) in `c`, on a square so that it turns about
// the ring's centre. The covers are a little wider than the fill to hide its edge.
Image DrawRingHalf(bool left, Color c, float inner, float outer) {
    const int s = DuelPanelArt::kGaugeSize;
    Image img(s, s, 0);
    const float mid = s * 0.5f;
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            const float dx = x + 0.5f - mid, dy = y + 0.5f - mid;
            if (left ? dx > 0.5f : dx < -0.5f) continue;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float k = std::min(math::Clamp01(d - inner + 0.5f), math::Clamp01(outer - d + 0.5f)) *
                            math::Clamp01(left ? 0.5f - dx : dx + 0.5f);
            if (k > 0) img.at(x, y) = Image::Pack(WithAlpha(c, c.a * k));
        }
    return img;
}

Image DrawTrack() {
    const int s = DuelPanelArt::kGaugeSize;
    Image img(s, s, 0);
    Painter p(img);
    const Vec2 c{s * 0.5f, s * 0.5f};
    p.FillCircle(c, s * 0.5f - 1, Color{0.08f, 0.06f, 0.12f, 0.9f});
    p.Ring(c, s * 0.5f - 3, 3, Color{0.85f, 0.72f, 0.4f, 1});
    return img;
}

} // namespace

SpriteAtlasPtr DuelPanelArt::Atlas() {
    Register();
    return Resources::Load<SpriteAtlas>(kAtlas);
}

void DuelPanelArt::Register() {
    if (Resources::Has<SpriteAtlas>(kAtlas)) return;
    // Drawn once, then read back from the made-art cache when the sheet's pixels are asked for; the
    // frames are read on a worker thread when prefetched.
    Prefetch::Register<SpriteAtlas>(
        kAtlas, Prefetch::Make([]() -> Prefetch::Finish {
            auto draw = [] {
                const float s = kGaugeSize;
                const Color fill{0.95f, 0.3f, 0.3f, 1};
                const Color cover{0.12f, 0.1f, 0.16f, 1};
                return MadeCache::Pictures{
                    {"Blink", DrawBlink()},
                    {"ShieldOverlay", DrawBubble(Color{0.35f, 0.6f, 1, 1}, false)},
                    {"ReflectOverlay", DrawBubble(Color{1, 0.88f, 0.2f, 1}, true)},
                    {"PlateBack", DrawPlateBack()},
                    {"IconPowerup", DrawPlateIcon(0)},
                    {"IconReflect", DrawPlateIcon(1)},
                    {"IconShield", DrawPlateIcon(2)},
                    {"FillLeft", DrawRingHalf(true, fill, s * 0.33f, s * 0.45f)},
                    {"FillRight", DrawRingHalf(false, fill, s * 0.33f, s * 0.45f)},
                    {"CoverLeft", DrawRingHalf(true, cover, s * 0.32f, s * 0.46f)},
                    {"CoverRight", DrawRingHalf(false, cover, s * 0.32f, s * 0.46f)},
                    {"Track", DrawTrack()},
                };
            };
            SpriteAtlasPtr atlas = MadeCache::LoadAtlas("art/duelpanel", kAtlas, draw, kPixelsPerUnit, false);
            return [atlas] { Resources::Register<SpriteAtlas>(kAtlas, atlas); };
        }));
}

void DuelPanelArt::Prefetch() {
    Register();
    Prefetch::Start<SpriteAtlas>(kAtlas);
}

} // namespace bd
