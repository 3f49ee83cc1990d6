#pragma once

#include "screens/gui/GuiExButton.h"

namespace bd {

// A button with a second label.
class GuiExButton2 final : public GuiExButton {
public:
    void Init() override;
    void UpdateStyles() override;
    std::unique_ptr<GuiExBase> Clone() const override;

    GuiExLabel label2;

protected:
    void DrawButton(Rect realButtonRect) override;
};

} // namespace bd
