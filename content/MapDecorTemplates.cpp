/*
 * Draws the map scenes' dressing pixel by pixel and registers templates that put it together. Both
 * kinds of template, the backdrop and the raven flights, take their sprites from one atlas that is
 * drawn on first need and then found again through Resources. The backdrop scatters its pictures
 * with a seeded number sequence and leaves out those too near the places it is told to keep clear.
 * A flight is a root that stays where it is put, with a child moved by an animation clip whose
 * last event sets the end flag. The templates capture their sizes by value, because they are built
 * later than they are registered.
 */
#include "content/MapDecorTemplates.h"

#include "content/art/Painter.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "map/world/ManyRavenOnOff.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace bd {

namespace {

constexpr const char* kAtlas = "Art/MapDecor";
// Depths: the backdrop behind the road, the ravens in front of the points.
constexpr float kGroundDepth = 5;
constexpr float kDecorDepth = 4.5f;
constexpr float kRavenDepth = -3;
const Color kDark{0.08f, 0.07f, 0.09f, 1};

// The meadow's plain ground: colours that change slowly, so that it stays smooth when stretched.
Image Ground(bool autumn) {
    constexpr int size = 256;
    Image img(size, size, 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // k runs from 0 at y = 0 to just under 1 at the far edge, and the wave adds at most
            // 0.04 either way. In summer the green therefore goes from about 0.5 to about 0.38.
            const float k = static_cast<float>(y) / size;
            const float wave = 0.04f * std::sin(x * 0.07f) * std::cos(y * 0.05f);
            const Color c =
                autumn ? Color{0.52f + 0.1f * k + wave, 0.4f - 0.08f * k + wave, 0.2f, 1}
                       : Color{0.28f + 0.1f * k + wave, 0.5f - 0.12f * k + wave, 0.25f + 0.05f * k, 1};
            img.at(x, y) = Image::Pack(c);
        }
    return img;
}

// A lighter patch of meadow, its wavy edge fading out over several pixels: drawn as a sprite of its
// own at about its own size, it keeps a smooth edge on screen.
Image Patch(bool autumn) {
    constexpr int size = 256;
    constexpr float half = size * 0.5f;
    Image img(size, size, 0);
    const Color c = autumn ? Color{0.62f, 0.45f, 0.18f, 0.4f} : Color{0.45f, 0.62f, 0.3f, 0.4f};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - half) / half;
            const float dy = (static_cast<float>(y) + 0.5f - half) / half;
            // The angle is multiplied by whole numbers below, so the wavy edge closes without a
            // step where atan2 jumps from pi to -pi.
            const float angle = std::atan2(dy, dx);
            // The edge stays between 0.83 and 0.93 of the half size, so the patch never touches
            // the picture's border and shows no straight cut.
            const float edge = 0.88f + 0.03f * std::sin(angle * 3) + 0.02f * std::cos(angle * 5 + 1);
            const float d = std::sqrt(dx * dx + dy * dy);
            // The fade is 0.06 of the half size wide, about 7.7 pixels. Halfway through it k is
            // 0.5, the smooth step below gives 0.5 too, and the alpha is 0.4 * 0.5 = 0.2. Pixels
            // beyond the edge keep the 0 the image was filled with.
            const float k = std::clamp((edge - d) / 0.06f, 0.0f, 1.0f);
            if (k <= 0) continue;
            Color px = c;
            px.a *= k * k * (3 - 2 * k);
            img.at(x, y) = Image::Pack(px);
        }
    return img;
}

Image Tree(bool autumn) {
    Image img(96, 128, 0);
    Painter p(img);
    p.FillRoundRect({42, 70, 12, 50}, 3, Color{0.35f, 0.22f, 0.12f, 1});
    const Color leaves = autumn ? Color{0.85f, 0.45f, 0.12f, 1} : Color{0.16f, 0.42f, 0.18f, 1};
    const Color light = autumn ? Color{0.95f, 0.65f, 0.2f, 1} : Color{0.3f, 0.6f, 0.25f, 1};
    p.FillCircle({48, 48}, 36, leaves);
    p.FillCircle({34, 60}, 24, leaves);
    p.FillCircle({62, 60}, 24, leaves);
    p.FillCircle({40, 36}, 14, light);
    return img;
}

