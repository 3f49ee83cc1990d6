#include "engine/render/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bd {
namespace {

// A 4 x 4 picture with a 2 x 1 opaque block at (1, 2).
Image Block() {
    Image img(4, 4, 0);
    img.at(1, 2) = img.at(2, 2) = 0xff0000ffu;
    return img;
}

SpriteAtlasPtr TwoFrames() {
    return SpriteAtlas::Pack("Test", {{"block", Block()}, {"full", Image(8, 8, 0xffffffffu)}}, 4);
}

TEST(SpriteAtlas, FramesByIndexAndName) {
    auto atlas = TwoFrames();
    ASSERT_EQ(atlas->frameCount(), 2);
    EXPECT_EQ(atlas->FindFrame("full"), 1);
    EXPECT_EQ(atlas->FindFrame("missing"), -1);
    EXPECT_EQ(atlas->GetFrame(2), nullptr);
    EXPECT_EQ(atlas->GetFrame(-1), nullptr);
    EXPECT_EQ(atlas->GetFrame("block")->name, "block");
}

TEST(SpriteAtlas, PackTrimsTransparentBordersAndKeepsPixels) {
    auto atlas = TwoFrames();
    const SpriteFrame* f = atlas->GetFrame("block");
    EXPECT_EQ(f->rect.width, 2);
    EXPECT_EQ(f->rect.height, 1);
    EXPECT_EQ(f->trimOffset, Vec2(1, 2));
    EXPECT_EQ(f->sourceSize, Vec2(4, 4));
    const Image& sheet = atlas->texture()->image();
    EXPECT_EQ(sheet.at(static_cast<int>(f->rect.x), static_cast<int>(f->rect.y)), 0xff0000ffu);
    EXPECT_EQ(sheet.at(static_cast<int>(f->rect.x) + 1, static_cast<int>(f->rect.y)), 0xff0000ffu);
}

// 224 pictures of 64 px fill shelves 2048 wide only a quarter of the way down: the sheet is 1024 x
// 1024 instead of 2048 x 1024, each frame apart from the others with its own pixels.
TEST(SpriteAtlas, ManyFramesTakeTheSmallerPowerOfTwoSheet) {
    std::vector<std::pair<std::string, Image>> pictures;
    for (uint32_t i = 0; i < 224; ++i)
        pictures.emplace_back("f" + std::to_string(i), Image(64, 64, 0xff000000u | i));
    auto atlas = SpriteAtlas::Pack("Many", pictures, 64, false);
    const Image& sheet = atlas->texture()->image();
    EXPECT_EQ(sheet.width, 1024);
    EXPECT_EQ(sheet.height, 1024);
    std::vector<Rect> rects;
    for (uint32_t i = 0; i < 224; ++i) {
        const SpriteFrame* f = atlas->GetFrame("f" + std::to_string(i));
        ASSERT_NE(f, nullptr);
        const int x = static_cast<int>(f->rect.x), y = static_cast<int>(f->rect.y);
        EXPECT_EQ(sheet.at(x, y), 0xff000000u | i);
        EXPECT_EQ(sheet.at(x + 63, y + 63), 0xff000000u | i);
        for (const Rect& r : rects)
            EXPECT_FALSE(r.Overlaps(f->rect)) << i;
        rects.push_back(f->rect);
    }
}

// A lazily packed atlas has Pack's frames and, once asked for, Pack's sheet; its pictures are drawn
// once for the frames and once more for the sheet, not before. A frame's own texture is the picture.
TEST(SpriteAtlas, LazySheetIsPackedOnlyWhenAskedAndMatchesPack) {
    for (bool trim : {false, true}) {
        SCOPED_TRACE(trim ? "trimmed" : "untrimmed");
        std::vector<std::pair<std::string, Image>> pictures = {
            {"block", Block()}, {"full", Image(8, 8, 0xffffffffu)}, {"wide", Image(70, 3, 0x80402010u)}};
        int draws = 0;
        auto lazy = SpriteAtlas::PackLazy(
            "Lazy",
            [&] {
                ++draws;
                return pictures;
            },
            4, trim);
        auto eager = SpriteAtlas::Pack("Eager", pictures, 4, trim);
        EXPECT_EQ(draws, 1);
        ASSERT_EQ(lazy->frameCount(), eager->frameCount());
        for (int i = 0; i < eager->frameCount(); ++i) {
            EXPECT_EQ(lazy->GetFrame(i)->name, eager->GetFrame(i)->name);
            EXPECT_EQ(lazy->GetFrame(i)->rect, eager->GetFrame(i)->rect);
            EXPECT_EQ(lazy->GetFrame(i)->trimOffset, eager->GetFrame(i)->trimOffset);
            EXPECT_EQ(lazy->GetFrame(i)->sourceSize, eager->GetFrame(i)->sourceSize);
        }
        EXPECT_EQ(lazy->texture()->width(), eager->texture()->width());
        EXPECT_EQ(lazy->texture()->height(), eager->texture()->height());
        EXPECT_FALSE(lazy->texture()->HasPixels());
        EXPECT_EQ(lazy->texture()->image().pixels, eager->texture()->image().pixels);
        lazy->texture()->image();
        EXPECT_EQ(draws, 2);

        const TexturePtr full = lazy->FrameTexture(1, "Lazy/full");
        ASSERT_NE(full, nullptr);
        EXPECT_EQ(full->name, "Lazy/full");
        EXPECT_EQ(full->image().pixels, pictures[1].second.pixels);
        // A trimmed picture comes back with its clear border.
        EXPECT_EQ(lazy->FrameTexture(0, "b")->image().pixels, Block().pixels);
        EXPECT_EQ(lazy->FrameTexture(3, "none"), nullptr);
    }
}

TEST(Texture, SourceMakesThePixelsOnceAndAMisshapenOneGivesAClearPicture) {
    int calls = 0;
    Texture t("t", 2, 1, [&] {
        ++calls;
        return Image(2, 1, 0xff0000ffu);
    });
    EXPECT_EQ(t.width(), 2);
    EXPECT_EQ(t.height(), 1);
    EXPECT_FALSE(t.HasPixels());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(t.image().at(1, 0), 0xff0000ffu);
    EXPECT_EQ(t.image().at(0, 0), 0xff0000ffu);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(t.HasPixels());

    Texture wrong("w", 3, 3, [] { return Image(2, 2, 0xffffffffu); });
    const Image& img = wrong.image();
    EXPECT_EQ(img.width, 3);
    EXPECT_EQ(img.height, 3);
    EXPECT_EQ(img.pixels, std::vector<uint32_t>(9, 0u));

    // Pixels set directly replace the source.
    Texture set("s", 4, 4, [] { return Image(4, 4, 1u); });
    set.SetImage(Image(1, 1, 7u));
    EXPECT_EQ(set.width(), 1);
    EXPECT_EQ(set.image().at(0, 0), 7u);
}

TEST(Sprite, TrimmedBoundsStayWhereTheUntrimmedPictureHadThem) {
    auto* s = GameObject::Create("s")->AddComponent<Sprite>(TwoFrames(), 0);
    // 4 px per unit: the picture is 1 x 1 centred on the pivot, the block sits at x 0.25..0.75,
    // y (from the bottom) 0.25..0.5, so -0.25..0.25 and -0.25..0.
    Rect b = s->GetBounds();
    EXPECT_FLOAT_EQ(b.x, -0.25f);
    EXPECT_FLOAT_EQ(b.y, -0.25f);
    EXPECT_FLOAT_EQ(b.width, 0.5f);
    EXPECT_FLOAT_EQ(b.height, 0.25f);
    Rect u = s->GetUntrimmedBounds();
    EXPECT_FLOAT_EQ(u.x, -0.5f);
    EXPECT_FLOAT_EQ(u.width, 1);
}

TEST(Sprite, WorldBoundsAndHitTestFollowTheTransform) {
    auto* s = GameObject::Create("s")->AddComponent<Sprite>(TwoFrames(), 1);
    s->transform().SetPosition({10, 0, 0});
    s->transform().SetLocalScale({2, 2, 1});
    Rect w = s->bounds();
    EXPECT_FLOAT_EQ(w.x, 8);
    EXPECT_FLOAT_EQ(w.width, 4);
    EXPECT_TRUE(s->HitTest({11.9f, 1.9f, 0}));
    EXPECT_FALSE(s->HitTest({12.1f, 0, 0}));
    s->transform().SetRotation(Quat::AngleAxis(45, Vec3::Forward()));
    EXPECT_TRUE(s->HitTest({10, 2.7f, 0}));     // the rotated square's corner reaches up to 2.83
    EXPECT_FALSE(s->HitTest({11.9f, 1.9f, 0})); // the old corner is now outside
}

TEST(Sprite, SetSpriteRejectsUnknownFrames) {
    auto* s = GameObject::Create("s")->AddComponent<Sprite>(TwoFrames(), 0);
    EXPECT_FALSE(s->SetSprite("nope"));
    EXPECT_FALSE(s->SetSprite(7));
    EXPECT_EQ(s->frameIndex(), 0);
    EXPECT_TRUE(s->SetSprite("full"));
    EXPECT_EQ(s->frameIndex(), 1);
    EXPECT_FALSE(s->SetSprite(nullptr, 0));
}

TEST(Sprite, DrawsItsFrameWithColourAlphaAndFlip) {
    Screen::SetSize(100, 100);
    GameObject* c = GameObject::Create("cam");
    c->transform().SetPosition({0, 0, -10});
    auto* cam = c->AddComponent<Camera>();
    cam->clearFlags = CameraClear::Nothing;
    cam->orthographicSize = 1; // 50 px per unit
    auto* s = GameObject::Create("s")->AddComponent<Sprite>(TwoFrames(), 1);
    s->color = Color{1, 0.5f, 0, 1};
    s->SetAlpha(0.25f);
    s->flipX = true;
    DrawList list;
    SceneRenderer::RenderCamera(*cam, list, 100, 100);
    ASSERT_EQ(list.vertices.size(), 4u);
    EXPECT_EQ(list.vertices[0].color, Color(1, 0.5f, 0, 0.25f));
    // Flipped: the first corner (bottom-left of the frame) is drawn on the right, at the bottom (y down).
    EXPECT_NEAR(list.vertices[0].pos.x, 100, 1e-3f);
    EXPECT_NEAR(list.vertices[0].pos.y, 100, 1e-3f);
    const SpriteFrame* f = s->frame();
    float tw = static_cast<float>(s->atlas()->texture()->width());
    EXPECT_NEAR(list.vertices[0].uv.x, f->rect.x / tw, 1e-6f);
    EXPECT_EQ(list.commands[0].texture, s->atlas()->texture());
    EXPECT_EQ(list.labels.back(), "Test/full");
    Screen::Reset();
}

} // namespace
} // namespace bd
