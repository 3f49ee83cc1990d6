/*
 * Draws the pictures and builds the objects for the level's windows, the stars bar, the records
 * panel, the share buttons and the result effects, then registers them as templates. Pictures are
 * painted in code and stored under names with a common prefix, so a later request for a name finds
 * the finished one. The stars bar's pictures go through Prefetch, which lets
 * PrefetchStarsProgress() start them before MakeStarsProgress() loads the same paths. Windows name
 * the records panel and the effects by template name, and Register() adds both sides together.
 * AddStarsProgress() is the way to put a bar into a level: it registers, instantiates and places
 * it.
 */
#include "content/LevelWindowTemplates.h"

#include "content/WindowKit.h"
#include "content/art/Art.h"
#include "content/art/AvatarArt.h"
#include "content/art/Painter.h"
#include "content/fx/Emitter.h"
#include "content/levels/ClassicLevelScene.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"
#include "engine/resources/Prefetch.h"
#include "engine/resources/Resources.h"
#include "foundation/JoyMap.h"
#include "map/hud/StarsProgress.h"
#include "map/windows/Gui_LevelInfo.h"
#include "map/windows/Gui_LevelWin.h"
#include "map/windows/Gui_RecordsPanel.h"
#include "net/SocialButtons.h"
#include "screens/gui/GuiExToogleButton.h"
#include "screens/gui/OverGUICamera.h"
#include "screens/gui/PlayZoneAnchor.h"
#include "screens/gui/SpriteButton.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

