#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "foundation/ANCHOR.h"
#include "level/LogicEvent.h"
#include "screens/gui/TextStyle.h"

#include <string>

namespace bd {

// An anchored settings button: a plain button with a localized text and an icon on a white box. A
// press on the icon box acts at once (while enabled) and takes the press from the button, so a click
// raises OnButtonClick once.
class Gui_SettingsButton final : public Component {
    BD_TYPE(Gui_SettingsButton, Component)

public:
    // Draws the button with the GUI state the caller set (owners that set disableAutoDraw).
    void Draw();
    // Raises OnButtonClick.
    void OnClick();

    void Start() override;
    void OnGUI() override;

    ANCHOR anchor = ANCHOR::LEFT_TOP;
    Rect mainRect{0, 0, 200, 60};
    bool disabled = false;
    // The icon's white box and the icon, relative to the button.
    Rect iconFoneRect{};
    Rect iconRect{};
    TexturePtr icon1;
    TexturePtr icon2;
    bool drawSecondIcon = false;
    std::string buttonStyle = "button";
    Rect textRect{};
    TextStyle textStyle;
    std::string buttonLocId;
    // The owner draws it through Draw().
    bool disableAutoDraw = false;

    LogicEvent<void(Gui_SettingsButton*)> OnButtonClick;

    std::string buttonText;
};

} // namespace bd
