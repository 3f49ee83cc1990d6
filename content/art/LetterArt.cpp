/*
 * Paints small 64 by 64 pictures in code and hands them out as textures by name. Picture asks
 * Maker for the drawing function of a name and passes it on to kit::DrawnPicture, or stops with
 * null when Maker has none. Layers go from back to front, because Painter blends each shape over
 * what is already there. Coordinates are pixels with y growing downward, so a shadow offset of
 * {1.5, 2} falls to the lower right.
 */
#include "content/art/LetterArt.h"

#include "content/WindowKit.h"
#include "content/art/Painter.h"

#include <cmath>
#include <functional>
#include <string>

namespace bd {

namespace {

constexpr float S = LetterArt::kSize;
const Vec2 kC{S / 2, S / 2};
const Color kShadow{0, 0, 0, 0.35f};
const Color kGold{1.0f, 0.8f, 0.15f, 1};
const Color kGoldDark{0.7f, 0.45f, 0.05f, 1};

// Traces a closed curve with 48 points and fills it. Before scaling, the curve runs 16 to each
// side of c, its notch lies 5 above and its tip 17 below. At the scale 0.45 used for "Live" it is
// 14.4 pixels wide, inside the seal's radius of 11.
void Heart(Painter& p, Vec2 c, float scale, const Color& fill) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 48; ++i) {
        const float t = static_cast<float>(i) / 48.0f * 2 * kPi;
        // A whole exponent lets pow take a negative sine and keep its sign, which gives the left
        // half; a fractional one would give NaN.
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        pts.push_back({c.x + x * scale, c.y - y * scale});
    }
    p.FillPolygon(pts, fill);
}

void Coin(Painter& p, Vec2 c, float r) {
    p.FillCircle(c, r, kGoldDark);
    p.FillCircle(c, r * 0.84f, kGold);
    p.FillRoundRect({c.x - r * 0.12f, c.y - r * 0.45f, r * 0.24f, r * 0.9f}, r * 0.1f, kGoldDark);
}

// The dark diamond goes first, then two lighter facets; it stays visible at the upper left and
// lower right, so those two need no polygon.
void Crystal(Painter& p, Vec2 c, float r) {
    p.FillPolygon(
        {{c.x, c.y - r}, {c.x + r * 0.8f, c.y - r * 0.3f}, {c.x, c.y + r}, {c.x - r * 0.8f, c.y - r * 0.3f}},
        Color{0.1f, 0.45f, 0.75f, 1});
    p.FillPolygon({{c.x, c.y - r}, {c.x + r * 0.8f, c.y - r * 0.3f}, {c.x, c.y - r * 0.3f}},
                  Color{0.55f, 0.9f, 1.0f, 1});
    p.FillPolygon({{c.x - r * 0.8f, c.y - r * 0.3f}, {c.x, c.y - r * 0.3f}, {c.x, c.y + r}},
                  Color{0.2f, 0.6f, 0.95f, 1});
}

void Key(Painter& p, Vec2 c, float k, const Color& fill, const Color& edge) {
    p.Ring(c + Vec2{-14 * k, 0}, 9 * k, 5 * k, edge);
    p.Ring(c + Vec2{-14 * k, 0}, 9 * k, 3 * k, fill);
    p.FillRoundRect({c.x - 6 * k, c.y - 3 * k, 26 * k, 6 * k}, 2 * k, edge);
    p.FillRoundRect({c.x - 5 * k, c.y - 2 * k, 24 * k, 4 * k}, 2 * k, fill);
    p.FillRoundRect({c.x + 10 * k, c.y, 4 * k, 10 * k}, 1, fill);
    p.FillRoundRect({c.x + 16 * k, c.y, 4 * k, 8 * k}, 1, fill);
}

// A letter's envelope with a round seal for its symbol.
void Envelope(Painter& p, const Color& seal) {
    const Rect body{4, 14, 56, 40};
    p.FillRoundRect({body.x + 1.5f, body.y + 2, body.width, body.height}, 4, kShadow);
    p.FillRoundRect(body, 4, Color{0.96f, 0.92f, 0.8f, 1});
    p.StrokeRoundRect(body, 4, 2, Color{0.55f, 0.4f, 0.25f, 1});
    p.Line({6, 16}, {32, 36}, 2, Color{0.55f, 0.4f, 0.25f, 1});
    p.Line({58, 16}, {32, 36}, 2, Color{0.55f, 0.4f, 0.25f, 1});
    // Covers the point where the flap lines meet at {32, 36}. Callers draw their symbol after
    // this, near {32, 38} and within the seal's radius of 11.
    p.FillCircle({32, 38}, 13, Color{seal.r * 0.6f, seal.g * 0.6f, seal.b * 0.6f, 1});
    p.FillCircle({32, 38}, 11, seal);
}