namespace bd {

namespace {

using namespace kit;

// The layer of the effects drawn over the GUI.
// The bar draws over the field and the balls, under the duel panel.
constexpr int kOrderBar = 45;
// Shared by the frames, the third segment of the bar, its texts and the third star's effects, so a
// change here recolours them together.
constexpr Color kGold{1.0f, 0.8f, 0.15f, 1};

// --- Pictures

// A picture drawn once and registered as "Art/LevelWindows/<name>".
TexturePtr Picture(const std::string& name, int w, int h, const std::function<void(Painter&)>& draw) {
    // The name is the key: a second call with the same name gets the first picture, whatever its
    // draw function would paint. Give each new picture a name of its own.
    return DrawnPicture("Art/LevelWindows/" + name, w, h, draw);
}

// The round plate under each icon: a shadow two pixels lower, a rim at 55% of the colour, then the
// body. Radius 26 over 29 leaves a rim of 3. The largest extent is 34 + 29 = 63, which just fits a
// 64-pixel picture.
void Badge(Painter& p, Color c) {
    p.FillCircle({33, 34}, 29, Color{0, 0, 0, 0.3f});
    p.FillCircle({32, 32}, 29, Color{c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, 1});
    p.FillCircle({32, 32}, 26, c);
}

const Color kWhite{1, 1, 1, 0.95f};

// The icon of a spell, painted on first request. A value outside the listed ones falls to the
// default and gets the reflection icon, so a new spell type needs a case here to look different.
TexturePtr SpellIcon(SpellType type) {
    switch (type) {
    case SpellType::ATTACK:
        return Picture("Attack", 64, 64, [](Painter& p) {
            Badge(p, Color{0.85f, 0.2f, 0.15f, 1});
            p.Line({20, 44}, {44, 20}, 6, kWhite);
            p.Line({17, 36}, {28, 47}, 5, kWhite);
            p.FillPolygon({{44, 14}, {50, 14}, {50, 20}, {44, 20}}, kWhite);
        });
    case SpellType::LIFE:
        return Picture("Life", 64, 64, [](Painter& p) {
            Badge(p, Color{0.2f, 0.7f, 0.3f, 1});
            p.FillRoundRect(Rect(27, 14, 10, 36), 3, kWhite);
            p.FillRoundRect(Rect(14, 27, 36, 10), 3, kWhite);
        });
    case SpellType::SHIELD:
        return Picture("Shield", 64, 64, [](Painter& p) {
            Badge(p, Color{0.2f, 0.45f, 0.85f, 1});
            p.FillPolygon({{32, 13}, {48, 19}, {46, 36}, {32, 51}, {18, 36}, {16, 19}}, kWhite);
            // The badge's blue again, over the right half only, so that the shield looks split
            // down the middle.
            p.FillPolygon({{32, 18}, {43, 22}, {42, 35}, {32, 46}}, Color{0.2f, 0.45f, 0.85f, 0.8f});
        });
    case SpellType::POWERUP:
        return Picture("Powerup", 64, 64, [](Painter& p) {
            Badge(p, Color{0.95f, 0.55f, 0.1f, 1});
            p.FillPolygon({{32, 12}, {48, 32}, {38, 32}, {38, 52}, {26, 52}, {26, 32}, {16, 32}}, kWhite);
        });
    case SpellType::REFLECTION:
    default:
        return Picture("Reflect", 64, 64, [](Painter& p) {
            Badge(p, Color{0.6f, 0.3f, 0.8f, 1});
            p.Line({18, 24}, {44, 24}, 5, kWhite);
            p.FillPolygon({{42, 15}, {52, 24}, {42, 33}}, kWhite);
            p.Line({20, 40}, {46, 40}, 5, kWhite);
            p.FillPolygon({{22, 31}, {12, 40}, {22, 49}}, kWhite);
        });
    }
}

TexturePtr Question() {
    return Picture("Question", 64, 64, [](Painter& p) {
        Badge(p, Color{0.45f, 0.42f, 0.45f, 1});
        // The hook of the mark as short strokes along an arc, then its stem and dot.
        Vec2 last{};
        // Thirteen points from 200 to 450 degrees, about 20.8 degrees apart. With y growing
        // downwards, the arc starts at the left, passes the top (32, 15) at 270 degrees and the
        // right (42, 25) at 360, and ends at the bottom (32, 35).
        for (int i = 0; i <= 12; ++i) {
            const float a = (200 + 250.0f * static_cast<float>(i) / 12) * kDeg2Rad;
            const Vec2 q{32 + 10 * std::cos(a), 25 + 10 * std::sin(a)};
            // The first point has nothing before it to join to, so thirteen points give twelve
            // strokes.
            if (i > 0) p.Line(last, q, 6, kWhite);
            last = q;
        }
        // After the loop `last` is the arc's end, (32, 35), so the stem joins the hook without a
        // gap.
        p.Line(last, {32, 40}, 6, kWhite);
        p.FillCircle({32, 48}, 4, kWhite);
    });
}

TexturePtr Battle() {
    return Picture("Battle", 80, 80, [](Painter& p) {
        const Color blade{0.9f, 0.9f, 0.95f, 1}, hilt{0.65f, 0.4f, 0.12f, 1};
        // The dark lines go first and are 7 wide under blades of 4, which leaves an outline of 1.5
        // on each side. Painted later, they would cover the blades.
        p.Line({14, 14}, {62, 62}, 7, Color{0.2f, 0.2f, 0.25f, 1});
        p.Line({66, 14}, {18, 62}, 7, Color{0.2f, 0.2f, 0.25f, 1});
        p.Line({14, 14}, {58, 58}, 4, blade);
        p.Line({66, 14}, {22, 58}, 4, blade);
        p.Line({50, 62}, {62, 50}, 5, hilt);
        p.Line({30, 62}, {18, 50}, 5, hilt);
    });
}

TexturePtr Separator() {
    // Only 64 wide; the result window stretches it to 504 and keeps the height of 4.
    return Picture("Separator", 64, 4, [](Painter& p) {
        p.FillRoundRect(Rect(0, 0, 64, 4), 2, Color{0.55f, 0.38f, 0.2f, 0.7f});
    });
}

// A one-frame atlas of a picture, pivoted at `pivot` (bottom-left origin).
// One frame drawn by `draw` on a w x h picture, registered as an atlas the first time only.
// Its maker is registered the first time only, and may draw on a worker thread.
std::string FrameAtlasPath(const std::string& name) {
    // The one place where the path is formed, so that registering, prefetching and loading agree
    // on it.
    return "Art/LevelWindows/" + name;
}

void RegisterFrameAtlas(const std::string& name, int w, int h, std::function<void(Painter&)> draw, Vec2 pivot,
                        float pixelsPerUnit = 100) {
    const std::string path = FrameAtlasPath(name);
    // The maker copies its captures, because it may run after this function has returned, once a
    // load or a prefetch asks for the path.
    Prefetch::RegisterItem<SpriteAtlas>(path, [=] {
        Image img(w, h, 0);
        Painter p(img);
        draw(p);
        // The painter works on `img`, so the drawing has to be finished before the image is moved
        // into the texture.
        auto texture = std::make_shared<Texture>(path, std::move(img));
        auto atlas = std::make_shared<SpriteAtlas>(path, texture);
        SpriteFrame frame;
        frame.name = name;
        frame.rect = Rect(0, 0, static_cast<float>(w), static_cast<float>(h));
        frame.sourceSize = Vec2{static_cast<float>(w), static_cast<float>(h)};
        frame.pivot = pivot;
        // Sets the size in the world: at 100 pixels to a unit, a segment of 130 pixels is 1.3
        // units high.
        frame.pixelsPerUnit = pixelsPerUnit;
        atlas->AddFrame(frame);
        return atlas;
    });
}

// Registers and loads in one step, for callers that need the atlas at once. Use
// RegisterFrameAtlas() alone where the drawing can wait or be prefetched.
SpriteAtlasPtr FrameAtlas(const std::string& name, int w, int h, std::function<void(Painter&)> draw,
                          Vec2 pivot, float pixelsPerUnit = 100) {
    RegisterFrameAtlas(name, w, h, std::move(draw), pivot, pixelsPerUnit);
    return Resources::Load<SpriteAtlas>(FrameAtlasPath(name));
}

// The avatar's frame as an atlas frame, as the avatar pictures are.
SpriteAtlasPtr Ramka() {
    // The gold line, 3 wide, is painted over the brown one of 7, so brown shows on both sides of
    // it. Both avatars of the level window ask for this name and share the atlas.
    return FrameAtlas("AvatarFrame", 128, 128,
                      [](Painter& p) {
                          p.StrokeRoundRect(Rect(3, 3, 122, 122), 16, 7, Color{0.45f, 0.28f, 0.08f, 1});
                          p.StrokeRoundRect(Rect(5, 5, 118, 118), 14, 3, kGold);
                      },
                      {0.5f, 0.5f});
}

// --- The stars bar

constexpr float kSegment = 1.3f;
// kSegment in pixels at the default 100 to a unit. If only one of the two changes, the fills no
// longer meet at the segment borders.
constexpr int kSegmentPx = 130;
constexpr int kBarPx = 30;

// Adds a child that shows frame 0 of the atlas. That is enough for the bar's one-frame atlases;
// the stars come from the shared icon atlas and pick their frame by name afterwards.
Sprite* BarSprite(Transform& parent, const char* name, const SpriteAtlasPtr& atlas, Vec3 at, int order) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetLocalPosition(at);
    auto* s = go->AddComponent<Sprite>();
    s->SetSprite(atlas, 0);
    s->sortingOrder = order;
    return s;
}

SpriteText* BarText(Transform& parent, const char* name, Vec3 at, float size, Color top, Color bottom) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetLocalPosition(at);
    auto* t = go->AddComponent<SpriteText>();
    t->size = size;
    t->topColor = top;
    t->bottomColor = bottom;
    t->outline = true;
    t->outlineColor = Color{0.15f, 0.08f, 0.02f, 1};
    t->outlineWidth = 0.05f;
    // Above the bar's sprites, whose orders run from kOrderBar to kOrderBar + 3, so the numbers
    // stay readable over the marker and the stars.
    t->sortingOrder = kOrderBar + 4;
    return t;
}

