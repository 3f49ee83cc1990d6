/*
 * Paints small pictures in memory; each method starts from a blank Image and returns it by value,
 * and nothing is cached or registered here. Plain shapes go through Painter, while the backdrop,
 * the loading bar and the shadows are computed pixel by pixel because each pixel needs its own
 * colour or alpha. The loading screen's parts take their sizes from kW and kH, so they keep
 * fitting each other when those change.
 */
#include "content/TemplateArt.h"

#include "content/art/Painter.h"

#include <algorithm>
#include <cmath>

namespace bd {

namespace {

// Blends alpha along with the colour. t is not clamped, so callers keep it within 0 to 1.
Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Coverage of a rounded rectangle at a pixel centre, antialiased over one pixel.
float RoundRectCover(int x, int y, const Rect& r, float radius) {
    // The distance is negative inside the shape. An edge right through the pixel centre gives 0.5,
    // half a pixel further in gives 1 and half a pixel further out gives 0.
    const float d = Painter::RoundRectDistance({x + 0.5f, y + 0.5f}, r, radius);
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

constexpr int kW = TemplateArt::kLoadingBarWidth;
constexpr int kH = TemplateArt::kLoadingBarHeight;
const Color kBarLeft{0.95f, 0.72f, 0.2f, 1};
const Color kBarRight{0.98f, 0.9f, 0.35f, 1};

} // namespace

Image TemplateArt::DrawFone() {
    Image img(8, 256, 0);
    const Color top{0.1f, 0.14f, 0.26f, 1}, bottom{0.03f, 0.04f, 0.08f, 1};
    // Dividing by height - 1 makes the last row, 255 / 255, exactly the bottom colour. The columns
    // are identical, so a width of 8 is enough for stretching.
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            img.at(x, y) = Image::Pack(Lerp(top, bottom, static_cast<float>(y) / (img.height - 1)));
    return img;
}

Image TemplateArt::DrawHeaderFill() {
    Image img(64, 24, 0);
    Painter(img).FillRoundRectGradient({1, 1, 62, 22}, 10, Color{0.55f, 0.95f, 0.4f, 1},
                                       Color{0.15f, 0.6f, 0.2f, 1});
    return img;
}

Image TemplateArt::DrawLoadingPanel() {
    // 64 more than the bar in each direction, 576 x 104, which leaves a margin of 32 on each side
    // of a centred bar.
    Image img(kW + 64, kH + 64, 0);
    Painter p(img);
    p.FillRoundRect({0, 0, static_cast<float>(img.width), static_cast<float>(img.height)}, 24,
                    Color{0.06f, 0.08f, 0.16f, 0.9f});
    p.StrokeRoundRect({1, 1, img.width - 2.0f, img.height - 2.0f}, 23, 2, Color{0.45f, 0.5f, 0.7f, 1});
    return img;
}

Image TemplateArt::DrawLoadingBar() {
    Image img(kW, kH, 0);
    const Rect r{0, 0, static_cast<float>(kW), static_cast<float>(kH)};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const float cover = RoundRectCover(x, y, r, kH * 0.5f);
            if (cover <= 0) continue;
            const float along = (x + 0.5f) / kW;
            // Inside the bar the alpha falls from nearly 1 at the left to about 0.1 at the right.
            // Halfway along it is 1 - 0.45 = 0.55, so a cutoff of 1 - p reaches that column at p =
            // 0.45.
            Color c = Lerp(kBarLeft, kBarRight, along);
            // The alpha only drives the cutoff; kept pixels are drawn opaque.
            c.a = cover * (1 - 0.9f * along);
            img.at(x, y) = Image::Pack(c);
        }
    return img;
}

// The Painter's gradient runs from top to bottom, so kBarRight is the upper colour here and
// kBarLeft the lower one.
Image TemplateArt::DrawLoadingFill() {
    Image img(kW, kH, 0);
    Painter(img).FillRoundRectGradient({0, 0, static_cast<float>(kW), static_cast<float>(kH)}, kH * 0.5f,
                                       kBarRight, kBarLeft);
    return img;
}

Image TemplateArt::DrawLoadingFrame() {
    // The image is 8 larger than the bar on each side. The stroke's rect starts at 3, so it lies 5
    // outside the bar, and the radius of 20 + 5 = 25 keeps the rounded ends concentric with the
    // bar's.
    Image img(kW + 16, kH + 16, 0);
    Painter(img).StrokeRoundRect({3, 3, kW + 10.0f, kH + 10.0f}, kH * 0.5f + 5, 4,
                                 Color{0.85f, 0.85f, 0.95f, 1});
    return img;
}

Image TemplateArt::DrawShadow(bool blob) {
    const int size = 64;
    Image img(size, size, 0);
    const float r = size * 0.5f;
    const float strength = blob ? 0.5f : 0.35f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = (x + 0.5f - r) / r, dy = (y + 0.5f - r) / r;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d >= 1) continue;
            // The blob fades from its centre outwards. The other kind stays at full strength up to
            // d = 0.6, where (1 - 0.6) * 2.5 = 1, and then falls evenly to 0 at the rim.
            const float k = blob ? 1 - d * d : std::clamp((1 - d) * 2.5f, 0.0f, 1.0f);
            img.at(x, y) = Image::Pack(Color{0, 0, 0, strength * k});
        }
    return img;
}

Image TemplateArt::DrawTimeBomb() {
    Image img(64, 64, 0);
    Painter p(img);
    // Painted from back to front: the body, its highlight, the fuse and the spark at the fuse's
    // end.
    p.FillCircle({32, 36}, 24, Color{0.12f, 0.12f, 0.14f, 1});
    p.FillCircle({24, 28}, 7, Color{0.4f, 0.4f, 0.45f, 0.8f});
    p.Line({40, 16}, {48, 6}, 4, Color{0.55f, 0.4f, 0.25f, 1});
    p.FillPolygon(Painter::StarPoints({50, 6}, 7, 3, 6), Color{1, 0.8f, 0.2f, 1});
    return img;
}

Image TemplateArt::DrawRadiusBomb() {
    Image img(64, 64, 0);
    Painter p(img);
    p.FillCircle({32, 32}, 28, Color{0.75f, 0.1f, 0.08f, 1});
    p.Ring({32, 32}, 26, 3, Color{1, 0.6f, 0.2f, 1});
    p.FillPolygon(Painter::StarPoints({32, 32}, 18, 8, 8), Color{1, 0.85f, 0.3f, 1});
    return img;
}

} // namespace bd
