/*
 * Draws the plane, the crow and the two charge bar pictures out of plain shapes, and hands them
 * out as one shared atlas and two shared textures. The Draw functions keep no state and build a
 * new Image on each call, while Atlas, ChargeFrame and ChargeFill draw once and keep the result in
 * a function static. Painter blends over what is already there, so the order of calls within a
 * picture is the order of its layers, back to front.
 */
#include "content/art/PlaneArt.h"

#include "content/art/Painter.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace bd {

namespace {

// At this scale the 168 by 104 plane measures 1.3125 by 0.8125 world units; a change resizes plane
// and crow together.
constexpr float kPixelsPerUnit = 128;

std::vector<Vec2> Ellipse(Vec2 c, float rx, float ry, int steps = 28) {
    std::vector<Vec2> points;
    for (int i = 0; i < steps; ++i) {
        // The angle stops one step short of a full turn, so the first point is not repeated. With
        // 28 steps, i = 7 gives about (c.x, c.y + ry), the lowest point, as y runs down.
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(steps);
        points.push_back(Vec2{c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
    return points;
}

} // namespace

Image PlaneArt::DrawPlane() {
    Image img(168, 104, 0);
    Painter p(img);
    const Color body{0.86f, 0.22f, 0.16f, 1};
    const Color dark{0.58f, 0.12f, 0.1f, 1};
    const Color edge{0.25f, 0.06f, 0.05f, 1};
    // Tail fin and tail plane behind the body.
    p.FillPolygon({{14, 54}, {8, 18}, {22, 18}, {46, 46}}, dark);
    p.FillPolygon({{10, 56}, {42, 52}, {40, 62}, {12, 62}}, dark);
    // Upper wing with its struts, then the body over them.
    p.Line({70, 30}, {74, 56}, 3, edge);
    p.Line({100, 30}, {98, 56}, 3, edge);
    p.FillRoundRect(Rect(56, 22, 58, 10), 5, dark);
    // The outline is a larger dark shape under a smaller red one: the top edge runs near y 38
    // against 41 and the bottom at 70 against 67, a rim of about 3 pixels. If a corner moves in
    // one list, its partner must follow.
    p.FillPolygon({{16, 52}, {38, 40}, {118, 38}, {146, 44}, {152, 54}, {144, 64}, {118, 70}, {38, 66}},
                  edge);
    p.FillPolygon({{20, 53}, {40, 43}, {118, 41}, {143, 46}, {148, 54}, {141, 62}, {118, 67}, {40, 63}},
                  body);
    p.FillPolygon({{40, 50}, {140, 50}, {140, 55}, {40, 56}}, Color{1, 0.92f, 0.85f, 1});
    // The pilot's canopy and the lower wing.
    p.FillCircle(Vec2{92, 38}, 10, edge);
    p.FillCircle(Vec2{92, 38}, 8, Color{0.6f, 0.85f, 1, 1});
    p.FillRoundRect(Rect(60, 60, 56, 10), 5, dark);
    // Propeller and hub at the nose.
    p.FillPolygon({{152, 14}, {158, 14}, {157, 94}, {151, 94}}, Color{0.35f, 0.33f, 0.32f, 0.85f});
    // The hub shares its centre (152, 54) with the tip of the nose and the middle of the blades,
    // which run from y 14 to 94.
    p.FillCircle(Vec2{152, 54}, 7, Color{0.3f, 0.3f, 0.3f, 1});
    p.FillCircle(Vec2{152, 54}, 4, Color{0.85f, 0.85f, 0.8f, 1});
    return img;
}

Image PlaneArt::DrawCrow() {
    Image img(136, 104, 0);
    Painter p(img);
    const Color black{0.1f, 0.1f, 0.13f, 1};
    const Color wing{0.22f, 0.22f, 0.28f, 1};
    // Tail, body and head, facing left.
    p.FillPolygon({{96, 52}, {132, 36}, {128, 56}, {134, 74}, {96, 64}}, black);
    p.FillPolygon(Ellipse(Vec2{70, 58}, 36, 18), black);
    p.FillCircle(Vec2{36, 46}, 16, black);
    // Beak and eye.
    p.FillPolygon({{24, 40}, {2, 50}, {24, 55}}, Color{0.98f, 0.72f, 0.18f, 1});
    p.FillCircle(Vec2{32, 41}, 4.5f, Color::White());
    p.FillCircle(Vec2{31, 41}, 2.2f, Color{0.05f, 0.05f, 0.05f, 1});
    // The raised wing with its feathers.
    p.FillPolygon({{52, 54}, {70, 6}, {86, 2}, {104, 12}, {90, 56}}, wing);
    for (int i = 0; i < 3; ++i) {
        const float x = 74 + 9.0f * static_cast<float>(i);
        p.Line({x, 10}, {x - 6, 44}, 1.5f, black);
    }
    // Legs tucked under.
    p.Line({64, 74}, {60, 86}, 3, Color{0.55f, 0.4f, 0.2f, 1});
    p.Line({78, 74}, {76, 86}, 3, Color{0.55f, 0.4f, 0.2f, 1});
    return img;
}

Image PlaneArt::DrawChargeFrame() {
    // This comes to 220 by 40. The margins are 2 * 11 and 2 * 9, so a fill placed 11 in and 9 down
    // sits centred.
    constexpr float w = kChargeFillWidth + 22, h = kChargeFillHeight + 18;
    Image img(static_cast<int>(w), static_cast<int>(h), 0);
    Painter p(img);
    p.FillRoundRect({1, 1, w - 2, h - 2}, 12, Color{0.16f, 0.13f, 0.1f, 0.85f});
    p.StrokeRoundRect({1, 1, w - 2, h - 2}, 12, 2, Color{0.95f, 0.85f, 0.6f, 1});
    // The groove is 2 pixels larger than the fill on every side: it starts at (9, 7), the fill at
    // (11, 9).
    p.FillRoundRect({9, 7, kChargeFillWidth + 4, kChargeFillHeight + 4}, 7, Color{0.04f, 0.04f, 0.05f, 0.9f});
    return img;
}

Image PlaneArt::DrawChargeFill() {
    Image img(kChargeFillWidth, kChargeFillHeight, 0);
    Painter p(img);
    p.FillRoundRectGradient({0, 0, kChargeFillWidth, kChargeFillHeight}, 6, Color{1, 0.85f, 0.2f, 1},
                            Color{0.95f, 0.35f, 0.08f, 1});
    p.FillRoundRect({4, 3, kChargeFillWidth - 8, 5}, 2.5f, Color{1, 1, 0.85f, 0.45f});
    return img;
}

TexturePtr PlaneArt::ChargeFrame() {
    static TexturePtr texture;
    if (!texture) texture = std::make_shared<Texture>("Art/Plane/ChargeFrame", DrawChargeFrame());
    return texture;
}

TexturePtr PlaneArt::ChargeFill() {
    static TexturePtr texture;
    if (!texture) texture = std::make_shared<Texture>("Art/Plane/ChargeFill", DrawChargeFill());
    return texture;
}

SpriteAtlasPtr PlaneArt::Atlas() {
    static SpriteAtlasPtr atlas;
    if (!atlas)
        atlas =
            SpriteAtlas::Pack("Art/Plane", {{"Plane", DrawPlane()}, {"Crow", DrawCrow()}}, kPixelsPerUnit);
    return atlas;
}

} // namespace bd