// From the bottom segment to the top one. The index is shared by the fill colours, the pictures
// and StarsProgress::fills.
const char* const kFillNames[3] = {"Fill1", "Fill2", "Fill3"};
// What PrefetchStarsProgress() starts. The names have to match those registered in
// RegisterStarsBarArt(); a picture missing from this list is not prefetched and is made when the
// bar first loads it.
const char* const kStarsBarFrames[] = {"BarBack", "Fill1", "Fill2", "Fill3", "BarFront", "BarMarker"};

// The stars bar's pictures, each its own atlas.
void RegisterStarsBarArt() {
    // The bar with a margin of 7 pixels on each side: 30 + 14 = 44 wide and 390 + 14 = 404 high.
    // Being constexpr, the two can be used in the lambdas below without a capture, so the makers
    // hold no reference to this function's locals.
    constexpr int framedW = kBarPx + 14, framedH = 3 * kSegmentPx + 14;
    RegisterFrameAtlas("BarBack", framedW, framedH,
                       [](Painter& p) {
                           p.FillRoundRect(
                               Rect(0, 0, static_cast<float>(framedW), static_cast<float>(framedH)), 12,
                               Color{0.08f, 0.05f, 0.03f, 0.75f});
                       },
                       {0.5f, 0.5f});

    // Bronze, silver and gold, for one, two and three stars.
    const Color fillColors[3] = {{0.8f, 0.45f, 0.2f, 1}, {0.78f, 0.8f, 0.86f, 1}, kGold};
    for (int i = 0; i < 3; ++i) {
        // A copy for the lambda to capture by value: the array and the loop variable are gone by
        // the time a worker may draw.
        const Color c = fillColors[i];
        auto fill = [c](Painter& p) {
            p.FillRoundRectGradient(Rect(0, 0, kBarPx, kSegmentPx), 6, c,
                                    Color{c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, 1});
        };
        // The pivot is at the middle of the bottom edge, so a fill stands on the position it is
        // given and a change of its height leaves its foot in place. The other pictures of the bar
        // are pivoted at their centre.
        RegisterFrameAtlas(kFillNames[i], kBarPx, kSegmentPx, fill, {0.5f, 0});
    }

    auto front = [](Painter& pf) {
        pf.StrokeRoundRect(Rect(2, 2, static_cast<float>(framedW - 4), static_cast<float>(framedH - 4)), 10,
                           4, Color{0.7f, 0.5f, 0.2f, 1});
        for (int i = 1; i < 3; ++i) {
            // The borders between segments, past the margin of 7: 137 and 267. They lie evenly
            // about the middle of 404, so the direction of y makes no difference.
            const float y = 7 + static_cast<float>(kSegmentPx * i);
            pf.Line({4, y}, {static_cast<float>(framedW - 4), y}, 2, Color{0.15f, 0.08f, 0.02f, 0.9f});
        }
    };
    RegisterFrameAtlas("BarFront", framedW, framedH, front, {0.5f, 0.5f});

    // Two arrowheads pointing inwards, joined by a thin line. At 56 wide the marker reaches 6
    // pixels past the 44 of the frame on each side, which keeps the tips visible beside the bar.
    auto mark = [](Painter& pm) {
        pm.FillPolygon({{0, 0}, {12, 8}, {0, 16}}, Color::White());
        pm.FillPolygon({{56, 0}, {44, 8}, {56, 16}}, Color::White());
        pm.Line({10, 8}, {46, 8}, 3, Color{1, 1, 1, 0.9f});
    };
    RegisterFrameAtlas("BarMarker", 56, 16, mark, {0.5f, 0.5f});
}

// Only loads. RegisterStarsBarArt() has to come first, as it is what ties the path to its maker.
SpriteAtlasPtr StarsBarAtlas(const char* name) {
    return Resources::Load<SpriteAtlas>(FrameAtlasPath(name));
}

