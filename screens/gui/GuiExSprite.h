#pragma once

#include "engine/core/Math.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "screens/gui/GuiExBase.h"

#include <string>

namespace bd {

// One frame of a sprite atlas drawn in the GUI; a trimmed frame keeps its place in the full frame.
class GuiExSprite final : public GuiExBase {
public:
    // Looks the frame up; a missing one logs "Frame {0} not found in sprite atlas {1}." and leaves no
    // texture. A rectangle of width 0 takes the full frame's size.
    void SetFrame(const std::string& name);

    using GuiExBase::Draw;
    // Tries the frame again while it is missing (logging each time); draws textCoords into drawRect.
    void Draw(float offsetX, float offsetY) override;
    std::unique_ptr<GuiExBase> Clone() const override;

    SpriteAtlasPtr atlas;
    std::string frameName;
    Rect rect{0, 0, 100, 100};
    // Worked out by SetFrame.
    TexturePtr texture;
    Rect textCoords{};
    Rect drawRect{};
};

} // namespace bd
