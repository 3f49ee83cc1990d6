/*
 * Draws a texture through its mask material, without setting a tint of its own as GuiIcon does.
 */
#include "screens/gui/GuiMaskedIcon.h"

#include "engine/gui/Event.h"
#include "engine/gui/GUI.h"

namespace bd {

void GuiMaskedIcon::Draw(float offsetX, float offsetY) {
    if (!texture) return;
    if (rect.width == 0 && rect.height == 0) {
        rect.width = static_cast<float>(texture->width());
        rect.height = static_cast<float>(texture->height());
    }
    // Comes after the sizing, so the rectangle is already filled in by a pass of another event
    // type.
    if (Event::current().type != EventType::Repaint) return;
    GUI::DrawTexture(Rect(rect.x + offsetX, rect.y + offsetY, rect.width, rect.height), texture,
                     maskMaterial);
}

std::unique_ptr<GuiExBase> GuiMaskedIcon::Clone() const {
    return std::make_unique<GuiMaskedIcon>(*this);
}

} // namespace bd