GameObject* MakeStarsProgress() {
    GameObject* root = GameObject::Create(LevelWindowTemplates::kStarsProgress);
    auto* bar = root->AddComponent<StarsProgress>();
    Transform& t = root->transform();
    const float height = 3 * kSegment;
    // The bar is centred on its root: 3.9 units high, from -1.95 to 1.95, with the segments
    // starting at -1.95, -0.65 and 0.65.
    const float bottom = -height / 2;

    // Repeated here because a bar can be built without a prefetch. After one, it changes nothing,
    // since a path keeps its first maker.
    RegisterStarsBarArt();
    // Back, fills, front and marker follow each other by sorting order, from kOrderBar to
    // kOrderBar + 3, so the frame covers the edges of the fills and the marker lies over the
    // frame.
    BarSprite(t, "ProgressBack", StarsBarAtlas("BarBack"), Vec3{}, kOrderBar);
    for (int i = 0; i < 3; ++i)
        bar->fills[i] = BarSprite(t, kFillNames[i], StarsBarAtlas(kFillNames[i]),
                                  Vec3{0, bottom + kSegment * static_cast<float>(i), 0}, kOrderBar + 1);
    BarSprite(t, "ProgressFront", StarsBarAtlas("BarFront"), Vec3{0, 0, -0.01f}, kOrderBar + 2);
    // Starts at the top end, y = -bottom = 1.95.
    bar->marker = BarSprite(t, "Marker", StarsBarAtlas("BarMarker"), Vec3{0, -bottom, -0.02f}, kOrderBar + 3);

    // The stars beside their segments, the thresholds between them.
    const SpriteAtlasPtr icons = Art::Icons();
    for (int i = 0; i < 3; ++i) {
        // The middle of segment i: y is -1.3, 0 and 1.3. The x of -0.52 is to the left of the bar,
        // whose framed half-width is 0.22.
        const Vec3 at{-0.52f, bottom + kSegment * (static_cast<float>(i) + 0.5f), -0.01f};
        Sprite* lit = BarSprite(t, "Star", icons, at, kOrderBar + 3);
        lit->SetSprite("Star");
        lit->scale = Vec3{0.55f, 0.55f, 1};
        Sprite* gray = BarSprite(t, "StarGray", icons, at, kOrderBar + 3);
        gray->SetSprite("StarEmpty");
        gray->scale = lit->scale;
        // The lit and the gray star share one place and one sorting order, so just one of them
        // should be enabled at a time. The bar starts with the lit ones.
        gray->SetEnabled(false);
        bar->stars[i] = lit;
        bar->grayStars[i] = gray;
    }
    const Color light{1, 0.97f, 0.85f, 1};
    // The thresholds stand on the segment borders: y = -0.65 between the first and second star
    // here, and 0.65 between the second and third below.
    bar->stepsTo2Stars =
        BarText(t, "StepsTo2Stars", Vec3{-0.5f, bottom + kSegment, -0.02f}, 0.3f, light, kGold);
    bar->stepsTo3Stars =
        BarText(t, "StepsTo3Stars", Vec3{-0.5f, bottom + 2 * kSegment, -0.02f}, 0.3f, light, kGold);
    bar->currentTurnNumber =
        BarText(t, "CurrentTurnNumber", Vec3{0, bottom - 0.4f, -0.02f}, 0.45f, Color{1, 1, 0.8f, 1}, kGold);
    bar->turnNumberColors = {Color{1, 1, 1, 1}, Color{0.7f, 0.75f, 0.85f, 1}, Color{1, 0.85f, 0.7f, 1},
                             Color{0.85f, 0.4f, 0.15f, 1}};
    return root;
}

// --- Effects

GameObject* Ray(const char* name, Color color, float size) {
    // A steady stream from two emitters, a coloured glow and white sparks that take over just the
    // colour's alpha. The sizes follow from `size`: 0.4 gives a glow shrinking to 0.12 and sparks
    // of 0.14. About 40 * 0.5 = 20 glow particles and 25 * 0.4 = 10 sparks are alive at once. No
    // lifetime is set on the object here.
    GameObject* go = GameObject::Create(name);
    fx::Emitter glow;
    glow.name = "Glow";
    glow.texture = "FX/Glow";
    glow.color = color;
    glow.rate = 40;
    glow.life = 0.5f;
    glow.speed = 0.3f;
    glow.size = size;
    glow.endSize = size * 0.3f;
    glow.radius = 0.1f;
    fx::AddEmitter(go, glow);
    fx::Emitter sparks;
    sparks.name = "Sparks";
    sparks.texture = "FX/Spark";
    sparks.color = Color{1, 1, 1, color.a};
    sparks.rate = 25;
    sparks.life = 0.4f;
    sparks.speed = 1.2f;
    sparks.size = size * 0.35f;
    sparks.endSize = 0.02f;
    fx::AddEmitter(go, sparks);
    return go;
}

GameObject* Burst(const char* name, Color color, int count, float size) {
    GameObject* go = GameObject::Create(name);
    fx::Emitter burst;
    burst.name = "Burst";
    burst.texture = "FX/Spark";
    burst.color = color;
    // Fires once: `burst` sparks together instead of a rate, each living 0.7 s.
    burst.loop = false;
    burst.burst = count;
    burst.life = 0.7f;
    burst.speed = 3;
    burst.size = size;
    burst.endSize = 0.05f;
    fx::AddEmitter(go, burst);
    return go;
}

// RegisterEffects() and MakeLevelWin() both use these constants, so the name a window asks for is
// the name that was registered.
constexpr const char* kPlainRay = "LevelWin/FX/PlainRay";
constexpr const char* kGoldRay = "LevelWin/FX/ScoreRayGold";
constexpr const char* kSilverRay = "LevelWin/FX/ScoreRaySilver";
constexpr const char* kBronzeRay = "LevelWin/FX/ScoreRayBronze";
constexpr const char* kHealthRay = "LevelWin/FX/ScoreRayHealth";
constexpr const char* kNewStar = "LevelWin/FX/NewStar";
constexpr const char* kCrystalsRay = "LevelWin/FX/CrystalsRay";
constexpr const char* kFlyStars[3] = {"LevelWin/FX/FlyStar1", "LevelWin/FX/FlyStar2", "LevelWin/FX/FlyStar3"};

