/*
 * Resolves an atlas frame into texture coordinates and a screen rectangle once, then draws from
 * those stored results. Changing rect, atlas or frameName later has no effect on a sprite that
 * already has its texture until SetFrame runs again.
 */
#include "screens/gui/GuiExSprite.h"

#include "engine/gui/GUI.h"
#include "engine/log/Log.h"

namespace bd {

void GuiExSprite::SetFrame(const std::string& name) {
    frameName = name;
    const SpriteFrame* frame = atlas ? atlas->GetFrame(name) : nullptr;
    if (!frame || !atlas->texture()) {
        texture = nullptr;
        Log::Error("Frame " + name + " not found in sprite atlas " + (atlas ? atlas->name() : std::string()) +
                   ".");
        return;
    }
    texture = atlas->texture();
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // Atlas pixels run from the top-left, texture coordinates from the bottom-left.
    textCoords = Rect(frame->rect.x / w, 1 - (frame->rect.y + frame->rect.height) / h, frame->rect.width / w,
                      frame->rect.height / h);
    const Vec2 full = frame->sourceSize;
    if (rect.width == 0) {
        rect.width = full.x;
        rect.height = full.y;
    }
    // Scales the trimmed part with the full frame: a 100 × 50 source shown at 200 × 100 doubles
    // both, so trim offset (10, 5) becomes (20, 10). A source side of 0 uses scale 1, avoiding a
    // division by zero.
    const float sx = full.x > 0 ? rect.width / full.x : 1;
    const float sy = full.y > 0 ? rect.height / full.y : 1;
    drawRect = Rect(rect.x + sx * frame->trimOffset.x, rect.y + sy * frame->trimOffset.y,
                    sx * frame->rect.width, sy * frame->rect.height);
}

void GuiExSprite::Draw(float offsetX, float offsetY) {
    if (!texture) SetFrame(frameName);
    if (!texture) return;
    GUI::DrawTextureWithTexCoords(
        Rect(drawRect.x + offsetX, drawRect.y + offsetY, drawRect.width, drawRect.height), texture,
        textCoords);
}

std::unique_ptr<GuiExBase> GuiExSprite::Clone() const {
    return std::make_unique<GuiExSprite>(*this);
}

} // namespace bd
