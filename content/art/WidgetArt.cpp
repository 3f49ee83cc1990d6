/*
 * Draws the small widgets' pictures with Painter and returns them as pairs of name and image;
 * nothing is cached or registered here. Variants of a picture come from one function through its
 * arguments, as with the three plus buttons, the two waves and the two half discs. Later shapes
 * blend over earlier ones, so shadows and rims have to be drawn before the faces that cover them.
 */
#include "content/art/WidgetArt.h"

#include "content/art/Painter.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace bd {

namespace {

Image InfoPanel() {
    Image img(96, 48, 0);
    Painter p(img);
    p.FillRoundRect({2, 4, 92, 42}, 18, Color{0, 0, 0, 0.35f});
    p.FillRoundRectGradient({2, 2, 92, 42}, 18, Color{0.42f, 0.26f, 0.12f, 0.92f},
                            Color{0.26f, 0.15f, 0.06f, 0.92f});
    // Inset by 1 pixel on each side, with the radius cut from 18 to 17 so that the line follows
    // the panel's corner.
    p.StrokeRoundRect({3, 3, 90, 40}, 17, 2, Color{0.9f, 0.7f, 0.35f, 0.9f});
    return img;
}

// light scales the green of the face and dy moves the button down, while rim and cross keep their
// colours. The brightest channel is 0.8, so a light of 1.2 gives 0.96; above 1.25 it would pass 1.
Image Plus(float light, float dy) {
    Image img(48, 48, 0);
    Painter p(img);
    // The shadow lies 2 pixels below the resting button. The pressed one, with dy 2, sits exactly
    // where the shadow was, so it gets none.
    if (dy == 0) p.FillCircle({24, 26}, 21, Color{0, 0, 0, 0.35f});
    p.FillCircle({24, 24 + dy}, 21, Color{0.08f, 0.3f, 0.05f});
    p.FillCircle({24, 24 + dy}, 18, Color{0.25f * light, 0.62f * light, 0.16f * light});
    p.FillCircle({24, 21 + dy}, 13, Color{0.4f * light, 0.8f * light, 0.28f * light, 0.8f});
    p.Line({24, 13 + dy}, {24, 35 + dy}, 6, Color{1, 0.98f, 0.9f});
    p.Line({13, 24 + dy}, {35, 24 + dy}, 6, Color{1, 0.98f, 0.9f});
    return img;
}

Image GoldIcon() {
    Image img(64, 64, 0);
    Painter p(img);
    p.FillCircle({32, 34}, 27, Color{0, 0, 0, 0.3f});
    p.FillCircle({32, 32}, 27, Color{0.62f, 0.4f, 0.05f});
    p.FillCircle({32, 32}, 23, Color{1, 0.8f, 0.2f});
    p.Ring({32, 32}, 17, 2.5f, Color{0.78f, 0.55f, 0.08f});
    p.FillPolygon(Painter::StarPoints({32, 33}, 11, 5, 5), Color{0.85f, 0.6f, 0.1f});
    p.FillCircle({24, 22}, 5, Color{1, 1, 0.85f, 0.6f});
    return img;
}

Image HeartIcon() {
    Image img(64, 64, 0);
    Painter p(img);
    // Two discs make the lobes and a triangle the point. grow pushes the outline outwards and dy
    // moves it all down.
    auto heart = [&p](float grow, float dy, const Color& c) {
        p.FillCircle({21, 24 + dy}, 14 + grow, c);
        p.FillCircle({43, 24 + dy}, 14 + grow, c);
        p.FillPolygon({{8 - grow, 29 + dy}, {56 + grow, 29 + dy}, {32, 57 + dy + grow}}, c);
    };
    // The same shape three times: a shadow 2 pixels lower, a dark heart grown by 2 that stays
    // visible as the rim, and the red face.
    heart(2, 2, Color{0, 0, 0, 0.3f});
    heart(2, 0, Color{0.5f, 0.04f, 0.06f});
    heart(0, 0, Color{0.92f, 0.16f, 0.2f});
    p.FillCircle({20, 20}, 5, Color{1, 0.8f, 0.8f, 0.7f});
    return img;
}

// Twelve dots round a circle, fading along it, for the spinner's turning picture.
Image Spinner() {
    Image img(64, 64, 0);
    Painter p(img);
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 6;
        const Vec2 at{32 + 24 * std::cos(a), 32 + 24 * std::sin(a)};
        // Alpha climbs from 0.15 for the first dot, at the right, to 0.92 for the last, going
        // clockwise because y runs down.
        p.FillCircle(at, 5, Color{1, 0.95f, 0.8f, 0.15f + 0.07f * static_cast<float>(i)});
    }
    return img;
}