Image Bush(bool autumn) {
    Image img(80, 48, 0);
    Painter p(img);
    const Color c = autumn ? Color{0.7f, 0.35f, 0.12f, 1} : Color{0.2f, 0.48f, 0.2f, 1};
    p.FillCircle({24, 30}, 16, c);
    p.FillCircle({44, 24}, 20, c);
    p.FillCircle({60, 32}, 14, c);
    return img;
}

Image Rock() {
    Image img(64, 44, 0);
    Painter p(img);
    p.FillPolygon({{6, 40}, {14, 14}, {34, 6}, {54, 16}, {60, 40}}, Color{0.45f, 0.45f, 0.48f, 1});
    p.FillPolygon({{16, 18}, {34, 10}, {44, 16}, {26, 22}}, Color{0.62f, 0.62f, 0.65f, 1});
    return img;
}

Image Pond() {
    Image img(128, 72, 0);
    Painter p(img);
    p.FillRoundRect({4, 8, 120, 58}, 28, Color{0.2f, 0.4f, 0.55f, 0.9f});
    p.FillRoundRect({24, 20, 56, 12}, 6, Color{0.55f, 0.75f, 0.9f, 0.6f});
    return img;
}

// A raven seen from below, wings spread.
Image Raven() {
    Image img(72, 40, 0);
    Painter p(img);
    p.FillPolygon({{2, 12}, {26, 20}, {36, 18}, {46, 20}, {70, 12}, {48, 28}, {36, 26}, {24, 28}}, kDark);
    p.FillCircle({36, 22}, 7, kDark);
    p.FillPolygon({{36, 14}, {40, 20}, {32, 20}}, Color{0.3f, 0.28f, 0.2f, 1});
    return img;
}

// Packs every decor picture once, under names such as "TreeSummer" and "TreeAutumn"; the rock, the
// pond and the raven serve both seasons. Registering the result under kAtlas is what makes the
// next call return at the first line. At 100 pixels per unit a 256 pixel picture is 2.56 units
// wide, the divisor used for the scales in Fone.
SpriteAtlasPtr Atlas() {
    if (auto existing = Resources::Load<SpriteAtlas>(kAtlas)) return existing;
    std::vector<std::pair<std::string, Image>> pictures;
    for (const bool autumn : {false, true}) {
        const std::string tag = autumn ? "Autumn" : "Summer";
        pictures.emplace_back("Ground" + tag, Ground(autumn));
        pictures.emplace_back("Patch" + tag, Patch(autumn));
        pictures.emplace_back("Tree" + tag, Tree(autumn));
        pictures.emplace_back("Bush" + tag, Bush(autumn));
    }
    pictures.emplace_back("Rock", Rock());
    pictures.emplace_back("Pond", Pond());
    pictures.emplace_back("Raven", Raven());
    auto atlas = SpriteAtlas::Pack(kAtlas, pictures, 100, false);
    Resources::Register<SpriteAtlas>(kAtlas, atlas);
    return atlas;
}

Sprite* Picture(GameObject* parent, const char* name, Vec3 at, const std::string& frame) {
    GameObject* go = GameObject::Create(name, &parent->transform());
    go->transform().SetLocalPosition(at);
    auto* s = go->AddComponent<Sprite>();
    s->SetSprite(Atlas(), frame);
    return s;
}

// A fixed sequence of numbers in [0, 1), so the backdrop looks the same every time.
class Scatter {
public:
    explicit Scatter(uint32_t seed) : state_(seed) {}
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly, so the largest result is 16777215 / 16777216,
        // still below 1. Converting all 32 bits could round up to 1. The multiplication above
        // wraps around, which is well defined for unsigned numbers.
        return static_cast<float>(state_ >> 8) / 16777216.0f;
    }

private:
    uint32_t state_;
};

// Meadow patches: centre and radius as parts of the area's width and height.
struct PatchPlace {
    float x, y, radius;
};
constexpr PatchPlace kPatches[] = {{0.16f, 0.2f, 0.07f},  {0.7f, 0.12f, 0.09f},  {0.47f, 0.51f, 0.11f},
                                   {0.86f, 0.74f, 0.07f}, {0.23f, 0.82f, 0.09f}, {0.63f, 0.94f, 0.11f}};