// Has no check of its own for names already taken; it relies on the one at the top of Register()
// to run once.
void RegisterEffects() {
    Resources::RegisterTemplate(kPlainRay, [] { return Ray("PlainRay", Color{1, 1, 0.9f, 1}, 0.4f); });
    Resources::RegisterTemplate(kGoldRay, [] { return Ray("ScoreRayGold", kGold, 0.55f); });
    Resources::RegisterTemplate(kSilverRay, [] {
        return Ray("ScoreRaySilver", Color{0.8f, 0.85f, 1, 1}, 0.5f);
    });
    Resources::RegisterTemplate(kBronzeRay, [] {
        return Ray("ScoreRayBronze", Color{0.9f, 0.5f, 0.2f, 1}, 0.45f);
    });
    Resources::RegisterTemplate(kHealthRay, [] {
        return Ray("ScoreRayHealth", Color{1, 0.25f, 0.3f, 1}, 0.5f);
    });
    Resources::RegisterTemplate(kNewStar, [] { return Burst("NewStar", Color{1, 0.9f, 0.4f, 1}, 28, 0.3f); });
    Resources::RegisterTemplate(kCrystalsRay, [] {
        return Ray("CrystalsRay", Color{0.45f, 0.8f, 1, 1}, 0.45f);
    });
    // Bronze, silver and gold again, in the order of the stars; MakeLevelWin() hands over the
    // names in the same order.
    const Color trails[3] = {{0.9f, 0.55f, 0.25f, 1}, {0.85f, 0.9f, 1, 1}, kGold};
    for (int i = 0; i < 3; ++i) {
        // Captured by value, because the template is built later, when `trails` no longer exists.
        const Color c = trails[i];
        Resources::RegisterTemplate(kFlyStars[i], [c] { return Ray("FlyStar", c, 0.35f); });
    }
}

// --- Windows

TextStyle Style(int fontSize, TextAnchor anchor, Color color, FontStyle fontStyle = FontStyle::Normal) {
    // Leaves wordWrap as TextStyle sets it; a caller that depends on wrapping sets it on the
    // result.
    TextStyle s;
    s.fontSize = fontSize;
    s.textAnchor = anchor;
    s.textColor = color;
    s.fontStyle = fontStyle;
    return s;
}

GameObject* MakeLevelInfo() {
    GameObject* go = GameObject::Create(LevelWindowTemplates::kLevelInfo);
    // The client area is 592 x 464, below the header.
    auto* w = Window<Gui_LevelInfo>(go, Rect(0, 0, 640, 552), "LEVEL_INFO_TITLE");
    // The 64 at the top clears the header: 552 - 64 - 24 = 464, and 640 - 24 - 24 = 592.
    w->clientAreaOffset = RectOffset(-24, -24, -64, -24);
    w->labelStyle = Style(24, TextAnchor::MiddleCenter, kInk);
    w->buttonButLocId = "LEVEL_INFO_START";
    w->buttonRect = Rect(186, 392, 220, 64);

    // Avatars on both sides, the spells between them, the opponent's text and the stars below.
    w->playerAvatarPos = Vec2{8, 6};
    // Mirrors the player's avatar: 592 - 110 - 8 = 474.
    w->enemyAvatarPos = Vec2{474, 6};
    // The tuples hold pointers, so the loop writes to the window's own members and both sides get
    // the same setup.
    for (auto [fone, face, ramka] : {std::tuple{&w->playerFone, &w->playerSprite, &w->playerRamka},
                                     std::tuple{&w->enemyFone, &w->enemySprite, &w->enemyRamka}}) {
        fone->atlas = face->atlas = AvatarArt::Atlas();
        fone->rect = face->rect = Rect(0, 0, 110, 110);
        ramka->atlas = Ramka();
        // A border of 4 around the 110 of the face: 110 + 8 = 118.
        ramka->rect = Rect(-4, -4, 118, 118);
        // Has to be the name given in Ramka(), since RegisterFrameAtlas() uses it for the frame as
        // well as for the path.
        ramka->SetFrame("AvatarFrame");
    }
    // Fills the space between the avatars with 14 to spare on each side: 118 + 14 = 132, and 132 +
    // 328 = 460 against 474.
    w->fone1Rect = Rect(132, 0, 328, 212);
    w->fone2Rect = Rect(0, 220, 592, 70);
    w->counterIcon = Art::Texture("Icons/Heart");
    w->counterIconPlayerRect = Rect(18, 128, 40, 40);
    w->counterPlayerRect = Rect(60, 128, 70, 40);
    // The enemy's icon and counter are the player's moved by 466, the distance between the two
    // avatars (474 - 8), so they have to follow if an avatar moves.
    w->counterIconEnemyRect = Rect(484, 128, 40, 40);
    w->counterEnemyRect = Rect(526, 128, 70, 40);
    w->counterStyle = Style(28, TextAnchor::MiddleLeft, kInk, FontStyle::Bold);

    w->skillIconsRect1 = Rect(150, 6, 36, 36);
    w->skillIconsRect2 = Rect(150, 6, 36, 36);
    // A step of 200 across puts the second column at 350, and 41 down leaves 5 between icons 36
    // high. The battle icon, from 256 to 336, stands in the gap between the columns.
    w->skillOffset = Vec2{200, 41};
    w->firstSkillRect = Rect(190, 6, 56, 36);
    w->numberStyle = Style(26, TextAnchor::MiddleLeft, kInk, FontStyle::Bold);
    w->voprosRect = Rect(0, 0, 36, 36);
    w->voprosIcon = Question();
    for (int i = 0; i < Gui_LevelInfo::kRows; ++i)
        w->skillIcons[i] = SpellIcon(w->skillType[i]);
    w->battleIcon = Battle();
    w->battleRect = Rect(256, 66, 80, 80);

    w->enemyDesc = Label(Rect(10, 222, 572, 66), "", 21, TextAnchor::MiddleCenter);
    w->enemyDesc.style.wordWrap = true;

    w->star1 = w->star2 = w->star3 = Art::Texture("Icons/Star");
    w->starEmpty = Art::Texture("Icons/StarEmpty");
    w->iconRect = Rect(40, 300, 80, 80);
    // The stars stand at x 40, 230 and 420. Each forms a group 160 wide with its count and crystal
    // (124 + 36), so the last ends at 580, inside the 592.
    w->starIconsOffset = Vec2{190, 0};
    w->starLabelRect = Rect(78, 22, 46, 36);
    w->starLabelStyle = Style(26, TextAnchor::MiddleRight, kInk, FontStyle::Bold);
    w->crystalIcon = Art::Texture("Icons/Crystal");
    w->crystalIconRect = Rect(124, 22, 36, 36);
    w->endCrystallColor = Color{0.6f, 0.95f, 1, 1};
    w->endCrystallScale = 1.35f;
    w->crystalColorTime = 0.6f;

    // Just the template's name; the panel is registered in the same Register() call.
    w->recordsPanelPrefub = LevelWindowTemplates::kRecordsPanel;
    w->recordsWindowY = 0;

    // The gamepad's map: A on "Ok" starts the level, as the button does.
    AddJoyMap(go, "JoyMap", {"Ok"}, "Ok");
    return go;
}

