/*
 * Wraps frame changes on a sprite and answers where it lies and whether a point hits it. The hit
 * test has two paths: a sprite with nothing but a translation is compared directly in world space,
 * and any other is tested by carrying the point back into the frame's own units. Without a frame
 * neither path reports a hit.
 */
#include "foundation/SpriteExtension.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace bd {

namespace {

// The frame rectangle after the sprite's own scale and flips, in local units.
Rect QuadBounds(const Sprite& sprite) {
    Rect b = sprite.GetBounds();
    float sx = sprite.scale.x * (sprite.flipX ? -1.0f : 1.0f),
          sy = sprite.scale.y * (sprite.flipY ? -1.0f : 1.0f);
    float x0 = b.x * sx, x1 = b.xMax() * sx, y0 = b.y * sy, y1 = b.yMax() * sy;
    // A negative scale swaps the edges, so they are sorted again: 0..10 with scale 2 and flipX
    // becomes 0 and -20, giving -20..0.
    return Rect::MinMax(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
}

} // namespace

void SpriteExtension::SetAlpha(Sprite& sprite, float a) {
    sprite.SetAlpha(a);
}

void SpriteExtension::SetFrame(Sprite& sprite, int frameIndex) {
    sprite.SetSprite(frameIndex);
}

void SpriteExtension::SetFrame(Sprite& sprite, std::string_view frameName) {
    // Only reports; the call below is made all the same.
    if (!sprite.atlas()) Log::Error("Sprite has no atlas", sprite.gameObject());
    sprite.SetSprite(frameName);
}

std::string SpriteExtension::GetFrameName(const Sprite& sprite) {
    const SpriteFrame* f = sprite.frame();
    return f ? f->name : std::string();
}

void SpriteExtension::SetFrom(Sprite& sprite, const Sprite& source) {
    // Copies just the atlas and frame index; scale, flips and colour of the target stay as they
    // are.
    sprite.SetSprite(source.atlas(), source.frameIndex());
}

Rect SpriteExtension::GetWorldRect(const Sprite& sprite) {
    const Transform& t = sprite.transform();
    // The dot product with the identity rotation is w.
    if (t.rotation().w <= 0.999999f) Log::Error("Only for not rotated!", sprite.gameObject());
    Rect b = QuadBounds(sprite);
    Vec3 pos = t.position();
    Vec3 scale = t.localScale();
    return {b.x + pos.x, b.y + pos.y, b.width * scale.x, b.height * scale.y};
}

bool SpriteExtension::IsBoundHit(const Sprite& sprite, Vec3 world_pos) {
    const Transform& t = sprite.transform();
    Vec3 lossy = t.lossyScale();
    // The squared limit of 1e-10 accepts scales within about 0.00001 of 1. Flips, shear and
    // rotation must match exactly, because the quick path adds nothing but the position.
    bool plain = (Vec2{sprite.scale.x, sprite.scale.y} - Vec2{1, 1}).SqrLength() < 1e-10f &&
                 (Vec2{lossy.x, lossy.y} - Vec2{1, 1}).SqrLength() < 1e-10f && !sprite.flipX &&
                 !sprite.flipY && sprite.shear == Vec2{0, 0} && t.rotation() == Quat::Identity();
    if (!plain) {
        Vec2 unused;
        return IsBoundHit(sprite, world_pos, unused);
    }
    if (!sprite.frame()) return false;
    Rect b = sprite.GetBounds();
    Vec3 pos = t.position();
    float x0 = b.x + pos.x, y0 = b.y + pos.y;
    return x0 <= world_pos.x && world_pos.x < x0 + b.width && y0 <= world_pos.y &&
           world_pos.y < y0 + b.height;
}

// `texture_xy` is also written on a miss, where it may be negative or beyond the size; it stays
// zero when the test ends early.
bool SpriteExtension::IsBoundHit(const Sprite& sprite, Vec3 world_pos, Vec2& texture_xy) {
    texture_xy = {};
    if (!sprite.frame()) return false;
    Vec3 local = sprite.transform().InverseTransformPoint({world_pos.x, world_pos.y, 0});
    // Undo the sprite's own scale, flip and shear to reach the frame rectangle's units.
    float sx = sprite.scale.x * (sprite.flipX ? -1.0f : 1.0f),
          sy = sprite.scale.y * (sprite.flipY ? -1.0f : 1.0f);
    // Shear maps (x, y) to (x + shear.x * y, y + shear.y * x), and this is its determinant. With
    // shear (0.5, 0), local (3, 2) goes back to (2, 2).
    float det = 1 - sprite.shear.x * sprite.shear.y;
    // A zero here means the sprite is flattened to a line or point, which cannot be hit, and the
    // divisions below would fail.
    if (sx == 0 || sy == 0 || det == 0) return false;
    float x = (local.x - sprite.shear.x * local.y) / det, y = (local.y - sprite.shear.y * local.x) / det;
    Rect b = sprite.GetBounds();
    // Dividing by the signed scale also undoes a flip: with flipX, scale 1 and b.x 0, an x of -3
    // gives offset 3.
    texture_xy = {x / sx - b.x, y / sy - b.y};
    return 0 <= texture_xy.x && texture_xy.x < b.width && 0 <= texture_xy.y && texture_xy.y < b.height;
}

} // namespace bd
