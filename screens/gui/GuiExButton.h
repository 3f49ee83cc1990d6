#pragma once

#include "engine/core/Math.h"
#include "screens/gui/GuiExBase.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiIcon.h"

#include <string>

namespace bd {

// A button of a skin style with a label and an icon on it, drawn by its owner at an offset. The owner
// reads lastPressed right after drawing it: true only in the pass in which the click happened.
class GuiExButton : public GuiExBase {
public:
    virtual void Init();
    virtual void UpdateStyles();
    // Init() then UpdateStyles().
    void InitUpdate();
    // Takes over `from`'s look, keeping this label's text and key.
    void CaptureLabelStyleFrom(const GuiExLabel& from);

    using GuiExBase::Draw;
    void Draw(float offsetX, float offsetY) override;
    std::unique_ptr<GuiExBase> Clone() const override;
    GuiExButton Cloned() const;

    std::string buttonStyleName = "Button";
    Rect buttonRect{0, 0, 100, 100};
    // Relative to the button.
    GuiExLabel label;
    GuiIcon icon;
    bool lastPressed = false;

protected:
    // The button without content at `realButtonRect` (click sound on a click), then its label and icon.
    virtual void DrawButton(Rect realButtonRect);
    // The button itself; answers whether it was clicked in this pass.
    bool DrawFrame(Rect realButtonRect);
};

} // namespace bd
