#pragma once

#include "engine/core/Math.h"
#include "engine/gui/GUIContent.h"
#include "engine/render/Texture.h"
#include "screens/gui/GuiEvent.h"
#include "screens/gui/Gui_WindowBase2.h"
#include "screens/gui/TextStyle.h"

#include <string>

namespace bd {

// A ready-made window: two labels, an icon and one button. Cancel destroys it.
class Gui_BaseInfoWindow : public Gui_WindowBase2 {
    BD_TYPE(Gui_BaseInfoWindow, Gui_WindowBase2)

public:
    // Destroys the window's object.
    void OnEscape() override;

    Rect buttonRect{};
    bool disableButton = false;
    // Localization key of the button text.
    std::string buttonButLocId;
    GUIContent buttonContent;
    TextStyle labelStyle;
    Rect label1Rect{};
    std::string label1Id;
    Rect label2Rect{};
    std::string label2Id;
    Rect iconRect{};
    TexturePtr icon;
    // Raised by the button (or the pad's "Ok").
    GuiEvent OnButtonClick;

protected:
    // Builds the label style and the button text, then the base start step.
    void Start() override;
    void OnGUI() override;
    void OnClientRect() override;
    virtual void UpdateStyles();
    virtual void OnPressButton();
};

} // namespace bd