// Half the width and height of a decor picture of `frame` at scale 1.
Vec2 HalfSize(const std::string& frame) {
    const SpriteAtlasPtr atlas = Atlas();
    const SpriteFrame* f = atlas ? atlas->GetFrame(frame) : nullptr;
    if (!f) return Vec2{0.5f, 0.5f};
    // A tree of 96 by 128 pixels at 100 pixels per unit gives 0.48 by 0.64. A frame that is not
    // found counts as one unit square.
    return Vec2{f->sourceSize.x, f->sourceSize.y} * (0.5f / f->pixelsPerUnit);
}

// How far a decor picture keeps from a level point's centre, beyond its own half size.
constexpr float kClearance = 0.4f;

// Lays the ground first, then the fixed patches, then the scattered decor. Positions count from
// the centre of the area, so the places in keepClear must do so as well.
GameObject* Fone(Vec2 area, bool autumn, const std::vector<Vec2>& keepClear) {
    GameObject* root = GameObject::Create("MapFone");
    const std::string tag = autumn ? "Autumn" : "Summer";
    Sprite* ground = Picture(root, "Ground", Vec3{0, 0, 0}, "Ground" + tag);
    ground->scale = Vec3{area.x / 2.56f, area.y / 2.56f, 1};
    for (const PatchPlace& at : kPatches) {
        // The patch places count y downwards from the top, hence the swapped subtraction. In an
        // area of 20 by 10 the first patch lies at x = -6.8, y = 3, slightly in front of the
        // ground.
        Sprite* patch = Picture(root, "Patch", Vec3{(at.x - 0.5f) * area.x, (0.5f - at.y) * area.y, -0.05f},
                                "Patch" + tag);
        // The radius is a part of the longer side, so patches stay round in an oblong area: 0.07
        // in an area 20 wide gives 2.8 units across, a scale of about 1.09.
        const float across = 2 * at.radius * std::max(area.x, area.y) / 2.56f;
        patch->scale = Vec3{across, across, 1};
    }
    Scatter random(autumn ? 91u : 17u);
    // One try for every 9 square units, rounded down: an area of 18 by 10 gets 20. Tries that fall
    // on the road are dropped, not repeated, so fewer pictures may stand.
    const int count = static_cast<int>(area.x * area.y / 9);
    for (int i = 0; i < count; ++i) {
        // The braces fix the order of the two draws, x before y. The depth steps through ten
        // values, -0.5 to -0.59 from the root, so that neighbours in the sequence do not share
        // one.
        const Vec3 at{(random.Next() - 0.5f) * area.x, (random.Next() - 0.5f) * area.y,
                      kDecorDepth - kGroundDepth - 0.01f * static_cast<float>(i % 10)};
        const float kind = random.Next();
        const char* name = kind < 0.45f ? "Tree" : kind < 0.75f ? "Bush" : kind < 0.9f ? "Rock" : "Pond";
        const std::string frame = kind < 0.45f ? "Tree" + tag : kind < 0.75f ? "Bush" + tag : name;
        // All four numbers of a try are drawn before the test against the road. Skipping a picture
        // thus leaves the later ones where they were, and a changed keepClear affects only the
        // pictures near the change.
        const float size = 0.8f + 0.5f * random.Next();
        const Vec2 half = HalfSize(frame) * size;
        // A picture is dropped only if its box, widened by kClearance, holds the spot on both
        // axes. A tree of size 1 must be at least 0.88 away sideways or 1.04 up or down.
        const bool onRoad = std::any_of(keepClear.begin(), keepClear.end(), [&](Vec2 spot) {
            return std::abs(spot.x - at.x) < half.x + kClearance &&
                   std::abs(spot.y - at.y) < half.y + kClearance;
        });
        if (onRoad) continue;
        Sprite* s = Picture(root, name, at, frame);
        s->scale = Vec3{size, size, 1};
        s->color = Color{1, 1, 1, 0.85f};
    }
    return root;
}

// One raven under `parent`, flapping.
GameObject* OneRaven(GameObject* parent, Vec3 at, float flap, float phase) {
    Sprite* s = Picture(parent, "Raven", at, "Raven");
    auto clip = std::make_shared<AnimationClip>("Flap", flap, WrapMode::Loop);
    // The wings fold by squeezing the height to 0.45 at half time. The first and last keys are
    // equal, so the loop has no jump.
    clip->LocalScale("", {{0, {1, 1, 1}}, {flap * 0.5f, {1, 0.45f, 1}}, {flap, {1, 1, 1}}});
    auto* anim = s->gameObject()->AddComponent<Animation>();
    AnimationState& state = anim->AddClip(clip);
    // Starts each raven at its own part of the beat, so a flock does not flap in step. The eighth
    // raven has phase 0.91 and a beat of 0.54 seconds, and begins at about 0.49.
    state.time = phase * flap;
    return s->gameObject();
}

