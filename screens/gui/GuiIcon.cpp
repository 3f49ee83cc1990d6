/*
 * Draws a tinted texture at the owner's offset, sizing an unset rectangle on the first draw.
 */
#include "screens/gui/GuiIcon.h"

#include "engine/gui/GUI.h"

namespace bd {

void GuiIcon::Draw(float offsetX, float offsetY) {
    if (!texture) return;
    // The size taken here stays, so a texture of another size assigned later is stretched into it
    // unless rect is set back to 0 × 0.
    if (rect.width == 0 && rect.height == 0) {
        rect.width = static_cast<float>(texture->width());
        rect.height = static_cast<float>(texture->height());
    }
    const Color saved = GUI::color;
    GUI::color = GUI::enabled ? color : disabledColor;
    GUI::DrawTexture(Rect(rect.x + offsetX, rect.y + offsetY, rect.width, rect.height), texture);
    GUI::color = saved;
}

std::unique_ptr<GuiExBase> GuiIcon::Clone() const {
    return std::make_unique<GuiIcon>(*this);
}

} // namespace bd
