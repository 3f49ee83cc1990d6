#pragma once

#include "engine/core/Math.h"
#include "engine/gui/GUIMaterial.h"
#include "engine/render/Texture.h"
#include "screens/gui/GuiExBase.h"

namespace bd {

// A picture drawn through a mask material that cuts it to a shape (a round avatar).
class GuiMaskedIcon final : public GuiExBase {
public:
    using GuiExBase::Draw;
    // Repaint only; nothing without a texture; a 0 × 0 rectangle takes the texture's size.
    void Draw(float offsetX, float offsetY) override;
    std::unique_ptr<GuiExBase> Clone() const override;

    GUIMaterial maskMaterial;
    TexturePtr texture;
    Rect rect{};
};

} // namespace bd
