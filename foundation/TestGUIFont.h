#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "screens/gui/TextStyle.h"

#include <string>

namespace bd {

// Draws `text` twice: with the default style, and `y` lower with a text style refreshed every frame
// from the skin's style `baseStyleName`.
class TestGUIFont final : public Component {
    BD_TYPE(TestGUIFont, Component)

public:
    void Update() override;
    void OnGUI() override;

    std::string text = "Text style test";
    Rect rect{420, 20, 400, 40};
    float y = 50;
    std::string baseStyleName = "Label";
    TextStyle textStyle;

private:
    void Refresh();
};

} // namespace bd
