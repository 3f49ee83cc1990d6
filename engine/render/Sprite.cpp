/*
 * Shows one frame of an atlas as a quad: the frame's pixel rectangle and pivot become a local
 * rectangle, which LocalCorners stretches, mirrors and shears before the transform takes it to the
 * world. Drawing and the world bounds follow that path forwards, while the hit test walks it
 * backwards from a world point. They all start from the atlas and index pair, which the SetSprite
 * overloads change only once the new frame is known to exist.
 */
#include "engine/render/Sprite.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Shader.h"

#include <algorithm>

namespace bd {

bool Sprite::SetSprite(int index) {
    if (!atlas_ || !atlas_->GetFrame(index)) return false;
    frame_ = index;
    return true;
}

bool Sprite::SetSprite(std::string_view frameName) {
    return atlas_ && SetSprite(atlas_->FindFrame(frameName));
}

bool Sprite::SetSprite(SpriteAtlasPtr atlas, int index) {
    if (!atlas || !atlas->GetFrame(index)) return false;
    atlas_ = std::move(atlas);
    frame_ = index;
    return true;
}

bool Sprite::SetSprite(SpriteAtlasPtr atlas, std::string_view frameName) {
    if (!atlas) return false;
    // Look up the index before std::move hands the pointer over. An unknown name gives -1, which
    // the index overload refuses, leaving the old atlas and frame in place.
    int index = atlas->FindFrame(frameName);
    return SetSprite(std::move(atlas), index);
}

Rect Sprite::GetUntrimmedBounds() const {
    const SpriteFrame* f = frame();
    if (!f) return {};
    float ppu = f->pixelsPerUnit > 0 ? f->pixelsPerUnit : 100;
    float w = f->sourceSize.x / ppu, h = f->sourceSize.y / ppu;
    return {-f->pivot.x * w, -f->pivot.y * h, w, h};
}

Rect Sprite::GetBounds() const {
    const SpriteFrame* f = frame();
    if (!f) return {};
    float ppu = f->pixelsPerUnit > 0 ? f->pixelsPerUnit : 100;
    float x0 = (f->trimOffset.x - f->pivot.x * f->sourceSize.x) / ppu;
    // The trim offset counts down from the picture's top but local y runs up, so the bottom edge
    // is source height minus offset minus kept height. With a 100 pixel tall source, offset 10,
    // kept height 60, centred pivot and 100 pixels per unit, y0 is (100 - 10 - 60 - 50) / 100 =
    // -0.2.
    float y0 = (f->sourceSize.y - f->trimOffset.y - f->rect.height - f->pivot.y * f->sourceSize.y) / ppu;
    return {x0, y0, f->rect.width / ppu, f->rect.height / ppu};
}

void Sprite::LocalCorners(const Rect& r, Vec3 out[4]) const {
    const Vec2 base[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
    float sx = scale.x * (flipX ? -1.0f : 1.0f), sy = scale.y * (flipY ? -1.0f : 1.0f);
    for (int i = 0; i < 4; ++i) {
        float x = base[i].x * sx, y = base[i].y * sy;
        out[i] = {x + shear.x * y, y + shear.y * x, 0};
    }
}

Rect Sprite::bounds() const {
    if (!frame()) return {};
    Vec3 c[4];
    LocalCorners(GetBounds(), c);
    const Mat4& m = transform().localToWorldMatrix();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& p : c) {
        Vec3 w = m.MultiplyPoint(p);
        x0 = std::min(x0, w.x), y0 = std::min(y0, w.y), x1 = std::max(x1, w.x), y1 = std::max(y1, w.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

bool Sprite::HitTest(Vec3 world) const {
    if (!frame()) return false;
    Vec3 local = transform().InverseTransformPoint(world);
    // Undo the sprite's own scale, flip and shear to test against the frame rectangle.
    float sx = scale.x * (flipX ? -1.0f : 1.0f), sy = scale.y * (flipY ? -1.0f : 1.0f);
    // Determinant of the shear: at 0, as with shear (1, 1), the quad collapses to a line and
    // cannot be inverted, so nothing is hit. A zero scale is refused for the same reason.
    float det = 1 - shear.x * shear.y;
    if (sx == 0 || sy == 0 || det == 0) return false;
    float x = (local.x - shear.x * local.y) / det, y = (local.y - shear.y * local.x) / det;
    Vec2 p{x / sx, y / sy};
    Rect r = GetBounds();
    return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax();
}

void Sprite::Draw(RenderContext& ctx) {
    const SpriteFrame* f = frame();
    if (!f || color.a <= 0) return;
    const TexturePtr& tex = atlas_->texture();
    Vec3 local[4];
    LocalCorners(GetBounds(), local);
    const Mat4& m = transform().localToWorldMatrix();
    Vec3 world[4];
    for (int i = 0; i < 4; ++i)
        world[i] = m.MultiplyPoint(local[i]);
    float tw = tex && tex->width() > 0 ? static_cast<float>(tex->width()) : 1.0f;
    float th = tex && tex->height() > 0 ? static_cast<float>(tex->height()) : 1.0f;
    float u0 = f->rect.x / tw, u1 = f->rect.xMax() / tw, v0 = f->rect.y / th, v1 = f->rect.yMax() / th;
    // Corners run bottom left, bottom right, top right, top left, while v grows downwards on the
    // sheet, so the lower two take v1.
    const Vec2 uvs[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    DrawStyle style;
    style.texture = tex;
    Color tint = color;
    if (sharedMaterial) {
        if (TexturePtr t = sharedMaterial->mainTexture()) style.texture = t;
        style.blend = sharedMaterial->blend;
        if (sharedMaterial->HasFloat("_Cutoff")) style.cutoff = sharedMaterial->GetFloat("_Cutoff");
        tint = tint * sharedMaterial->color();
    }
    if (const Shader::Routine* routine = sharedMaterial ? Shader::Find(sharedMaterial->shader) : nullptr) {
        static const uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
        // The mesh points at arrays on this stack frame, so they are valid only during the
        // routine's call.
        ShaderMesh mesh{world, uvs, nullptr, 4, idx, 6, tint, style};
        (*routine)(ctx, *sharedMaterial, mesh);
    } else {
        ctx.AddQuad(style, world, uvs, tint);
    }
    ctx.Label(atlas_->name() + "/" + f->name);
}

} // namespace bd
