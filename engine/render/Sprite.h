#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/SpriteAtlas.h"

#include <string_view>

namespace bd {

// A picture from an atlas frame, drawn as a quad in the object's XY plane.
class Sprite final : public Renderer {
    BD_TYPE(Sprite, Renderer)
public:
    Sprite() = default;
    Sprite(SpriteAtlasPtr atlas, int frame) : atlas_(std::move(atlas)), frame_(frame) {}

    const SpriteAtlasPtr& atlas() const { return atlas_; }
    int frameIndex() const { return frame_; }
    // The frame shown, or null when none is set or the index is out of range.
    const SpriteFrame* frame() const { return atlas_ ? atlas_->GetFrame(frame_) : nullptr; }
    // Switches the frame; an unknown name or index leaves the sprite as it was and answers false.
    bool SetSprite(int index);
    bool SetSprite(std::string_view frameName);
    bool SetSprite(SpriteAtlasPtr atlas, int index);
    bool SetSprite(SpriteAtlasPtr atlas, std::string_view frameName);

    Color color = Color::White();
    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    // Extra scale of the quad (negative mirrors), and shear: x += shear.x * y, y += shear.y * x.
    Vec3 scale{1, 1, 1};
    Vec2 shear{0, 0};
    bool flipX = false;
    bool flipY = false;

    // Quad of the kept (trimmed) rectangle in local units, and of the whole untrimmed picture.
    Rect GetBounds() const;
    Rect GetUntrimmedBounds() const;
    // GetBounds in world units (the bounding box of the transformed quad).
    Rect bounds() const override;
    // True when a world point lies on the kept rectangle (tested in the sprite's local space).
    bool HitTest(Vec3 world) const;

    void Draw(RenderContext& ctx) override;

private:
    // Corners of a local rectangle after scale, flip and shear: bl, br, tr, tl.
    void LocalCorners(const Rect& r, Vec3 out[4]) const;

    SpriteAtlasPtr atlas_;
    int frame_ = 0;
};

} // namespace bd
