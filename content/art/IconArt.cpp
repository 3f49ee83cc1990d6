/*
 * Builds the named icons. DrawAll passes one small drawing function per icon to its add helper,
 * which has Make run it on a blank image and then appends the result under the given name. The
 * star, heart and round button disc are shared helpers that paint a shadow or dark edge first and
 * the lighter face over it. Nothing is erased: gaps and holes are painted in the colour of the
 * disc beneath, so those colours have to change together.
 */
#include "content/art/IconArt.h"

#include "content/art/Painter.h"

#include <cmath>
#include <functional>

namespace bd {

namespace {

constexpr float S = IconArt::kSize;
const Vec2 kC{S / 2, S / 2};
const Color kInk{0.98f, 0.97f, 0.92f, 1};
const Color kShadow{0, 0, 0, 0.35f};

// The painter lives just for this call and draws into img, so a drawing function must not keep the
// reference.
Image Make(const std::function<void(Painter&)>& draw) {
    Image img(IconArt::kSize, IconArt::kSize, 0);
    Painter p(img);
    draw(p);
    return img;
}

// The same star is painted three times: shifted as a shadow, full size in the edge colour, then
// with radii 24 and 10.5 instead of 30 and 13, which leaves the edge as an outline.
void Star(Painter& p, const Color& fill, const Color& edge) {
    auto pts = Painter::StarPoints(kC + Vec2{0, 2}, 30, 13, 5);
    auto shadow = pts;
    for (auto& v : shadow)
        v += Vec2{1.5f, 2};
    p.FillPolygon(shadow, kShadow);
    p.FillPolygon(pts, edge);
    p.FillPolygon(Painter::StarPoints(kC + Vec2{0, 2}, 24, 10.5f, 5), fill);
}

void Heart(Painter& p, const Color& fill, const Color& edge) {
    auto shape = [](float scale) {
        std::vector<Vec2> pts;
        // t stops short of a full turn, so the first point is not repeated. At t = 0 the curve is
        // at (0, 5), the notch, which scale 1.8 puts at (32, 25).
        for (int i = 0; i < 64; ++i) {
            float t = i / 64.0f * 2 * kPi;
            // The sine is negative for half of the turn. pow accepts a negative base because the
            // exponent is a whole number; a fractional one would give NaN and break the left side.
            float x = 16 * std::pow(std::sin(t), 3.0f);
            float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
            // The curve's y points up while rows count down, hence the minus.
            pts.push_back({kC.x + x * scale, kC.y - y * scale + 2});
        }
        return pts;
    };
    p.FillPolygon(shape(1.8f), edge);
    p.FillPolygon(shape(1.5f), fill);
    p.FillCircle({kC.x - 10, kC.y - 8}, 5, Color{1, 1, 1, 0.45f});
}

// The rim is the face colour at 60 percent and shows as 3 pixels between radius 26 and 29. The
// shadow reaches down to y = 63, so it still fits into the 64 rows.
void Disc(Painter& p, const Color& c) {
    p.FillCircle(kC + Vec2{1, 2}, 29, kShadow);
    p.FillCircle(kC, 29, Color{c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, 1});
    p.FillCircle(kC, 26, c);
}

} // namespace

std::vector<std::pair<std::string, Image>> IconArt::DrawAll() {
    const Color gold{1.0f, 0.8f, 0.15f}, goldDark{0.7f, 0.45f, 0.05f};
    const Color button{0.2f, 0.55f, 0.85f};
    std::vector<std::pair<std::string, Image>> out;
    // f runs at once inside Make, so the lambdas may capture the local colours and helpers by
    // reference. Names are not checked for duplicates, and the pairs keep the order of the calls.
    auto add = [&](const char* name, const std::function<void(Painter&)>& f) {
        out.emplace_back(name, Make(f));
    };

    add("Star", [&](Painter& p) { Star(p, gold, goldDark); });
    add("StarEmpty", [&](Painter& p) { Star(p, Color{0.35f, 0.33f, 0.4f}, Color{0.2f, 0.2f, 0.25f}); });
    add("Coin", [&](Painter& p) {
        p.FillCircle(kC + Vec2{1.5f, 2}, 28, kShadow);
        p.FillCircle(kC, 28, goldDark);
        p.FillCircle(kC, 24, gold);
        p.Ring(kC, 18, 2.5f, goldDark);
        p.FillRoundRect({kC.x - 3, kC.y - 11, 6, 22}, 3, goldDark);
    });
    add("Crystal", [&](Painter& p) {
        // The base shape stays visible as the lower right facet. The three lighter polygons cover
        // the other facets and meet it at (32, 24).
        std::vector<Vec2> gem = {{32, 4}, {56, 24}, {32, 60}, {8, 24}};
        p.FillPolygon(gem, Color{0.1f, 0.45f, 0.75f});
        p.FillPolygon({{32, 4}, {56, 24}, {32, 24}}, Color{0.55f, 0.9f, 1.0f});
        p.FillPolygon({{32, 4}, {32, 24}, {8, 24}}, Color{0.35f, 0.75f, 1.0f});
        p.FillPolygon({{8, 24}, {32, 24}, {32, 60}}, Color{0.15f, 0.55f, 0.9f});
    });
    add("Heart", [&](Painter& p) { Heart(p, Color{0.93f, 0.15f, 0.25f}, Color{0.5f, 0.05f, 0.1f}); });
    add("HeartEmpty", [&](Painter& p) { Heart(p, Color{0.35f, 0.3f, 0.33f}, Color{0.18f, 0.15f, 0.17f}); });
    // The roulette level's amulet: a violet gem in a gold setting; and its marker, a red ring.
    add("Amulet", [&](Painter& p) {
        p.FillCircle(kC + Vec2{1.5f, 2}, 27, kShadow);
        p.FillCircle(kC, 27, goldDark);
        p.FillCircle(kC, 23, gold);
        p.FillPolygon({{32, 12}, {48, 32}, {32, 52}, {16, 32}}, Color{0.45f, 0.15f, 0.7f});
        p.FillPolygon({{32, 12}, {48, 32}, {32, 32}}, Color{0.75f, 0.5f, 0.95f});
        p.FillCircle({27, 26}, 3, Color{1, 1, 1, 0.6f});
    });
    add("Marker", [&](Painter& p) {
        p.Ring(kC, 27, 4, Color{0.95f, 0.25f, 0.2f, 0.9f});
        for (int i = 0; i < 4; ++i) {
            // Quarter turns in radians put the ticks right, down, left and up. Each runs from 17
            // to 29 and so crosses the ring at 27.
            const float a = static_cast<float>(i) * 1.5707964f;
            const Vec2 d{std::cos(a), std::sin(a)};
            p.Line(kC + d * 17, kC + d * 29, 5, Color{1, 0.55f, 0.3f, 0.95f});
        }
    });
    add("Candle", [&](Painter& p) {
        p.FillRoundRect(Rect{22, 26, 20, 34}, 4, Color{0.93f, 0.88f, 0.75f});
        p.FillRoundRect(Rect{22, 26, 7, 34}, 3, Color{1, 0.97f, 0.9f});
        p.FillPolygon({{20, 60}, {44, 60}, {46, 63}, {18, 63}}, Color{0.55f, 0.4f, 0.25f});
        p.Line({32, 26}, {32, 18}, 2, Color{0.2f, 0.15f, 0.1f});
    });
    add("Beetle", [&](Painter& p) {
        p.FillCircle(kC + Vec2{1.5f, 3}, 20, kShadow);
        // The legs spread with i: x goes from 22 to 12, stays at 32, and goes from 42 to 52. They
        // come before the body disc, which hides their upper ends.
        for (int i = -1; i <= 1; ++i)
            p.Line({32 + 10.0f * static_cast<float>(i), 40}, {32 + 20.0f * static_cast<float>(i), 56}, 3,
                   Color{0.15f, 0.1f, 0.1f});
        p.FillCircle({32, 36}, 18, Color{0.2f, 0.45f, 0.2f});
        p.FillCircle({32, 16}, 9, Color{0.12f, 0.2f, 0.12f});
        p.Line({32, 20}, {32, 54}, 2, Color{0.1f, 0.2f, 0.1f});
        p.FillCircle({25, 30}, 4, Color{1, 1, 1, 0.4f});
        p.Line({28, 9}, {22, 2}, 2, Color{0.12f, 0.2f, 0.12f});
        p.Line({36, 9}, {42, 2}, 2, Color{0.12f, 0.2f, 0.12f});
    });
    add("Lock", [&](Painter& p) {
        // The full ring comes first; the body, from y = 28 down, covers its lower part and leaves
        // a shackle.
        p.Ring({32, 26}, 12, 6, Color{0.75f, 0.75f, 0.8f});
        p.FillRoundRect({14, 28, 36, 28}, 5, Color{0.85f, 0.65f, 0.2f});
        p.FillCircle({32, 40}, 4, Color{0.3f, 0.2f, 0.05f});
    });
    add("Play", [&](Painter& p) {
        Disc(p, button);
        // The corners average to x = 32, so the triangle looks centred although its extent, 25 to
        // 46, is not.
        p.FillPolygon({{25, 18}, {46, 32}, {25, 46}}, kInk);
    });
    add("Pause", [&](Painter& p) {
        Disc(p, button);
        p.FillRoundRect({21, 19, 8, 26}, 2, kInk);
        p.FillRoundRect({35, 19, 8, 26}, 2, kInk);
    });
    add("Close", [&](Painter& p) {
        Disc(p, Color{0.85f, 0.2f, 0.2f});
        p.Line({22, 22}, {42, 42}, 6, kInk);
        p.Line({42, 22}, {22, 42}, 6, kInk);
    });
    add("Back", [&](Painter& p) {
        Disc(p, button);
        p.FillPolygon({{18, 32}, {32, 19}, {32, 27}, {46, 27}, {46, 37}, {32, 37}, {32, 45}}, kInk);
    });
    add("Home", [&](Painter& p) {
        Disc(p, button);
        p.FillPolygon({{32, 15}, {48, 31}, {16, 31}}, kInk);
        p.FillRoundRect({21, 30, 22, 17}, 1, kInk);
        p.FillRoundRect({29, 36, 6, 11}, 1, button);
    });
    add("Restart", [&](Painter& p) {
        Disc(p, button);
        p.Ring(kC, 13, 5, kInk);
        // This dot in the disc's colour sits on the ring, about 13.4 from the centre, and breaks
        // it open. The arrowhead has to follow, since it overlaps the dot.
        p.FillCircle({44, 26}, 5, button);
        p.FillPolygon({{40, 16}, {50, 27}, {38, 29}}, kInk);
    });
    add("Settings", [&](Painter& p) {
        Disc(p, Color{0.45f, 0.5f, 0.58f});
        p.FillPolygon(Painter::StarPoints(kC, 19, 14, 8, 0), kInk);
        p.FillCircle(kC, 6, Color{0.45f, 0.5f, 0.58f});
    });
    auto speaker = [&](Painter& p, bool on) {
        Disc(p, button);
        p.FillPolygon({{16, 26}, {24, 26}, {34, 17}, {34, 47}, {24, 38}, {16, 38}}, kInk);
        if (on) {
            p.Ring({34, 32}, 8, 3, kInk);
            p.Ring({34, 32}, 14, 3, kInk);
            // The rings are full circles. This wedge in the disc's colour wipes part of their left
            // side, and part of the cone with it, which is why the cone is painted a second time.
            p.FillPolygon({{34, 10}, {20, 32}, {34, 54}}, button);
            p.FillPolygon({{16, 26}, {24, 26}, {34, 17}, {34, 47}, {24, 38}, {16, 38}}, kInk);
        } else {
            p.Line({38, 25}, {48, 39}, 4, kInk);
            p.Line({48, 25}, {38, 39}, 4, kInk);
        }
    };
    add("SoundOn", [&](Painter& p) { speaker(p, true); });
    add("SoundOff", [&](Painter& p) { speaker(p, false); });
    auto note = [&](Painter& p, bool on) {
        Disc(p, button);
        p.FillCircle({25, 42}, 6, kInk);
        p.FillCircle({41, 38}, 6, kInk);
        p.Line({30, 42}, {30, 18}, 3, kInk);
        p.Line({46, 38}, {46, 14}, 3, kInk);
        p.Line({30, 19}, {46, 15}, 5, kInk);
        if (!on) p.Line({16, 16}, {48, 48}, 5, Color{0.9f, 0.2f, 0.2f});
    };
    add("MusicOn", [&](Painter& p) { note(p, true); });
    add("MusicOff", [&](Painter& p) { note(p, false); });
    add("Plus", [&](Painter& p) {
        Disc(p, Color{0.2f, 0.7f, 0.25f});
        p.FillRoundRect({28, 16, 8, 32}, 2, kInk);
        p.FillRoundRect({16, 28, 32, 8}, 2, kInk);
    });
    add("Check", [&](Painter& p) {
        Disc(p, Color{0.2f, 0.7f, 0.25f});
        p.Line({19, 33}, {28, 42}, 6, kInk);
        p.Line({28, 42}, {45, 22}, 6, kInk);
    });
    add("ArrowLeft", [&](Painter& p) {
        p.FillPolygon({{12, 32}, {40, 8}, {40, 22}, {54, 22}, {54, 42}, {40, 42}, {40, 56}}, gold);
    });
    add("ArrowRight", [&](Painter& p) {
        // ArrowLeft with x replaced by 64 - x, for example 12 by 52 and 40 by 24; a change to one
        // shape belongs in both.
        p.FillPolygon({{52, 32}, {24, 8}, {24, 22}, {10, 22}, {10, 42}, {24, 42}, {24, 56}}, gold);
    });
    add("Map", [&](Painter& p) {
        p.FillPolygon({{8, 14}, {24, 8}, {40, 14}, {56, 8}, {56, 50}, {40, 56}, {24, 50}, {8, 56}},
                      Color{0.9f, 0.82f, 0.55f});
        // The fold lines join corners of the outline at x = 24 and x = 40, so they must be moved
        // along with those points.
        p.Line({24, 8}, {24, 50}, 2, Color{0.6f, 0.5f, 0.3f});
        p.Line({40, 14}, {40, 56}, 2, Color{0.6f, 0.5f, 0.3f});
        p.FillCircle({33, 30}, 5, Color{0.85f, 0.15f, 0.15f});
    });
    add("Shop", [&](Painter& p) {
        p.FillRoundRect({10, 22, 44, 34}, 5, Color{0.8f, 0.45f, 0.2f});
        p.Ring({32, 22}, 11, 4, Color{0.55f, 0.3f, 0.1f});
        // The band comes after the handle and covers it between y 22 and 30.
        p.FillRoundRect({10, 22, 44, 8}, 3, Color{0.95f, 0.6f, 0.3f});
    });
    add("Gift", [&](Painter& p) {
        p.FillRoundRect({10, 24, 44, 32}, 3, Color{0.85f, 0.2f, 0.35f});
        p.FillRoundRect({8, 18, 48, 10}, 3, Color{0.95f, 0.3f, 0.45f});
        p.FillRoundRect({28, 18, 8, 38}, 1, gold);
        p.Ring({25, 14}, 5, 3, gold);
        p.Ring({39, 14}, 5, 3, gold);
    });
    add("Info", [&](Painter& p) {
        Disc(p, button);
        p.FillCircle({32, 19}, 4, kInk);
        p.FillRoundRect({28, 27, 8, 20}, 2, kInk);
    });
    return out;
}

} // namespace bd