void Question(Painter& p, Vec2 c) {
    const Color ink{1, 1, 1, 1};
    p.Ring(c + Vec2{0, -4}, 5, 2.5f, ink);
    p.Line(c + Vec2{0, 1}, c + Vec2{0, 4}, 2.5f, ink);
    p.FillCircle(c + Vec2{0, 8}, 1.6f, ink);
}

using Draw = std::function<void(Painter&)>;

// Picks by exact, case-sensitive name; no match yields an empty function, which Picture tests for.
// What comes back outlives this call, so the lambdas capture nothing or copies, not the name view.
Draw Maker(std::string_view name) {
    if (name == "Gift")
        return [](Painter& p) {
            p.FillRoundRect({11, 27, 44, 32}, 3, kShadow);
            p.FillRoundRect({10, 24, 44, 32}, 3, Color{0.85f, 0.2f, 0.35f, 1});
            p.FillRoundRect({7, 17, 50, 11}, 3, Color{0.95f, 0.3f, 0.45f, 1});
            p.FillRoundRect({28, 17, 8, 39}, 1, kGold);
            p.Ring({25, 12}, 5, 3, kGold);
            p.Ring({39, 12}, 5, 3, kGold);
        };
    if (name == "Live")
        return [](Painter& p) {
            Envelope(p, Color{0.93f, 0.15f, 0.25f, 1});
            Heart(p, {32, 38}, 0.45f, Color{1, 0.85f, 0.88f, 1});
        };
    if (name == "Gold")
        return [](Painter& p) {
            Envelope(p, Color{0.55f, 0.35f, 0.1f, 1});
            Coin(p, {32, 38}, 8);
        };
    if (name == "Crystals")
        return [](Painter& p) {
            Envelope(p, Color{0.12f, 0.3f, 0.55f, 1});
            Crystal(p, {32, 38}, 8);
        };
    if (name == "AskLive")
        return [](Painter& p) {
            Envelope(p, Color{0.93f, 0.15f, 0.25f, 1});
            Question(p, {32, 37});
        };
    if (name == "AskKey")
        return [](Painter& p) {
            Envelope(p, Color{0.75f, 0.55f, 0.1f, 1});
            Question(p, {32, 37});
        };
    if (name == "Tick")
        return [](Painter& p) {
            p.FillCircle(kC + Vec2{1.5f, 2}, 26, kShadow);
            p.FillCircle(kC, 26, Color{0.15f, 0.5f, 0.15f, 1});
            p.FillCircle(kC, 22, Color{0.3f, 0.75f, 0.25f, 1});
            p.Line({19, 33}, {28, 42}, 6, Color{1, 1, 1, 1});
            p.Line({28, 42}, {46, 22}, 6, Color{1, 1, 1, 1});
        };
    if (name == "Key")
        return [](Painter& p) {
            Key(p, kC + Vec2{1.5f, 2}, 1.3f, kShadow, kShadow);
            Key(p, kC, 1.3f, kGold, kGoldDark);
        };
    if (name == "Frame")
        return [](Painter& p) {
            // Strokes are centred on their rectangle's outline: this one covers 0 to 4 pixels from
            // the border and the gold one 2 to 4, leaving 2 dark pixels outside. The middle is
            // left unpainted.
            p.StrokeRoundRect({2, 2, S - 4, S - 4}, 8, 4, kGoldDark);
            p.StrokeRoundRect({3, 3, S - 6, S - 6}, 7, 2, kGold);
        };
    if (name == "Bonus1" || name == "Bonus2" || name == "Bonus3") {
        // The test above admits just the last characters '1' to '3', so the index stays in 0..2;
        // "Bonus2" gives 1, the green colour and, further down, a star of 5 rays.
        const int kind = name.back() - '1';
        const Color colors[3] = {{0.55f, 0.25f, 0.75f, 1}, {0.2f, 0.6f, 0.35f, 1}, {0.85f, 0.45f, 0.1f, 1}};
        const Color c = colors[kind];
        return [c, kind](Painter& p) {
            p.FillCircle(kC + Vec2{1.5f, 2}, 27, kShadow);
            p.FillCircle(kC, 27, Color{c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, 1});
            p.FillCircle(kC, 23, c);
            p.FillPolygon(Painter::StarPoints(kC, 15, 6.5f, 4 + kind), Color{1, 0.95f, 0.8f, 1});
        };
    }
    return {};
}

} // namespace

TexturePtr LetterArt::Picture(std::string_view name) {
    const Draw draw = Maker(name);
    if (!draw) return nullptr;
    return kit::DrawnPicture("Letters/" + std::string(name), kSize, kSize, draw);
}

} // namespace bd