// --- The records panel

TexturePtr FriendsIcon() {
    return Picture("RecordsFriends", 40, 40, [](Painter& p) {
        const Color back{0.95f, 0.9f, 0.75f, 1}, front{1, 1, 1, 1};
        // The figure at the back goes first, so that the one in front overlaps it.
        p.FillCircle({14, 13}, 6, back);
        p.FillRoundRect(Rect(5, 21, 18, 14), 7, back);
        p.FillCircle({25, 15}, 7, front);
        p.FillRoundRect(Rect(15, 24, 21, 14), 8, front);
    });
}

TexturePtr WorldIcon() {
    return Picture("RecordsWorld", 40, 40, [](Painter& p) {
        const Color sea{0.35f, 0.7f, 0.95f, 1}, land{0.45f, 0.8f, 0.35f, 1}, line{1, 1, 1, 0.9f};
        p.FillCircle({20, 20}, 16, sea);
        p.FillPolygon({{10, 12}, {19, 9}, {22, 16}, {15, 22}, {9, 19}}, land);
        p.FillPolygon({{23, 22}, {31, 20}, {30, 29}, {24, 32}}, land);
        // The ring goes last and tidies the edge of the sea.
        p.Ring({20, 20}, 16, 2, line);
    });
}

TexturePtr RowFrame() {
    // The size of the row's ramka rect, so the frame is shown without scaling.
    return Picture("RecordsRowFrame", 62, 62, [](Painter& p) {
        p.StrokeRoundRect(Rect(2, 2, 58, 58), 9, 4, Color{0.45f, 0.28f, 0.08f, 1});
        p.StrokeRoundRect(Rect(4, 4, 54, 54), 8, 2, kGold);
    });
}

GuiExToogleButton Tab(Rect rect, const std::string& locID, const TexturePtr& icon) {
    GuiExToogleButton tab;
    // Copies a plain button into the base part of the toggle; the fields the toggle adds keep
    // their defaults until they are set below.
    static_cast<GuiExButton&>(tab) = Button(rect, locID, 20);
    // Makes room for the icon on the left and keeps 4 free on the right: for a tab of 156 the
    // label is 112 wide, from 40 to 152.
    tab.label.rect = Rect(40, 0, rect.width - 44, rect.height);
    tab.icon = Icon(Rect(6, 4, 36, 36), icon);
    tab.pressIcon = tab.icon;
    // The tab shown is drawn pushed in, darker.
    tab.pressColor = Color{0.6f, 0.6f, 0.6f, 1};
    return tab;
}

GameObject* MakeRecordsPanel() {
    GameObject* go = GameObject::Create(LevelWindowTemplates::kRecordsPanel);
    // The client area is 320 x 422, below the header.
    auto* w = Window<Gui_RecordsPanel>(go, Rect(0, 0, 360, 512), "RECORDS_HEADER");
    // The panel stands beside another window and has no way of its own to close: no button, and no
    // closing on a click outside, where the clicks on that other window fall.
    w->needCloseBtn = false;
    w->disableShowSlide = true;
    w->closeOutsideWindowClick = false;
    w->clientAreaOffset = RectOffset(-20, -20, -70, -20);

    // Two tabs of 156 with a gap of 8 fill the width of 320.
    w->btnFriendsRecords = Tab(Rect(0, 0, 156, 44), "RECORDS_FRIENDS", FriendsIcon());
    w->btnWorldRecords = Tab(Rect(164, 0, 156, 44), "RECORDS_WORLD", WorldIcon());
    // This button and the share button are centred across: 50 + 220 + 50 and 80 + 160 + 80 both
    // make 320.
    w->btnLogin = Button(Rect(50, 0, 220, 44), "RECORDS_LOGIN", 22);
    w->btnShare = Button(Rect(80, 0, 160, 44), "RECORDS_SHARE", 22);
    w->notInet = Label(Rect(0, 0, 320, 44), "NET_INET_NOT_EXIST", 20, TextAnchor::MiddleCenter, kWarning);
    w->notInet.style.wordWrap = true;

    // Starts 10 below the tabs and ends at the bottom of the client area, 54 + 368 = 422. At 62 a
    // row, nearly six rows fit.
    w->scroller.scrollRect = Rect(0, 54, 320, 368);
    w->scroller.oneRecordSize = 62;
    w->scroller.moveElasticFriction = 4;
    w->scroller.lastCellSpaceFactor = 0.2f;

    // A reference, so the lines below fill in the window's own row. The columns run from left to
    // right: number to 38, frame 40 to 102, nick 108 to 234, score to 318.
    GuiOneRecord& row = w->recordTemlate;
    row.number = Label(Rect(0, 4, 38, 54), "", 22, TextAnchor::MiddleCenter);
    row.number.style.fontStyle = FontStyle::Bold;
    // No picture yet, only the place: 54 wide and 4 inside the frame of 62.
    row.avatar = Icon(Rect(44, 4, 54, 54), TexturePtr{});
    row.ramka = Icon(Rect(40, 0, 62, 62), RowFrame());
    row.nick = Label(Rect(108, 4, 126, 54), "", 20, TextAnchor::MiddleLeft);
    row.score = Label(Rect(234, 4, 84, 54), "", 22, TextAnchor::MiddleRight);
    row.score.style.fontStyle = FontStyle::Bold;
    // The template is handed over inactive, so the panel stays hidden until something activates
    // it.
    go->SetActive(false);
    return go;
}