Image SpinnerFront() {
    Image img(64, 64, 0);
    Painter p(img);
    p.FillCircle({32, 32}, 9, Color{0.9f, 0.7f, 0.3f});
    p.FillCircle({32, 32}, 5, Color{1, 0.95f, 0.8f});
    return img;
}

Image WaitFone() {
    Image img(64, 64, 0);
    Painter p(img);
    p.FillRoundRect({2, 2, 60, 60}, 14, Color{0.2f, 0.12f, 0.05f, 0.75f});
    // The dot has the same centre, in a picture of the same size, as the arcs of WaitWave, so the
    // layers line up when stacked. Move both together.
    p.FillCircle({32, 48}, 5, Color{1, 0.95f, 0.8f});
    return img;
}

// An arc above the wait icon's dot; `radius` picks the inner or the outer wave.
Image WaitWave(float radius) {
    Image img(64, 64, 0);
    Painter p(img);
    const Vec2 c{32, 48};
    constexpr int kSteps = 16;
    for (int i = 0; i < kSteps; ++i) {
        // From 1.25 pi to 1.75 pi is a quarter turn centred on straight up, as a negative sine
        // lies above the centre here. Each piece starts at the angle where the one before it
        // ended, which leaves no gaps.
        const float a0 = std::numbers::pi_v<float> * (1.25f + 0.5f * static_cast<float>(i) / kSteps);
        const float a1 = std::numbers::pi_v<float> * (1.25f + 0.5f * static_cast<float>(i + 1) / kSteps);
        p.Line({c.x + radius * std::cos(a0), c.y + radius * std::sin(a0)},
               {c.x + radius * std::cos(a1), c.y + radius * std::sin(a1)}, 5, Color{1, 0.95f, 0.8f});
    }
    return img;
}

Image Badge() {
    Image img(32, 32, 0);
    Painter p(img);
    p.FillCircle({16, 16}, 15, Color{1, 1, 1});
    p.FillCircle({16, 16}, 12.5f, Color{0.85f, 0.1f, 0.1f});
    return img;
}

// Half of a disc, the other half left clear.
Image HalfDisc(bool left) {
    Image img(64, 64, 0);
    Painter p(img);
    std::vector<Vec2> points;
    constexpr int kSteps = 24;
    // Both ends are included, giving 25 points from the top and bottom of the disc round one side.
    // The polygon closes along x = 32, so the two halves share that edge.
    for (int i = 0; i <= kSteps; ++i) {
        const float a = std::numbers::pi_v<float> * (0.5f + static_cast<float>(i) / kSteps);
        // The cosine is negative or zero over this range, so adding it goes left and subtracting
        // it mirrors the shape: at i = 12, x is 2 or 62.
        const float x = left ? 32 + 30 * std::cos(a) : 32 - 30 * std::cos(a);
        points.push_back({x, 32 + 30 * std::sin(a)});
    }
    p.FillPolygon(points, Color{0.1f, 0.06f, 0.02f, 0.6f});
    return img;
}

} // namespace

std::vector<std::pair<std::string, Image>> WidgetArt::DrawTextures() {
    std::vector<std::pair<std::string, Image>> out;
    out.emplace_back("InfoPanel", InfoPanel());
    out.emplace_back("Plus", Plus(1, 0));
    out.emplace_back("PlusHover", Plus(1.2f, 0));
    out.emplace_back("PlusPressed", Plus(0.8f, 2));
    out.emplace_back("GoldIcon", GoldIcon());
    out.emplace_back("HeartIcon", HeartIcon());
    out.emplace_back("Spinner", Spinner());
    out.emplace_back("SpinnerFront", SpinnerFront());
    out.emplace_back("WaitFone", WaitFone());
    out.emplace_back("WaitWave1", WaitWave(12));
    out.emplace_back("WaitWave2", WaitWave(22));
    out.emplace_back("Badge", Badge());
    return out;
}

std::vector<std::pair<std::string, Image>> WidgetArt::DrawSprites() {
    return {{"HalfDiscLeft", HalfDisc(true)}, {"HalfDiscRight", HalfDisc(false)}};
}

} // namespace bd
