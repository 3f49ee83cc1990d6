/*
 * Draws one star in its closed, old or new look.
 */
#include "map/windows/Gui_Star.h"

#include "engine/gui/GUI.h"

namespace bd {

void Gui_Star::Draw(float offsetX, float offsetY) {
    const Rect r(rect.x + offsetX, rect.y + offsetY, rect.width, rect.height);
    const TexturePtr& picture = state == STATE::CLOSED ? closedTexture : texture;
    if (picture) {
        Rect drawn = r;
        // Grows or shrinks about the centre: a width of 100 at x = 0 with scale 0.5 is drawn from
        // 25 to 75.
        if (scale != 1) {
            const Vec2 c = r.center();
            drawn = Rect(c.x - r.width * scale * 0.5f, c.y - r.height * scale * 0.5f, r.width * scale,
                         r.height * scale);
        }
        const Color saved = GUI::color;
        GUI::color = state == STATE::OLD ? oldColor : Color::White();
        GUI::DrawTexture(drawn, picture);
        GUI::color = saved;
    }
    // Placed from the unscaled rectangle, so the crystals stay put while the star scales.
    if (state == STATE::CLOSED) {
        crystalIcon.Draw(r.x, r.y);
        crystalsCount.Draw(r.x, r.y);
    }
}

// The label is copied through Cloned, the icon by plain assignment.
std::unique_ptr<GuiExBase> Gui_Star::Clone() const {
    auto star = std::make_unique<Gui_Star>();
    star->rect = rect;
    star->oldColor = oldColor;
    star->texture = texture;
    star->state = state;
    star->closedTexture = closedTexture;
    star->crystalIcon = crystalIcon;
    star->crystalsCount = crystalsCount.Cloned();
    return star;
}

} // namespace bd