// --- The share buttons

SpriteAtlasPtr ShareButtonAtlas(const std::string& name, Color color,
                                const std::function<void(Painter&)>& mark) {
    return FrameAtlas(name, 64, 64,
                      [&](Painter& p) {
                          p.FillRoundRect(Rect(2, 4, 60, 58), 12, Color{0, 0, 0, 0.3f});
                          p.FillRoundRect(Rect(2, 2, 60, 58), 12, color);
                          mark(p);
                      },
                      {0.5f, 0.5f});
}

GameObject* MakeSocialButtons() {
    GameObject* go = GameObject::Create(LevelWindowTemplates::kSocialButtons);
    auto* buttons = go->AddComponent<SocialButtons>();
    const Color white{1, 1, 1, 1};
    // Entry i belongs to slot i in `slots` below; a change of order in one needs the same change
    // in the other, or a picture lands on another service's button.
    const std::pair<const char*, SpriteAtlasPtr> kinds[3] = {
        {"FB", ShareButtonAtlas("ShareFB", Color{0.23f, 0.35f, 0.6f, 1},
                                [&](Painter& p) {
                                    p.FillRoundRect(Rect(30, 14, 9, 40), 3, white);
                                    p.FillRoundRect(Rect(30, 12, 18, 8), 4, white);
                                    p.FillRoundRect(Rect(22, 28, 24, 7), 2, white);
                                })},
        {"Twitter", ShareButtonAtlas("ShareTwitter", Color{0.3f, 0.65f, 0.95f, 1},
                                     [&](Painter& p) {
                                         p.FillCircle({34, 32}, 13, white);
                                         p.FillCircle({44, 22}, 6, white);
                                         p.FillPolygon({{14, 22}, {28, 34}, {18, 38}}, white);
                                         p.FillPolygon({{48, 20}, {56, 16}, {50, 25}}, white);
                                     })},
        {"VK", ShareButtonAtlas("ShareVK", Color{0.3f, 0.46f, 0.66f, 1}, [&](Painter& p) {
             p.Line({12, 20}, {20, 44}, 6, white);
             p.Line({20, 44}, {28, 20}, 6, white);
             p.Line({36, 18}, {36, 46}, 6, white);
             p.Line({36, 32}, {50, 18}, 6, white);
             p.Line({38, 32}, {52, 46}, 6, white);
         })}};
    Ref<SpriteButton>* slots[3] = {&buttons->fbButton, &buttons->twitterButton, &buttons->vkButton};
    for (int i = 0; i < 3; ++i) {
        GameObject* b = GameObject::Create(std::string(kinds[i].first) + "Button", &go->transform());
        // Gives x = -0.75, 0 and 0.75. A button of 64 pixels is 0.64 units wide, which leaves a
        // gap of 0.11.
        b->transform().SetLocalPosition(Vec3{0.75f * static_cast<float>(i - 1), 0, 0});
        auto* sprite = b->AddComponent<Sprite>();
        sprite->SetSprite(kinds[i].second, 0);
        auto* button = b->AddComponent<SpriteButton>();
        button->normalSprite = Ref<Sprite>(sprite);
        *slots[i] = Ref<SpriteButton>(button);
    }
    return go;
}