// The copy's root, placed by the spawner, with the flight under it: the flight's clip crosses the
// map and its last key sets the end flag, which removes the copy.
GameObject* Flight(const char* name, float fromX, float toX, float seconds, const std::vector<Vec3>& ravens,
                   float rise) {
    GameObject* root = GameObject::Create(name);
    root->transform().SetPosition(Vec3{fromX, 0, kRavenDepth});
    GameObject* flock = GameObject::Create("Flight", &root->transform());
    for (size_t i = 0; i < ravens.size(); ++i)
        OneRaven(flock, ravens[i], 0.5f + 0.04f * static_cast<float>(i % 3), 0.13f * static_cast<float>(i));
    auto* onOff = flock->AddComponent<ManyRavenOnOff>();
    auto clip = std::make_shared<AnimationClip>("Fly", seconds, WrapMode::Once);
    // The clip's keys are offsets from the root, so the root can be moved to any height without
    // the clip overwriting it. Halfway across, the flock is `rise` units above or, if negative,
    // below its line.
    clip->LocalPosition(
        "",
        {{0, {0, 0, 0}}, {seconds * 0.5f, {(toX - fromX) * 0.5f, rise, 0}}, {seconds, {toX - fromX, 0, 0}}});
    // The event lies at the time of the last key, so the flag is set when the crossing is
    // complete.
    clip->AddEvent(seconds, "FlightOver");
    auto* anim = flock->AddComponent<Animation>();
    anim->AddClip(clip);
    Ref<ManyRavenOnOff> end(onOff);
    anim->OnEvent("FlightOver", [end](const AnimationEvent&) {
        if (ManyRavenOnOff* r = end.get()) r->bl = true;
    });
    return root;
}

} // namespace

std::string MapDecorTemplates::RegisterFone(const std::string& scene, Vec2 area, bool autumn,
                                            std::vector<Vec2> keepClear) {
    std::string name = "Map/Fone/" + scene;
    // The first registration for a scene stands: a later call with another area or other places
    // changes nothing and just returns the name.
    if (!Resources::HasTemplate(name))
        Resources::RegisterTemplate(
            name, [area, autumn, clear = std::move(keepClear)] { return Fone(area, autumn, clear); });
    return name;
}

void MapDecorTemplates::RegisterRavens(float width) {
    const float left = -width * 0.5f, right = width * 0.5f;
    Resources::RegisterTemplate(kManyRaven, [left, right] {
        std::vector<Vec3> ravens;
        for (int i = 0; i < kFlockSize; ++i) {
            // The rows form a V behind the leader, who is number 0 at the origin. Numbers 1 and 2
            // share row 1 at (-0.55, -0.35) and (-0.55, 0.35); number 7 is alone in row 4 at
            // (-2.2, -1.4). Negative x is behind because the flock flies to the right.
            const float row = static_cast<float>((i + 1) / 2);
            const float side = i % 2 == 0 ? 1.0f : -1.0f;
            ravens.push_back(Vec3{-0.55f * row, side * 0.35f * row, -0.01f * static_cast<float>(i)});
        }
        return Flight("ManyRaven", left, right, 16, ravens, 0.8f);
    });
    Resources::RegisterTemplate(kOneRavenIn, [left, right] {
        return Flight("OneRavenIn", left, right, 11, {Vec3{0, 0, 0}}, 1.2f);
    });
    Resources::RegisterTemplate(kOneRavenOut, [left, right] {
        GameObject* root = Flight("OneRavenOut", right, left, 12, {Vec3{0, 0, 0}}, -1);
        // This raven flies from right to left, so its picture is mirrored. The flap clip keeps
        // writing the object's scale, with x at 1, so the mirroring is done by the sprite's own
        // flag.
        if (Transform* flight = root->transform().Find("Flight"))
            for (Transform* raven : flight->children())
                if (Sprite* s = raven->gameObject()->GetComponent<Sprite>()) s->flipX = true;
        return root;
    });
}

} // namespace bd
