/*
 * Draws the four lesson pictures with Painter and offers them as one atlas. Atlas looks in
 * Resources first, and only when nothing is found there does it create the atlas and register it
 * for later calls. It hands over a drawing function instead of finished images, so the Draw
 * functions must give the same pictures whenever they run.
 */
#include "content/art/TutorialArt.h"

#include "content/art/Painter.h"
#include "engine/render/Image.h"
#include "engine/resources/Resources.h"

#include <string>
#include <utility>
#include <vector>

namespace bd {

namespace {

constexpr Color kSkin{1, 0.86f, 0.72f, 1};
constexpr Color kInk{0.25f, 0.15f, 0.08f, 1};

Image DrawHand() {
    Image img(96, 128, 0);
    Painter p(img);
    // The raised finger, then the fist below it.
    p.FillRoundRect(Rect(34, 4, 24, 70), 12, kInk);
    // The skin is inset 3 pixels at the sides and top, with the radius cut from 12 to 9 to keep
    // the rim even. The finger's lower end needs no rim, as the fist drawn next covers it from y
    // 52 down.
    p.FillRoundRect(Rect(37, 7, 18, 66), 9, kSkin);
    p.FillRoundRect(Rect(16, 52, 66, 64), 22, kInk);
    p.FillRoundRect(Rect(19, 55, 60, 58), 19, kSkin);
    for (int i = 0; i < 3; ++i)
        p.Line(Vec2{60.0f, 66.0f + 14.0f * static_cast<float>(i)},
               Vec2{76.0f, 66.0f + 14.0f * static_cast<float>(i)}, 3, kInk);
    return img;
}

Image DrawMouse() {
    Image img(80, 112, 0);
    Painter p(img);
    p.FillRoundRect(Rect(6, 6, 68, 100), 32, kInk);
    p.FillRoundRect(Rect(10, 10, 60, 92), 28, Color{0.95f, 0.95f, 0.97f, 1});
    // The left button lit.
    p.FillRoundRect(Rect(12, 12, 27, 38), 14, Color{1, 0.75f, 0.2f, 1});
    p.Line(Vec2{40, 10}, Vec2{40, 50}, 3, kInk);
    p.Line(Vec2{10, 50}, Vec2{70, 50}, 3, kInk);
    return img;
}

Image DrawHighlight() {
    Image img(96, 96, 0);
    Painter p(img);
    // The rings are 3 wide but only 1.5 apart, so neighbours overlap and their faint alpha builds
    // up: two layers of 0.25 give about 0.44.
    for (int i = 0; i < 6; ++i)
        p.Ring(Vec2{48, 48}, 38.0f + static_cast<float>(i) * 1.5f, 3, Color{1, 0.95f, 0.4f, 0.25f});
    p.Ring(Vec2{48, 48}, 36, 4, Color{1, 0.9f, 0.2f, 1});
    return img;
}

Image DrawZone() {
    Image img(64, 64, 0);
    Painter p(img);
    p.FillRoundRect(Rect(2, 2, 60, 60), 20, Color{1, 1, 1, 0.35f});
    p.StrokeRoundRect(Rect(2, 2, 60, 60), 20, 3, Color{1, 1, 1, 0.8f});
    return img;
}

} // namespace

SpriteAtlasPtr TutorialArt::Atlas() {
    if (SpriteAtlasPtr known = Resources::Load<SpriteAtlas>(kAtlas)) return known;
    // The sheet is drawn again when its pixels are first asked for.
    auto draw = []() -> std::vector<std::pair<std::string, Image>> {
        return {{"Hand", DrawHand()},
                {"Mouse", DrawMouse()},
                {"Highlight", DrawHighlight()},
                {"Zone", DrawZone()}};
    };
    SpriteAtlasPtr atlas = SpriteAtlas::PackLazy(kAtlas, draw, 100, false);
    // Without this the lookup at the top would not find this atlas, and the next call would make
    // another.
    Resources::Register<SpriteAtlas>(kAtlas, atlas);
    return atlas;
}

} // namespace bd
