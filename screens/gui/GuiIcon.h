#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "screens/gui/GuiExBase.h"

namespace bd {

// A picture of a window, drawn by its owner at an offset, tinted by color (disabledColor while the GUI
// is disabled).
class GuiIcon final : public GuiExBase {
public:
    using GuiExBase::Draw;
    // Nothing without a texture; a 0 × 0 rectangle takes the texture's size and keeps it.
    void Draw(float offsetX, float offsetY) override;
    std::unique_ptr<GuiExBase> Clone() const override;

    TexturePtr texture;
    Color color = Color::White();
    Color disabledColor{1, 1, 1, 0.5f};
    // Rectangle relative to the owner.
    Rect rect{};
};

} // namespace bd
