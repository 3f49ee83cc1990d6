/*
 * Draws the bonus badges and the launcher skins, each returned as a list of name and image pairs.
 * Both lists work alike: a local helper paints the common base and then calls a small function for
 * the mark on top. Make supplies the blank image and the Painter for both. Nothing is kept between
 * calls, so each call draws the pictures again. Coordinates are pixels with y growing downwards.
 */
#include "content/art/BonusIconArt.h"

#include "content/art/Painter.h"

#include <cmath>
#include <functional>

namespace bd {

namespace {

constexpr float S = BonusIconArt::kSize;
// The badges are centred here, but most symbols below use fixed coordinates laid out about (32,
// 32), so changing kSize would not move or scale them.
const Vec2 kC{S / 2, S / 2};
const Color kInk{0.98f, 0.97f, 0.92f, 1};
const Color kShadow{0, 0, 0, 0.35f};

// Runs draw before returning, so the callbacks can capture the caller's locals by reference.
Image Make(int size, const std::function<void(Painter&)>& draw) {
    Image img(size, size, 0);
    Painter p(img);
    draw(p);
    return img;
}

// Gives an opaque colour whatever the alpha of c.
Color Dark(const Color& c) {
    return Color{c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, 1};
}

// A round badge of the bonus's colour.
void Badge(Painter& p, const Color& c) {
    // The shadow has the badge's own radius and is only shifted, so it shows as a crescent at the
    // lower right. The discs of 29 and 25 above it leave a dark rim 4 pixels wide.
    p.FillCircle(kC + Vec2{1.5f, 2}, 29, kShadow);
    p.FillCircle(kC, 29, Dark(c));
    p.FillCircle(kC, 25, c);
    p.FillCircle(kC + Vec2{-9, -10}, 7, Color{1, 1, 1, 0.25f});
}

// half is the length of one arm: 13 gives a cross 26 pixels across.
void Plus(Painter& p, Vec2 at, float half, float width) {
    p.Line(at - Vec2{half, 0}, at + Vec2{half, 0}, width, kInk);
    p.Line(at - Vec2{0, half}, at + Vec2{0, half}, width, kInk);
}

} // namespace

std::vector<std::pair<std::string, Image>> BonusIconArt::DrawAll() {
    std::vector<std::pair<std::string, Image>> out;
    // Appends one picture, so the list keeps the order of the calls below. The symbol is painted
    // after the badge and covers it.
    auto add = [&](const char* name, const Color& c, const std::function<void(Painter&)>& symbol) {
        out.emplace_back(name, Make(kSize, [&](Painter& p) {
                             Badge(p, c);
                             symbol(p);
                         }));
    };
    add("BonusAddStep", Color{0.25f, 0.65f, 0.3f}, [](Painter& p) { Plus(p, kC, 13, 7); });
    add("BonusAttack", Color{0.85f, 0.25f, 0.2f}, [](Painter& p) {
        // A zigzag bolt, given as one closed outline from its top point.
        p.FillPolygon({{36, 12}, {22, 34}, {31, 34}, {27, 52}, {43, 28}, {34, 28}}, kInk);
    });
    add("BonusShield", Color{0.25f, 0.45f, 0.85f}, [](Painter& p) {
        p.FillPolygon({{32, 13}, {47, 19}, {45, 36}, {32, 51}, {19, 36}, {17, 19}}, kInk);
        // Covers the inside of the right half with the badge's colour, leaving an outline there
        // and solid ink on the left. The colour repeats the one passed to add, so change both
        // together.
        p.FillPolygon({{32, 19}, {41, 23}, {40, 35}, {32, 45}}, Color{0.25f, 0.45f, 0.85f});
    });
    add("BonusReflect", Color{0.55f, 0.3f, 0.8f}, [](Painter& p) {
        p.Line({18, 46}, {46, 18}, 4, kInk);
        p.FillPolygon({{20, 22}, {34, 22}, {20, 36}}, kInk);
        // This arrowhead is the one above turned half round (32, 32): (20, 22) becomes (44, 42).
        p.FillPolygon({{44, 42}, {30, 42}, {44, 28}}, kInk);
    });
    // The AI opponent's shield and reflection: the same marks on a darker badge with a rim.
    add("BonusShield2", Color{0.15f, 0.3f, 0.65f}, [](Painter& p) {
        // The rim of radius 27 runs along the middle of the badge's dark border, which spans 25 to
        // 29.
        p.Ring(kC, 27, 2, kInk);
        p.FillPolygon({{32, 13}, {47, 19}, {45, 36}, {32, 51}, {19, 36}, {17, 19}}, kInk);
        p.FillPolygon({{32, 19}, {41, 23}, {40, 35}, {32, 45}}, Color{0.15f, 0.3f, 0.65f});
    });
    add("BonusReflect2", Color{0.4f, 0.2f, 0.6f}, [](Painter& p) {
        p.Ring(kC, 27, 2, kInk);
        p.Line({18, 46}, {46, 18}, 4, kInk);
        p.FillPolygon({{20, 22}, {34, 22}, {20, 36}}, kInk);
        p.FillPolygon({{44, 42}, {30, 42}, {44, 28}}, kInk);
    });
    add("BonusPowerup", Color{0.95f, 0.6f, 0.1f},
        [](Painter& p) { p.FillPolygon(Painter::StarPoints(kC, 18, 8, 5), kInk); });
    add("BonusLife", Color{0.9f, 0.2f, 0.45f}, [](Painter& p) {
        p.FillCircle({26, 28}, 8, kInk);
        p.FillCircle({38, 28}, 8, kInk);
        // Closes the heart under the two circles. At y 31 each circle reaches about 7.4 pixels
        // sideways, to x 18.6 on the left, so the corner at 18.5 meets it without a step.
        p.FillPolygon({{18.5f, 31}, {45.5f, 31}, {32, 48}}, kInk);
    });
    add("BonusSelectBall", Color{0.2f, 0.7f, 0.75f}, [](Painter& p) {
        p.FillCircle({24, 26}, 7, Color{0.95f, 0.3f, 0.25f});
        p.FillCircle({40, 26}, 7, Color{0.3f, 0.55f, 0.95f});
        p.FillCircle({32, 40}, 7, Color{0.95f, 0.85f, 0.2f});
        // Drawn last, the ring marks the lower ball as the chosen one.
        p.Ring({32, 40}, 9, 2, kInk);
    });
    add("BonusBombBall", Color{0.35f, 0.35f, 0.4f}, [](Painter& p) {
        p.FillCircle({30, 36}, 13, Color{0.1f, 0.1f, 0.12f});
        // The fuse starts on the edge of the ball, about 13 pixels from its centre, and ends under
        // the spark.
        p.Line({37, 25}, {44, 17}, 3, kInk);
        p.FillCircle({46, 15}, 4, Color{1, 0.75f, 0.2f});
    });
    add("BonusHpRegen", Color{0.3f, 0.7f, 0.45f}, [](Painter& p) {
        p.Ring(kC, 15, 4, kInk);
        // An arrowhead over the ring's right side makes it read as a turning arrow.
        p.FillPolygon({{44, 20}, {50, 30}, {38, 30}}, kInk);
        Plus(p, kC, 6, 4);
    });
    add("BonusPlusOne", Color{0.8f, 0.65f, 0.15f}, [](Painter& p) {
        // The plus sits left of the centre to leave room for the figure 1, drawn as a stem and a
        // short flag.
        Plus(p, {24, 32}, 7, 5);
        p.Line({40, 20}, {40, 45}, 5, kInk);
        p.Line({40, 20}, {35, 25}, 4, kInk);
    });
    return out;
}

std::vector<std::pair<std::string, Image>> BonusIconArt::DrawSkins() {
    const float s = kSkinSize;
    const Vec2 c{s / 2, s / 2};
    // A launcher seen from above: a base ring of the skin's colour, a barrel and the skin's mark.
    auto skin = [&](const Color& body, const std::function<void(Painter&)>& mark) {
        return Make(kSkinSize, [&](Painter& p) {
            p.FillCircle(c + Vec2{2, 3}, 40, kShadow);
            p.FillCircle(c, 40, Dark(body));
            p.FillCircle(c, 34, body);
            // The barrel points up; its top stays 4 pixels from the picture's edge, while its x
            // follows the centre. The pale disc comes after it and covers the inner end where they
            // meet.
            p.FillRoundRect({c.x - 7, 4, 14, 30}, 5, Dark(body));
            p.FillCircle(c, 18, Color{0.95f, 0.93f, 0.85f});
            mark(p);
        });
    };
    std::vector<std::pair<std::string, Image>> out;
    out.emplace_back("Comet", skin(Color{0.85f, 0.3f, 0.2f}, [&](Painter& p) {
                         p.FillCircle(c + Vec2{4, -4}, 8, Color{0.95f, 0.55f, 0.15f});
                         // A slightly transparent tail, ending inside the comet's disc so that no
                         // gap shows.
                         p.Line(c + Vec2{-12, 12}, c + Vec2{2, -2}, 5, Color{0.95f, 0.55f, 0.15f, 0.8f});
                     }));
    out.emplace_back("Aegis", skin(Color{0.25f, 0.45f, 0.85f}, [&](Painter& p) {
                         p.FillPolygon({c + Vec2{0, -13}, c + Vec2{11, -8}, c + Vec2{9, 6}, c + Vec2{0, 14},
                                        c + Vec2{-9, 6}, c + Vec2{-11, -8}},
                                       Color{0.25f, 0.45f, 0.85f});
                     }));
    out.emplace_back("Verdant", skin(Color{0.25f, 0.65f, 0.3f}, [&](Painter& p) {
                         p.FillPolygon({c + Vec2{0, -13}, c + Vec2{10, 0}, c + Vec2{0, 13}, c + Vec2{-10, 0}},
                                       Color{0.25f, 0.65f, 0.3f});
                         // The line has the pale disc's colour, so it looks like a slit through
                         // the leaf.
                         p.Line(c + Vec2{0, -9}, c + Vec2{0, 9}, 2, Color{0.95f, 0.93f, 0.85f});
                     }));
    out.emplace_back(
        "Prism", skin(Color{0.55f, 0.3f, 0.8f}, [&](Painter& p) {
            p.FillPolygon({c + Vec2{0, -13}, c + Vec2{12, 9}, c + Vec2{-12, 9}}, Color{0.55f, 0.3f, 0.8f});
            // A lighter triangle inside the first makes the prism look faceted.
            p.FillPolygon({c + Vec2{0, -5}, c + Vec2{5, 5}, c + Vec2{-5, 5}}, Color{0.8f, 0.7f, 0.95f});
        }));
    return out;
}

} // namespace bd
