/*
 * Draws the gamepad pictures, namely cursor frames, the pad icon and the button legends, each on
 * an empty square from Blank. The circle and quad cursors put a wide translucent line under a
 * narrow bright one, which gives a glow. The legend code picks its picture from the button's name
 * alone, and DrawLegendButtons runs it over a fixed list, with the same string serving as selector
 * and as the name of the result.
 */
#include "content/art/JoyArt.h"

#include "content/art/Painter.h"

#include <cmath>

namespace bd {

namespace {

const Color kGlow{1, 0.85f, 0.25f, 1};
const Color kGlowSoft{1, 0.85f, 0.25f, 0.35f};
const Color kInk{0.98f, 0.97f, 0.92f, 1};
const Color kBody{0.22f, 0.24f, 0.3f, 1};
const Color kEdge{0.08f, 0.09f, 0.12f, 1};

Image Blank(int size) {
    return Image(size, size, 0);
}

// A square frame of corner brackets, inset by `inset`.
void Brackets(Painter& p, float size, float inset, float arm, float width, const Color& c) {
    float a = inset, b = size - inset;
    for (Vec2 corner : {Vec2{a, a}, Vec2{b, a}, Vec2{a, b}, Vec2{b, b}}) {
        // The exact float comparison works because the corners are built from a and b themselves.
        // A corner at a gets a positive arm, one at b a negative arm, so the arms point inward.
        float dx = corner.x == a ? arm : -arm;
        float dy = corner.y == a ? arm : -arm;
        p.Line(corner, corner + Vec2{dx, 0}, width, c);
        p.Line(corner, corner + Vec2{0, dy}, width, c);
    }
}

} // namespace

Image JoyArt::DrawCursorCircle() {
    Image img = Blank(kCursorSize);
    Painter p(img);
    Vec2 c{kCursorSize / 2.0f, kCursorSize / 2.0f};
    p.Ring(c, kCursorSize / 2.0f - 4, 8, kGlowSoft);
    p.Ring(c, kCursorSize / 2.0f - 6, 4, kGlow);
    return img;
}

Image JoyArt::DrawCursorQuad() {
    Image img = Blank(kCursorSize);
    Painter p(img);
    float s = kCursorSize;
    p.StrokeRoundRect({4, 4, s - 8, s - 8}, 12, 8, kGlowSoft);
    p.StrokeRoundRect({6, 6, s - 12, s - 12}, 10, 4, kGlow);
    return img;
}

Image JoyArt::DrawCursorQuadQuad() {
    Image img = Blank(kCursorSize);
    Painter p(img);
    float s = kCursorSize;
    p.StrokeRoundRect({10, 10, s - 20, s - 20}, 8, 3, kGlowSoft);
    Brackets(p, s, 5, s / 4, 5, kGlow);
    return img;
}

Image JoyArt::DrawPadIcon(bool connected) {
    Image img = Blank(kIconSize);
    Painter p(img);
    float s = kIconSize;
    p.FillRoundRect({6, 18, s - 12, 30}, 14, kEdge);
    p.FillRoundRect({8, 20, s - 16, 26}, 12, kBody);
    // The cross on the left, four buttons on the right.
    p.FillRoundRect({14, 31, 14, 4}, 1, kInk);
    p.FillRoundRect({19, 26, 4, 14}, 1, kInk);
    const Color buttons[] = {{0.35f, 0.8f, 0.4f, 1}, {0.9f, 0.3f, 0.3f, 1}, {0.3f, 0.55f, 0.95f, 1}, kGlow};
    const Vec2 at[] = {{44, 38}, {50, 32}, {38, 32}, {44, 26}};
    // Colour and position share the index, so both arrays need the same order and length. The
    // buttons sit 6 pixels around (44, 32).
    for (int i = 0; i < 4; ++i)
        p.FillCircle(at[i], 3, buttons[i]);
    if (!connected) {
        // The dark line is twice as wide as the red one and stays visible as its outline.
        p.Line({10, 10}, {s - 10, s - 10}, 6, kEdge);
        p.Line({10, 10}, {s - 10, s - 10}, 3, Color{0.95f, 0.25f, 0.2f, 1});
    }
    return img;
}

Image JoyArt::DrawLegendButton(const std::string& button) {
    Image img = Blank(kButtonSize);
    Painter p(img);
    float s = kButtonSize;
    Vec2 c{s / 2, s / 2};
    // The length test comes first, so an empty name is not indexed. R1, R2, L1 and L2 pass; RA and
    // LA are left for the stick branch, and Sq and Tr fail on the first letter.
    bool shoulder = button.size() == 2 && (button[0] == 'R' || button[0] == 'L') && button[1] != 'A';
    if (shoulder) {
        p.FillRoundRect({2, 10, s - 4, s - 20}, 6, kEdge);
        p.FillRoundRect({4, 12, s - 8, s - 24}, 5, kBody);
        // One bar for the upper button, two for the lower.
        float bars = button[1] == '1' ? 1 : 2;
        // The first bar lies at y = 17, the second at y = 23.
        for (int i = 0; i < bars; ++i)
            p.Line({12, 17 + 6.0f * i}, {s - 12, 17 + 6.0f * i}, 2, kInk);
        if (button[0] == 'L')
            p.FillCircle({8, c.y}, 2, kGlow);
        else
            p.FillCircle({s - 8, c.y}, 2, kGlow);
        return img;
    }
    p.FillCircle(c, s / 2 - 1, kEdge);
    p.FillCircle(c, s / 2 - 3, kBody);
    if (button == "X") {
        p.Line({13, 13}, {s - 13, s - 13}, 3, Color{0.45f, 0.65f, 1, 1});
        p.Line({s - 13, 13}, {13, s - 13}, 3, Color{0.45f, 0.65f, 1, 1});
    } else if (button == "O") {
        p.Ring(c, 8, 3, Color{1, 0.4f, 0.4f, 1});
    } else if (button == "Sq") {
        p.StrokeRoundRect({13, 13, s - 26, s - 26}, 1, 3, Color{0.95f, 0.5f, 0.85f, 1});
    } else if (button == "Tr") {
        Color g{0.35f, 0.9f, 0.7f, 1};
        // Three strokes with shared end points close the triangle, its tip at y = 11.
        p.Line({c.x, 11}, {s - 11, s - 13}, 3, g);
        p.Line({s - 11, s - 13}, {11, s - 13}, 3, g);
        p.Line({11, s - 13}, {c.x, 11}, 3, g);
    } else if (button == "RA" || button == "LA") {
        // A stick: a cap with its four directions.
        p.FillCircle(c, 9, kInk);
        p.FillCircle(c, 6, kBody);
        // The dots lie 14 from the centre. Their colour, gold for RA and near white for LA, is the
        // sole difference between the two pictures.
        for (Vec2 d : {Vec2{0, -1}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{1, 0}})
            p.FillCircle(c + d * 14, 2, button == "RA" ? kGlow : kInk);
    } else {
        // Options: three lines.
        for (int i = -1; i <= 1; ++i)
            p.Line({13, c.y + 6.0f * i}, {s - 13, c.y + 6.0f * i}, 2, kInk);
    }
    return img;
}

std::vector<std::pair<std::string, Image>> JoyArt::DrawLegendButtons() {
    std::vector<std::pair<std::string, Image>> out;
    // A name without a branch of its own, as Options here, ends in the three-line picture, so a
    // misspelt entry would raise no error.
    for (const char* b : {"X", "O", "Sq", "Tr", "R1", "R2", "RA", "L1", "L2", "LA", "Options"})
        out.emplace_back(b, DrawLegendButton(b));
    return out;
}

} // namespace bd