GameObject* MakeLevelWin() {
    GameObject* go = GameObject::Create(LevelWindowTemplates::kLevelWin);
    // The client area is 552 x 356; the score and the turns stand on the line under the header.
    auto* w = Window<Gui_LevelWin>(go, Rect(0, 0, 600, 480), "RESULT_WIN_HEADER");
    // With no close button in the corner and no closing by a click outside, the player leaves
    // through the OK button or its gamepad entry.
    w->needCloseBtn = false;
    w->closeOutsideWindowClick = false;
    // The top takes 100 here instead of 64, to clear the line of score and turns, which ends at 58
    // + 36 = 94.
    w->clientAreaOffset = RectOffset(-24, -24, -100, -24);
    w->scoresLabel = Label(Rect(40, 58, 300, 36), "", 26, TextAnchor::MiddleLeft);
    w->scoresLabel.style.fontStyle = FontStyle::Bold;
    w->turnLabel = Label(Rect(350, 58, 150, 36), "RESULT_TURNS", 24, TextAnchor::MiddleRight);
    w->turnCount = Label(Rect(504, 58, 60, 36), "", 26, TextAnchor::MiddleLeft);
    w->turnCount.style.fontStyle = FontStyle::Bold;

    const TexturePtr star = Art::Texture("Icons/Star");
    const TexturePtr closed = Art::Texture("Icons/StarEmpty");
    // Even about the middle of the 552: the large star's centre is at 211 + 65 = 276, and the
    // outer two are 56 from the edges.
    const Rect places[3] = {Rect(56, 34, 110, 110), Rect(211, 10, 130, 130), Rect(386, 34, 110, 110)};
    for (int i = 0; i < 3; ++i) {
        // A pointer to the window's own star, so the settings below need no storing back.
        Gui_Star* s = w->GetStar(i);
        s->rect = places[i];
        s->texture = star;
        s->closedTexture = closed;
        s->oldColor = Color{0.8f, 0.75f, 0.6f, 1};
        s->scale = 1.15f;
        // Measured from the star's corner, 4 above its lower edge. The count ends 2 left of the
        // middle and the crystal starts 2 right of it: for a star 110 wide, 3 to 53 and 57 to 87.
        const float y = places[i].height - 4;
        s->crystalsCount = Label(Rect(places[i].width / 2 - 52, y, 50, 30), "", 22, TextAnchor::MiddleRight);
        s->crystalsCount.style.fontStyle = FontStyle::Bold;
        s->crystalIcon = Icon(Rect(places[i].width / 2 + 2, y, 30, 30), Art::Texture("Icons/Crystal"));
    }
    // The two lines are 24 from either side and leave 8 above and below the total, which runs from
    // 196 to 240.
    w->separator1 = Icon(Rect(24, 184, 504, 4), Separator());
    w->separator2 = Icon(Rect(24, 248, 504, 4), Separator());
    w->totalIcon = Icon(Rect(216, 196, 44, 44), Art::Texture("Icons/Crystal"));
    w->totalLabel = Label(Rect(264, 196, 140, 44), "", 32, TextAnchor::MiddleLeft);
    w->totalLabel.style.fontStyle = FontStyle::Bold;
    w->closeBtn = Button(Rect(166, 268, 220, 64), "DIALOG_OK");

    // These are template names, not objects. They resolve once RegisterEffects() has run, which
    // Register() sees to.
    w->plainRayPS = kPlainRay;
    w->scoreRayGoldPS = kGoldRay;
    w->scoreRaySilverPS = kSilverRay;
    w->scoreRayBronzePS = kBronzeRay;
    w->scoreRayHealthPS = kHealthRay;
    w->newStarPS = kNewStar;
    w->crystalsRayPS = kCrystalsRay;
    w->flyStarsPS = {kFlyStars[0], kFlyStars[1], kFlyStars[2]};
    w->timePlainRay = 0.8f;
    w->flyStarEndScale = 3;
    w->recordsPanelPrefub = LevelWindowTemplates::kRecordsPanel;
    w->recordsPanelShiftTime = 0.5f;

    // The gamepad's maps: Ok alone, or with the records panel beside the window. The window's base
    // registers the first one; the one the window keeps active registers itself.
    w->JoyMapNoSocial = AddJoyMap(go, "JoyMapNoSocial", {"Ok"}, "Ok");
    w->JoyMap = AddJoyMap(go, "JoyMap", {"Ok"}, "Ok");

    // The effects and the bar are drawn over the windows by a camera of the window's own.
    w->overGUICamera = EffectsCamera(go);
    return go;
}

} // namespace

// Starts the bar's pictures ahead of time, without building a bar or registering the window
// templates. The makers are registered first, because Start() works from the path. The shared star
// icons are not among them. The call is optional: without it the pictures are made when
// MakeStarsProgress() loads them.
void LevelWindowTemplates::PrefetchStarsProgress() {
    RegisterStarsBarArt();
    for (const char* name : kStarsBarFrames)
        Prefetch::Start<SpriteAtlas>(FrameAtlasPath(name));
}

GameObject* LevelWindowTemplates::AddStarsProgress() {
    Register();
    GameObject* go = Resources::Instantiate(kStarsProgress);
    // The caller gets null when the template could not be instantiated and has to check for it.
    if (!go) return nullptr;
    const Rect f = ClassicLevelScene::kField;
    // The centre is 0.75 inside the field's right edge; with a half-width of 0.22, the frame keeps
    // 0.53 free on that side.
    go->transform().SetPosition(Vec3{f.xMax() - 0.75f, 0.2f, 0});
    go->AddComponent<PlayZoneAnchor>()->anchor = ANCHOR::RIGHT_MIDDLE;
    return go;
}

void LevelWindowTemplates::Register() {
    // One name stands for the whole set. It is the first to be registered below, so once it is
    // there, later calls skip the windows and effects too; a new template belongs after this line.
    if (Resources::HasTemplate(kStarsProgress)) return;
    // Comes before the templates, since their builders take textures and icons from Art.
    Art::Init();
    Resources::RegisterTemplate(kStarsProgress, MakeStarsProgress);
    Resources::RegisterTemplate(kLevelInfo, MakeLevelInfo);
    Resources::RegisterTemplate(kLevelWin, MakeLevelWin);
    Resources::RegisterTemplate(kRecordsPanel, MakeRecordsPanel);
    Resources::RegisterTemplate(kSocialButtons, MakeSocialButtons);
    RegisterEffects();
}

} // namespace bd
