#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "screens/gui/TextStyle.h"

#include <string>

namespace bd {

class Achievement;

// An achievement's plate: its icon, localized title and description on a background picture, greyed
// while not obtained. Made from a template; whoever shows it calls Draw in its GUI pass.
class AchieveWindow final : public Component {
    BD_TYPE(AchieveWindow, Component)

public:
    // Both text styles start from the game skin's style fontName, then take their own settings.
    void Awake() override;

    // Takes the achievement's icon and its localized title and description.
    void Init(const Achievement& achievement);
    // The background's width (0 without one).
    float GetWidth() const;
    float GetHeight() const;
    // Draws the plate at pos in the current GUI coordinates.
    void Draw();
    // Applies each text style's settings again.
    void UpdateTextStyle();

    // Skin style both texts start from.
    std::string fontName = "Label";
    TexturePtr icon;
    std::string achieve_name;
    std::string desc;
    // Top-left corner in GUI units.
    Vec2 pos;
    // Background picture; its size is the plate's.
    TexturePtr fone;
    // Relative to pos; a width of 0 or less hides that text.
    Rect iconRect{0, 0, 50, 50};
    Rect nameRect;
    Rect descRect;
    TextStyle nameStyle;
    TextStyle descStyle;
    Color disabledColor{0.5f, 0.5f, 0.5f, 1};
    bool disabled = false;
};

} // namespace bd
