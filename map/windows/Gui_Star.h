#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "screens/gui/GuiExBase.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiIcon.h"

#include <memory>

namespace bd {

// One star of the win window: the closed picture with the crystals it adds while not won, the won
// picture tinted for a star of an earlier play, drawn scaled about its centre.
class Gui_Star final : public GuiExBase {
public:
    enum class STATE { CLOSED = 0, OLD = 1, NEW = 2 };

    using GuiExBase::Draw;
    void Draw(float offsetX, float offsetY) override;
    std::unique_ptr<GuiExBase> Clone() const override;

    // Place in window coordinates.
    Rect rect{0, 0, 100, 100};
    TexturePtr texture;
    // Tint of a star won in an earlier play.
    Color oldColor = Color::White();
    STATE state = STATE::CLOSED;
    TexturePtr closedTexture;
    // Crystals this star adds, shown while closed; relative to the star's corner.
    GuiExLabel crystalsCount;
    GuiIcon crystalIcon;
    float scale = 1;
};

} // namespace bd
