/*
 * Checks the sprite helpers on real sprites over a small two-frame atlas: colour, choice of frame,
 * world rectangle and hit test. MakeSprite() gives a test a fresh object showing the first frame,
 * ball. Two of the hit tests share one table of points, run on an unscaled and on a scaled sprite,
 * so that both ways of computing a hit are held to the same edge rules. A sprite without an atlas
 * has to be survived: setting a frame by name logs an error, and a hit test answers false.
 */
#include "foundation/SpriteExtension.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <memory>

namespace bd {
namespace {

// Two frames of 100 x 50 pixels at 100 pixels per unit, pivot in the middle: bounds (-0.5, -0.25, 1, 0.5).
SpriteAtlasPtr MakeAtlas(const std::string& name) {
    auto atlas = std::make_shared<SpriteAtlas>(name, std::make_shared<Texture>(name, Image(200, 50)));
    atlas->AddFrame({"ball", {0, 0, 100, 50}, {100, 50}, {0, 0}, {0.5f, 0.5f}, 100});
    atlas->AddFrame({"bomb", {100, 0, 100, 50}, {100, 50}, {0, 0}, {0.5f, 0.5f}, 100});
    return atlas;
}

Sprite* MakeSprite(Vec3 at = {}) {
    auto* go = GameObject::Create("sprite");
    go->transform().SetPosition(at);
    return go->AddComponent<Sprite>(MakeAtlas("balls"), 0);
}

TEST(SpriteExtension, SetAlphaKeepsTheColour) {
    Sprite* s = MakeSprite();
    s->color = {0.1f, 0.2f, 0.3f, 1};
    SpriteExtension::SetAlpha(*s, 0.4f);
    EXPECT_EQ(s->color, (Color{0.1f, 0.2f, 0.3f, 0.4f}));
}

TEST(SpriteExtension, FramesByIndexAndName) {
    Sprite* s = MakeSprite();
    EXPECT_EQ(SpriteExtension::GetFrameName(*s), "ball");
    SpriteExtension::SetFrame(*s, 1);
    EXPECT_EQ(SpriteExtension::GetFrameName(*s), "bomb");
    SpriteExtension::SetFrame(*s, "ball");
    EXPECT_EQ(s->frameIndex(), 0);
    // Neither an unknown name nor an index beyond the two frames changes anything; frame 0 stays.
    SpriteExtension::SetFrame(*s, "nothing");
    SpriteExtension::SetFrame(*s, 7);
    EXPECT_EQ(SpriteExtension::GetFrameName(*s), "ball");
}

TEST(SpriteExtension, SpriteWithoutAtlasIsLoggedBeforeTheLookUp) {
    auto* bare = GameObject::Create("bare")->AddComponent<Sprite>();
    LogCapture log;
    SpriteExtension::SetFrame(*bare, "ball");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Sprite has no atlas"));
    EXPECT_EQ(log.Entries()[0].context, "bare");
    EXPECT_EQ(SpriteExtension::GetFrameName(*bare), "");
}

TEST(SpriteExtension, SetFromShowsTheSourcesAtlasAndFrame) {
    Sprite* s = MakeSprite();
    auto* source = GameObject::Create("source")->AddComponent<Sprite>(MakeAtlas("bonus"), 1);
    SpriteExtension::SetFrom(*s, *source);
    // Both atlases name their frames alike, so the frame name alone would not show that the atlas
    // came across too.
    EXPECT_EQ(s->atlas(), source->atlas());
    EXPECT_EQ(SpriteExtension::GetFrameName(*s), "bomb");
}

TEST(SpriteExtension, WorldRectMovesAndScalesTheBounds) {
    Sprite* s = MakeSprite({2, 3, 1});
    s->transform().SetLocalScale({2, 1, 1});
    LogCapture log;
    EXPECT_EQ(SpriteExtension::GetWorldRect(*s), (Rect{1.5f, 2.75f, 2, 0.5f}));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // A rotated sprite is reported as an error, but the rectangle is still returned as if it were
    // not turned.
    s->transform().SetRotation(Quat::AngleAxis(30, Vec3::Forward()));
    EXPECT_EQ(SpriteExtension::GetWorldRect(*s), (Rect{1.5f, 2.75f, 2, 0.5f}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Only for not rotated!"));
}

// Points in the frame's own units, relative to the sprite's position; the rectangle is
// (-0.5, -0.25) to (0.5, 0.25).
struct HitCase {
    Vec2 p;
    bool hit;
};
// The rectangle is half open: points on its left and bottom edges hit, points on its right and top
// edges miss, so two sprites that touch do not both claim the border.
const HitCase kHitCases[] = {
    {{0, 0}, true},         {{-0.5f, -0.25f}, true}, {{0.5f, 0}, false},   {{0, 0.25f}, false},
    {{0.49f, 0.24f}, true}, {{-0.51f, 0}, false},    {{0, -0.26f}, false}, {{-0.5f, 0.24f}, true},
};

TEST(SpriteExtension, BoundHitOfAPlainSpriteIncludesOnlyTheLowEdges) {
    Sprite* s = MakeSprite({4, 2, 0});
    for (const HitCase& c : kHitCases)
        EXPECT_EQ(SpriteExtension::IsBoundHit(*s, {4 + c.p.x, 2 + c.p.y, 7}), c.hit) << c.p.x << "," << c.p.y;
}

TEST(SpriteExtension, BoundHitThroughLocalSpaceAgreesWithThePlainTest) {
    // Scaled by 2 (exact in floats), so the local-space path decides.
    Sprite* s = MakeSprite({4, 2, 0});
    s->transform().SetLocalScale({2, 2, 1});
    for (const HitCase& c : kHitCases) {
        Vec2 t;
        EXPECT_EQ(SpriteExtension::IsBoundHit(*s, {4 + 2 * c.p.x, 2 + 2 * c.p.y, 0}), c.hit)
            << c.p.x << "," << c.p.y;
        EXPECT_EQ(SpriteExtension::IsBoundHit(*s, {4 + 2 * c.p.x, 2 + 2 * c.p.y, 0}, t), c.hit);
        // The second overload also gives the point measured from the rectangle's low corner in
        // unscaled frame units, on a miss as well: the centre (0, 0) becomes (0.5, 0.25).
        EXPECT_NEAR(t.x, c.p.x + 0.5f, 1e-6f);
        EXPECT_NEAR(t.y, c.p.y + 0.25f, 1e-6f);
    }
}

TEST(SpriteExtension, BoundHitFollowsRotationAndTheSpritesOwnScale) {
    Sprite* s = MakeSprite({0, 0, 0});
    s->transform().SetRotation(Quat::AngleAxis(90, Vec3::Forward()));
    // Turned a quarter: the long side now runs along y.
    EXPECT_TRUE(SpriteExtension::IsBoundHit(*s, {0, 0.45f, 0}));
    // After the turn the half extents are 0.25 along x and 0.5 along y, so 0.45 is outside here
    // and inside above.
    EXPECT_FALSE(SpriteExtension::IsBoundHit(*s, {0.45f, 0, 0}));
    Sprite* wide = MakeSprite({10, 0, 0});
    wide->scale = {3, 1, 1};
    // The sprite's own scale widens the hit area: half the width is 0.5 * 3 = 1.5, so the right
    // edge lies at 11.5.
    EXPECT_TRUE(SpriteExtension::IsBoundHit(*wide, {11.4f, 0, 0}));
    EXPECT_FALSE(SpriteExtension::IsBoundHit(*wide, {11.6f, 0, 0}));
    auto* bare = GameObject::Create("bare")->AddComponent<Sprite>();
    EXPECT_FALSE(SpriteExtension::IsBoundHit(*bare, {0, 0, 0}));
}

} // namespace
} // namespace bd
